#pragma once

#include "recipes/steps/handwork/tapping_step.h"

namespace recipes {

/// One item is put on the food, which is then tapped into shape.
class DropAndTap final : public TappingStep {
public:
    struct Data {
        std::string_view clip;
    };

    DropAndTap(StepHost& host, const Data& data);

private:
    void takeItem();
    void drop();

    engine::Node& board_;
    engine::Node& item_;
};

}  // namespace recipes
