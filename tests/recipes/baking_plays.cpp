#include "recipes/plays.h"

namespace recipes {
namespace {

void waitForHand(Cook& cook) {
    cook.waitUntil([&] { return cook.sees("hand_mc") || cook.blocked(); }, "the hint hand");
}

/// A tap where the hint hand points, so that a hand beside its target fails the play.
void tapAtHand(Cook& cook) {
    waitForHand(cook);
    cook.tap(cook.fingertip());
}

void pickUpAtHand(Cook& cook, std::string_view item) {
    cook.waitUntilArmed(item);
    cook.press(cook.fingertip());
    if (!cook.holds(item)) throw std::runtime_error("the hint hand misses " + std::string(item));
}

void dropAtHand(Cook& cook) {
    cook.dropAt(cook.fingertip());
}

/// Where a scoop, a bowl or a bag lands: in a box of six, the place's own fill or the fill within it.
const engine::Clip& fillOf(const Cook& cook, int place) {
    const std::string path = engine::numbered("box.c", place);
    return dynamic_cast<const engine::Clip&>(cook.find(path + ".c") ? cook.node(path + ".c") : cook.node(path));
}

/// Opens the oven and carries `item1` into it.
void loadOven(Cook& cook) {
    tapAtHand(cook);
    cook.wait(2000);
    pickUpAtHand(cook, "item1");
    dropAtHand(cook);
}

/// Whether the hint hand touches the top mould of the stack, whatever is left of it.
bool pointsAtTheStack(Cook& cook) {
    const engine::Node* top = nullptr;
    for (const auto& child : cook.node("cups_mc").children()) {
        if (!child->visible() || child->kind() == engine::Node::Kind::Area) continue;
        if (!top || child->bounds().y < top->bounds().y) top = child.get();
    }
    return top && top->bounds().contains(cook.fingertip());
}

}  // namespace

void playBouncingTray(Cook& cook) {
    for (int cup = 1; cup <= 6; ++cup) {
        waitForHand(cook);
        if (!pointsAtTheStack(cook)) throw std::runtime_error("the hint hand misses the stack");
        cook.pickUp("cups_mc");
        cook.wait(250);
        cook.dropOn(engine::numbered("muffin_mc.cup", cup));
    }
}

int dropInBoxAtHand(Cook& cook, std::string_view item) {
    const engine::Point tip = cook.fingertip();
    int place = 1;
    while (place <= 6 && !cook.node(engine::numbered("box.c", place) + ".hit").bounds().contains(tip)) ++place;
    if (place > 6) throw std::runtime_error("the hint hand points at no place of the box");
    const int before = fillOf(cook, place).frame();
    cook.dropAt(tip);
    if (cook.holds(item) || fillOf(cook, place).frame() == before) {
        throw std::runtime_error(engine::numbered("the hint hand points at a place that is full: ", place));
    }
    return place;
}

void playScoopFill(Cook& cook) {
    for (const std::string bowl : {"bowl", "bowl1", "bowl2", "bowl3"}) {
        if (!cook.find(bowl)) continue;
        pickUpAtHand(cook, "item1");
        for (int mould = 1; mould <= 6; ++mould) {
            cook.waitToHold("item1");
            dropAtHand(cook);
            if (cook.holds("item1")) throw std::runtime_error("the hint hand misses " + bowl);
            cook.waitToHold("item1");
            dropInBoxAtHand(cook, "item1");
        }
    }
}

void playHoldFill(Cook& cook) {
    pickUpAtHand(cook, "item1");
    for (int cup = 1; cook.find(engine::numbered("muffin_mc.cup", cup)); ++cup) {
        cook.dropOn(engine::numbered("muffin_mc.cup", cup) + ".hit");
        cook.wait(150);
        cook.press({640, 220});
        cook.waitUntil([&] { return cook.sees("item1"); }, "a full cup");
    }
    cook.release({640, 220});
}

void playTrayOven(Cook& cook) {
    loadOven(cook);
    // Close and open again, and between them switch on and off.
    for (int taps = cook.find("ovan.button1") ? 4 : 2; taps > 0; --taps) tapAtHand(cook);
    pickUpAtHand(cook, "ovan.item2");
    dropAtHand(cook);
    if (!cook.blocked()) tapAtHand(cook);
}

void playPanOven(Cook& cook) {
    loadOven(cook);
    cook.tilt(0.5);
    tapAtHand(cook);
    cook.tilt(0);
    tapAtHand(cook);
}

}  // namespace recipes
