#pragma once

#include <array>

#include "recipes/step.h"

namespace recipes {

/// Four tools are dropped on four cups at will. A cup plays the topping for that tool and its own cream, and its
/// last topping is kept for the next step.
class Topping final : public Step {
public:
    static constexpr int count = 4;

    struct Data {
        std::string_view clip;
        std::array<engine::Point, count> toolHomes;
        /// The frame from which a cup plays, by the press that made its cream and then by the tool.
        std::array<std::array<int, count>, count> startFrames;
    };

    Topping(StepHost& host, const Data& data);

private:
    engine::Node& tool(int number) const { return view_.child(engine::numbered("cone", number)); }
    engine::Clip& cup(int number) const { return view_.clip(engine::numbered("cup", number)); }

    void flyToolsIn();
    void offerTools();
    void take(int number);
    void release();
    void top(int number);
    void returnTool();
    void confirm();

    const Data& data_;
    engine::Node& next_;
    /// The tool that was taken last.
    int inHand_ = 1;
};

}  // namespace recipes
