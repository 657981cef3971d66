#pragma once

#include "recipes/step.h"

namespace recipes {

/// A machine hands out one item at a time, and the player drops each into one of four cups.
class Dispenser final : public Step {
public:
    struct Data {
        std::string_view clip;
        engine::Point deliveryPlace;
    };

    Dispenser(StepHost& host, const Data& data);

private:
    engine::Clip& cup(int number) const { return view_.clip(engine::numbered("cup", number)); }
    bool empty(int number) const { return cup(number).frame() == 1; }
    /// 0 when all are full.
    int lastEmptyCup() const;

    void dispenseSoon();
    void deliver();
    void take();
    void release();
    void cupFilled();

    const Data& data_;
    engine::Node& item_;
};

}  // namespace recipes
