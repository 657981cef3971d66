// The bowl step's two ways with eggs.

#include <cmath>

#include "recipes/steps/bowls/bowl.h"

namespace recipes {

using engine::Clip;
using engine::Node;

namespace {

constexpr int eggsInCarton = 3;
constexpr double cartonHintHeight = 130;
constexpr double trayHintHeight = 150;
constexpr double crackedDelayMs = 10;
constexpr double rollMs = 300;

}  // namespace

// The bowl's own timeline runs the loop by its calls: "wantsTap" waits for a tap, "cracked" offers
// the carton again and "lastCracked" begins the next action, so no egg is counted here.
void Bowl::begin(const bowl::KnockEggs& eggs) {
    Node& carton = view_.child(eggs.carton);
    scope_.onCall(*bowl_, "wantsTap", [this] { awaitTapOnBowl(data_.hint); });
    scope_.onCall(*bowl_, "cracked", [this, &carton] { offerCarton(carton); });
    scope_.onCall(*bowl_, "lastCracked", proceeding());
    offerCarton(carton);
}

void Bowl::offerCarton(Node& carton) {
    host_.showButtons();
    hint_.showAbove(carton, cartonHintHeight);
    for (int number = 1; number <= eggsInCarton; ++number) {
        Node& egg = carton.child(engine::numbered("egg", number));
        // Eggs taken in earlier rounds stay hidden, so each round offers just those that are left.
        if (egg.visible()) carrier_.offer(egg, play::Glow::None, [this, &carton, &egg] { takeEgg(carton, egg); });
    }
}

void Bowl::closeGap(Node& carton, engine::Point gap) {
    Node* next = nullptr;
    for (const auto& child : carton.children()) {
        if (!child->name().starts_with("egg") || !child->visible()) continue;
        if (!next || std::abs(child->x()) < std::abs(next->x())) next = child.get();
    }
    // Only an egg farther from the middle than the gap moves. With a gap at x = 0 and eggs at -60
    // and 60, the first of the two children rolls to 0; with a gap at 60 and an egg at 0, nothing
    // moves.
    if (next && std::abs(next->x()) > std::abs(gap.x)) scope_.tween(*next, {.to = gap, .ms = rollMs});
}

void Bowl::takeEgg(Node& carton, Node& egg) {
    playSound("click");
    // Hidden before closeGap() looks for the nearest visible egg, or this one could be found and
    // the gap would stay open.
    egg.hide();
    closeGap(carton, egg.position());
    Node& loose = view_.child("egg");
    carrier_.carry(loose, [this, &loose] {
        if (!loose.overlaps(bowl_->child("bowlhit"))) return;
        handOver();
        host_.showOverlay(Overlay::Shake);
        playInPlaceOf(loose);
        shakes_.start([this] { bowl_->play(); });
    });
    hint_.showAt(*bowl_, data_.hint);
}

void Bowl::awaitTapOnBowl(engine::Point hint) {
    // Stopped first, because a further shake would play the bowl on without the tap.
    shakes_.stop();
    host_.hideOverlay();
    hint_.showAt(*bowl_, hint);
    scope_.onTap(bowl_->child("htt"), [this] {
        hint_.hide();
        bowl_->play();
    });
}

void Bowl::begin(const bowl::DropEggs& eggs) {
    scope_.onCall(view_.child("mixegg"), "cracked", [this, &eggs](Clip& eggBowl) {
        scope_.after(crackedDelayMs, [this, &eggs, &eggBowl] {
            if (!eggBowl.atEnd()) return offerTray(eggs.count);
            view_.child("eggv").hide();
            proceed();
        });
    });
    offerTray(eggs.count);
}

void Bowl::offerTray(int count) {
    Node& tray = view_.child("egg");
    Clip& eggBowl = view_.clip("mixegg");
    host_.showButtons();
    hint_.showAbove(tray, trayHintHeight);
    for (int number = 1; number <= count; ++number) {
        Node& egg = tray.child(engine::numbered("egg", number));
        if (!egg.visible()) continue;
        const auto crack = [this, &tray, &egg, &eggBowl] {
            egg.hide();
            // By now the egg lies where it was dropped, so the gap is taken from the carrier and
            // not from the egg's position.
            closeGap(tray, carrier_.home());
            eggBowl.play();
        };
        // An egg that has been lifted lies above the tray's front, so a copy of that front goes over it.
        const auto putBack = [this, count] {
            view_.child("eggv").show();
            offerTray(count);
        };
        // Copies `crack` and `putBack`, which are locals of this loop and are gone by the time the
        // egg is pressed.
        carrier_.offer(egg, data_.glow, [=, this, &egg, &eggBowl] {
            hint_.showAbove(eggBowl, trayHintHeight);
            carryTo(egg, eggBowl.child("hit"), crack, putBack);
        });
    }
}

}  // namespace recipes
