#pragma once

#include "recipes/steps/handwork/tapping_step.h"

namespace recipes {

/// Six pieces go one by one from a plate into a bowl, then all together into a blender, which is tapped.
class Transfer final : public TappingStep {
public:
    struct Data {
        std::string_view clip;
    };

    Transfer(StepHost& host, const Data& data);

private:
    void offerPieces();
    void takePiece(engine::Node& piece);
    void dropPiece();
    void liftContent();
    void dropContent();

    engine::Node& plate_;
    engine::Node& bowl_;
    engine::Node& blender_;
    engine::Node& carriedPiece_;
    engine::Node& carriedContent_;
};

}  // namespace recipes
