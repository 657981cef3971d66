#pragma once

#include "recipes/gestures/hold_to_mix.h"
#include "recipes/step.h"

namespace recipes {

/// A piping bag is dropped on each cup in turn, and fills it for as long as a finger is down.
class HoldFill final : public Step {
public:
    struct Data {
        std::string_view clip;
        std::vector<Slide> intro;
        play::Glow glow = play::Glow::OnHover;
        int cups = 0;
        /// The path from a cup to its fill clip; empty when the cup is that clip.
        std::string_view fillClip;
        /// The path from a cup to the child whose colour is piped into it; empty when the bag pipes its own colour
        /// into every cup. Carried over a cup that it can fill, the bag takes that colour.
        std::string_view cream;
        Overlay overlay;
        std::string_view dropSound;
    };

    HoldFill(StepHost& host, const Data& data);

private:
    void offerBag();
    void tintBag();
    void drop();
    void onFilled();
    /// The cup that a release of the bag would fill; 0 when there is none.
    int cupUnderBag() const;
    engine::Color creamOf(int cup) const;
    engine::Node& cup(int number) const;
    engine::Clip& fillOf(int cup) const;

    const Data& data_;
    engine::Node& tray_;
    engine::Node& bag_;
    HoldToMix hold_;
    int filled_ = 0;
};

}  // namespace recipes
