#pragma once

#include "recipes/step.h"

namespace recipes {

/// Crumbs are tipped into a box and pressed flat, and a cutter takes six bases out of the sheet.
class PressAndCut final : public Step {
public:
    struct Data {
        std::string_view clip;
    };

    PressAndCut(StepHost& host, const Data& data);

private:
    /// Arms `item`, to be carried to the box.
    void offer(engine::Node& item, engine::Action released);
    void dropCrumbs();
    void pressFlat();
    void dropCutter();
    engine::Clip& spot(int number) const;

    engine::Clip& box_;
    engine::Node& crumbs_;
    engine::Node& cutter_;
    int cut_ = 0;
};

}  // namespace recipes
