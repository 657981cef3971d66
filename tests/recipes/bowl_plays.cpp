/*
 * Plays a bowl step as a player would, going by what the stage shows. Each pass answers the
 * instruction overlay with its gesture or, when no overlay is up, follows the hint hand, pressing
 * a prop in one pass and dropping it in a later one. What is in hand and which overlay is up are
 * read afresh from the Cook, so nothing has to be remembered between passes.
 */
#include "recipes/bowl_plays.h"

#include <stdexcept>

#include "engine/locate.h"
#include "recipes/overlay.h"
#include "recipes/plays.h"

namespace recipes {
namespace {

using engine::Node;
using engine::Point;

constexpr double longestStepMs = 180000;

/// Of the props that listen for a press, the one nearest to `place`.
const Node* armedProp(const Node& node, Point place) {
    if (!node.visible()) return nullptr;
    if (node.listens(engine::Pointer::Press)) return engine::reachablePoint(node) ? &node : nullptr;
    const auto away = [&](const Node* prop) { return distance(prop->bounds().centre(), place); };
    const Node* nearest = nullptr;
    for (const auto& child : node.children()) {
        const Node* prop = armedProp(*child, place);
        if (prop && (!nearest || away(prop) < away(nearest))) nearest = prop;
    }
    return nearest;
}

void followHand(Cook& cook) {
    if (!cook.sees("hand_mc")) return;
    if (cook.stage().input().dragged()) return cook.dropAt(cook.fingertip());
    const Node* prop = armedProp(*cook.node("hand_mc").parent(), cook.fingertip());
    if (!prop) return;
    const Point place = engine::pointOn(*prop);
    cook.press(place);
    // A prop that went into the hand keeps the pointer down, and a later pass drops it; one that
    // only reacts to the press is released at once, as a tap.
    if (!cook.stage().input().dragged()) cook.release(place);
}

void tiltUntilPoured(Cook& cook) {
    cook.tilt(0.5);
    cook.wait(1000);
    cook.tilt(0);
}

void holdUntilMixed(Cook& cook) {
    const Point anywhere{900, 250};
    cook.wait(100);
    cook.press(anywhere);
    cook.waitUntil([&] { return cook.overlay() == 0; }, "the end of the mix");
    cook.release(anywhere);
}

void rubUntilMashed(Cook& cook) {
    const Point middle = cook.centreOf("bowl.mm") - Point{0, 80};
    // After the first stroke, each one jumps 80 across the middle. The limit of 100 leaves room
    // for the 68 moves that a mash takes.
    for (int stroke = 0; cook.overlay() != 0 && stroke < 100; ++stroke) {
        cook.move(middle + Point{stroke % 2 == 0 ? -40.0 : 40.0, 0});
        cook.waitFrames(1);
    }
    cook.release(middle);
}

}  // namespace

void followBowl(Cook& cook) {
    if (cook.overlay() == 0) {
        followHand(cook);
        return cook.waitFrames(1);
    }
    switch (static_cast<Overlay>(cook.overlay())) {
        case Overlay::Tilt: return tiltUntilPoured(cook);
        case Overlay::Shake: cook.shake(); break;
        case Overlay::Pinch: cook.pinch(); break;
        case Overlay::Mash: return rubUntilMashed(cook);
        default: return holdUntilMixed(cook);
    }
    cook.waitFrames(1);
}

void followBowlUntil(Cook& cook, const std::function<bool()>& done) {
    const double deadline = cook.now() + longestStepMs;
    while (!done()) {
        if (cook.now() > deadline) throw std::runtime_error(cook.piece() + " does not get on");
        followBowl(cook);
    }
}

void playBowl(Cook& cook) {
    // The number is captured once, before the first pass, so a change of step in either direction
    // ends the play.
    followBowlUntil(cook, [&, number = cook.step()] { return cook.step() != number; });
}

}  // namespace recipes
