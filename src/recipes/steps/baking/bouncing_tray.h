#pragma once

#include "recipes/step.h"

namespace recipes {

/// Six cups go from a stack into the holes of a tray that never keeps still.
class BouncingTray final : public Step {
public:
    struct Data {
        std::string_view clip;
        play::Glow glow = play::Glow::None;
        /// Until the stack is offered.
        bool hidesButtons = true;
    };

    BouncingTray(StepHost& host, const Data& data);

private:
    void moveTray();
    void offerStack();
    void takeCup();
    void dropCup();
    engine::Clip& hole(int number) const;

    const Data& data_;
    engine::Node& tray_;
    engine::Clip& stack_;
    engine::Node& cup_;
    engine::Point velocity_;
    int placed_ = 0;
};

}  // namespace recipes
