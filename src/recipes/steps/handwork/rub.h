#pragma once

#include "recipes/gestures/pointer_speed.h"
#include "recipes/step.h"

namespace recipes {

/// A tool is rubbed up and down over the food. Only fast strokes count, and only within the rub rectangle.
class Rub final : public Step {
public:
    struct Data {
        std::string_view clip;
        double startMs = 0;
    };

    Rub(StepHost& host, const Data& data);

private:
    void takeTool();
    void beginOnContact();
    void listenForStrokes();
    void stroke();
    void pauseAtEdge();
    void end();
    engine::Point pointer() const;

    engine::Clip& tool_;
    engine::Clip& food_;
    engine::Clip& bar_;
    engine::Scope rubbing_;
    engine::Task drag_;
    engine::Task sampler_;
    PointerSpeed speed_;
};

}  // namespace recipes
