#pragma once

#include "engine/clip.h"
#include "engine/scope.h"
#include "play/carrier.h"
#include "play/hint_hand.h"

namespace recipes::table {

/// The frames of a thing that can be picked up.
namespace look {
inline constexpr int resting = 1;
inline constexpr int held = 2;
inline constexpr int loaded = 3;
inline constexpr int returning = 3;
inline constexpr int used = 4;
}  // namespace look

/// How things are picked up, dropped and brought back on the cooking tables. What a drop means is the step's
/// business: one that it does not answer leaves the thing in the hand.
class TableEngine {
public:
    static constexpr double returnMs = 1300;

    struct Grip {
        /// Where the hint hand goes at the pick-up.
        engine::Point hint;
        engine::Action dropped;
        bool keepsFrame = false;
    };

    enum class After { LooksUsed, LooksAsNew };

    TableEngine(engine::Scope& owner, play::Carrier& carrier, play::HintHand& hint)
        : scope_(owner), hovers_(owner), carrier_(carrier), hint_(hint) {}

    /// Points at the item and offers it.
    void arm(engine::Clip& item, const Grip& grip);
    /// Several items may be on offer; the pick-up of one withdraws them all.
    void offer(engine::Clip& item, const Grip& grip);
    /// The carried item flies home and is armed again.
    void snapBack(engine::Clip& item);
    /// The item that was carried last appears beside the target that has used it, and flies home.
    void bringBack(engine::Clip& item, const engine::Node& target, After after, engine::Action home = {});

private:
    void awaitPickUp(engine::Clip& item, const Grip& grip);

    engine::Scope scope_;
    engine::Scope hovers_;
    play::Carrier& carrier_;
    play::HintHand& hint_;
    Grip grip_;
};

/// The hint hand's fingertip, from the hand's origin, halfway through its bob.
inline constexpr engine::Point fingertip{-6, 40};

/// Where the hint hand stands for its fingertip to rest on `spot`.
constexpr engine::Point touching(engine::Point spot) {
    return spot - fingertip;
}

/// The hint hand's place on a switch, from the switch's origin.
inline constexpr engine::Point switchHint = touching({0, 0});
/// How long a thing takes to slide onto a table, or off it.
inline constexpr double slideMs = 1000;
/// A step offers its first thing this long after it begins.
inline constexpr double readyMs = 10;

/// Where the hint hand stands to show a drop target.
inline engine::Point above(const engine::Node& target, double height = 80) {
    return target.position() - engine::Point{0, height};
}

void growOnHover(engine::Scope& scope, engine::Node& item);
/// Whether the item overlaps the target's drop area.
bool hits(const engine::Node& item, const engine::Node& target);

}  // namespace recipes::table
