/*
 * Shows the cups' way through the production line. On each frame, and whenever a step ends,
 * `dispatch` asks `line_` which cups move on, and `perform` starts the tweens and cues of their
 * steps. The end of these calls `done`, which reports the step to `line_` and dispatches again.
 * The carrier and the lift travel home while their cup goes on, so their return is reported
 * separately. `cups_` maps an order number to its clip, from `addCup` until the cup has faded out
 * in `takeAway`.
 */
#include "factory/floor.h"

#include "engine/text_field.h"

namespace factory {
namespace {

using engine::Action;
using engine::Ease;
using engine::Point;

// A cup's places, in the cup layer.
constexpr Point unmadePlace{585.5, 108.1};
constexpr Point liftTop{588, 73};
constexpr Point flavourStation{588.55, 276};
constexpr Point liftFoot{588.5, 344};
constexpr Point creamStation{499.3, 344};
constexpr Point toppingStation{306.55, 344};
constexpr Point beltEnd{228, 344.5};
constexpr Point tipped{103, 389};
constexpr Point belowBooth{79.8, 520};
constexpr double tippedDegrees = -90;

// Measured in the lift's own parent, not in the cup layer: the lift stands at 197 when its cup is
// at 276.
constexpr double liftHomeY = -82;
constexpr double liftFlavourY = 197;
constexpr double liftFootY = 280;
constexpr double nozzleRestX = -45.6;
constexpr double nozzlePourX = -150;
// Relative to the cup's clip, so the topping falls to its place wherever the cup stands.
constexpr Point toppingStart{-0.3, -31.6};
constexpr double toppingRestY = -2.1;

constexpr double settleMs = 1000;
constexpr double toppingWaitMs = 1000;
constexpr double fadeMs = 100;

}  // namespace

Floor::Floor(engine::Scope& owner, engine::Node& view, const OrderBook& orders, double moveMs)
    : scope_(owner),
      view_(view),
      floorCup_(view.clip("flrcup")),
      belt_(view.clip("belt")),
      lift_(view.child("stand.stas1")),
      nozzle_(view.child("gcream1.obj1")),
      orders_(orders),
      moveMs_(moveMs),
      carrier_(scope_, view, moveMs) {
    carrier_.onTouch([this] {
        // The carrier stands for the cup fetched last; without one there is nothing to report.
        if (line_.lastFetched() > 0) touched.emit(line_.lastFetched());
    });
    // Orders can change while no step is ending, so the end of a step isn't enough to go by.
    scope_.eachFrame([this] { dispatch(); });
    scope_.onEnd([this] {
        belt_.stop();
        // The cup clips belong to the display tree, not to the scope, and would stay behind when
        // it ends.
        view_.child("movs").removeChildren();
    });
    addCup();
}

void Floor::addCup() {
    const int order = line_.addCup();
    engine::Clip& clip = view_.child("movs").addClip("factory/sundae#ocup");
    // Stays hidden until `lower`; up to then the carrier's cup and the floor cup stand in for it.
    clip.hide();
    clip.moveTo(unmadePlace);
    clip.field("cup_txt").setText(std::to_string(order));
    cups_[order] = &clip;
}

void Floor::dispatch() {
    // A list of its own, so that a step which ends at once can dispatch again within the loop.
    const std::vector<Cup> sent = line_.dispatch(orders_);
    for (const Cup& cup : sent) {
        perform(cup, [this, order = cup.order] {
            line_.finishStep(order);
            dispatch();
        });
    }
    line_.beltRuns() ? belt_.play() : belt_.stop();
    if (!sent.empty()) advanced.emit();
}

// Apart from `Waiting` and `Exit`, a step has to call `done`, or its cup never moves on.
void Floor::perform(const Cup& cup, const Action& done) {
    switch (cup.step) {
        case Step::Waiting: return;
        case Step::Fetch: return carrier_.fetch(cup.made[Machine::Cup], done);
        case Step::Lining: return carrier_.haveLined(done);
        case Step::SetDown: return carrier_.setDown(done);
        case Step::Settle: return settle(cup, done);
        case Step::Lower: return lower(cup, done);
        case Step::Flavour: return pourFlavour(cup, done);
        case Step::ToCream: return moveToCream(cup, done);
        case Step::Cream: return pourCream(cup, done);
        case Step::ToTopping: return move(clipOf(cup), {.to = toppingStation, .ease = Ease::BackOut}, done);
        case Step::Topping: return dropTopping(cup, done);
        // Takes no `done`: the cup leaves through `removeFirstCup` instead of a finished step.
        case Step::Exit: return deliver(cup);
    }
}

void Floor::settle(const Cup& cup, const Action& done) {
    floorCup_.gotoAndStop(2);
    floorCup_.clip("cup1.cup2").gotoAndStop(cup.made[Machine::Cup]);
    floorCup_.field("cup1_txt").setText(std::to_string(cup.order));
    floorCup_.show();
    // Runs beside the step, which lasts 1000 ms whether or not the carrier is home by then.
    carrier_.goHome([this] { line_.carrierCameHome(); });
    scope_.after(settleMs, done);
}

// Swaps the floor cup for the cup's own clip at the top of the lift. Lift and cup are separate
// tweens that keep together by equal duration and ease; the nozzle swings in once they have
// arrived.
void Floor::lower(const Cup& cup, const Action& done) {
    floorCup_.hide();
    floorCup_.gotoAndStop(1);
    engine::Clip& clip = clipOf(cup);
    clip.clip("cupss").gotoAndStop(cup.made[Machine::Cup]);
    clip.moveTo(liftTop);
    clip.show();
    move(lift_, {.y = liftFlavourY});
    move(clip, {.to = flavourStation},
         [this, done] { move(nozzle_, {.x = nozzlePourX, .ease = Ease::BackOut}, done); });
}

void Floor::pourFlavour(const Cup& cup, const Action& done) {
    // From here the cup itself can be touched, until `deliver` takes the listener off.
    scope_.onPress(clipOf(cup), [this, order = cup.order] { touched.emit(order); });
    // Copies the cup, since the reference points into the list of `dispatch`, which is gone when
    // the pouring ends.
    const auto sinkToBelt = [this, cup, done] {
        move(lift_, {.y = liftFootY});
        move(clipOf(cup), {.to = liftFoot}, done);
    };
    // Pour, nozzle back, then down: the cup sinks only after the nozzle has left it.
    pour(cup, "flas", cup.made[Machine::Flavour],
         [this, sinkToBelt] { move(nozzle_, {.x = nozzleRestX}, sinkToBelt); });
}

void Floor::moveToCream(const Cup& cup, const Action& done) {
    move(clipOf(cup), {.to = creamStation, .ease = Ease::BackOut}, [this, done] {
        // The step doesn't wait for the lift; `line_` learns of its return from this callback.
        move(lift_, {.y = liftHomeY}, [this] { line_.liftCameHome(); });
        done();
    });
}

void Floor::pourCream(const Cup& cup, const Action& done) {
    view_.clip("ins3.s1").gotoAndPlay(2);
    pour(cup, "cres", cup.made[Machine::Cream], done);
}

void Floor::dropTopping(const Cup& cup, const Action& done) {
    engine::Clip& topping = clipOf(cup).clip("chocs");
    topping.gotoAndStop(cup.made[Machine::Topping]);
    topping.moveTo(toppingStart);
    topping.show();
    move(topping, {.y = toppingRestY, .ease = Ease::BackOut});
    // The step's length is fixed at 1000 ms and doesn't follow the fall, which takes `moveMs_`.
    scope_.after(toppingWaitMs, done);
}

void Floor::deliver(const Cup& cup) {
    move(clipOf(cup), {.to = beltEnd}, [this, cup] {
        engine::Clip& clip = clipOf(cup);
        clip.child("sha").hide();
        // A cup that tips over no longer reports touches.
        scope_.off(clip, engine::Pointer::Press);
        move(clip, {.to = tipped, .rotation = tippedDegrees}, [this, cup] {
            takeAway(cup);
            // Emitted as the fade starts, so the clip and the cup's place in `line_` still exist
            // for its listeners.
            delivered.emit(cup);
        });
    });
}

void Floor::takeAway(const Cup& cup) {
    // Not through `move`, which would replace the 100 ms by `moveMs_`.
    scope_.tween(clipOf(cup), {.to = belowBooth, .alpha = 0, .ms = fadeMs, .ease = Ease::BackOut}, [this, cup] {
        // Before the erase, because `clipOf` needs the entry. `removeFirstCup` is given no order
        // number, so cups have to leave in the order in which they came.
        clipOf(cup).remove();
        cups_.erase(cup.order);
        line_.removeFirstCup();
    });
}

void Floor::pour(const Cup& cup, std::string_view layer, int item, Action done) {
    engine::Clip& poured = clipOf(cup).clip(layer);
    scope_.onCall(poured, "poured", std::move(done));
    // Items lie two frames apart: item 3 is at frame 6. The listener is set first, so a cue on
    // that frame is heard.
    poured.gotoAndStop(2 * item);
    poured.show();
}

void Floor::move(engine::Node& node, engine::Tween tween, Action done) {
    // Overrides whatever duration the caller has set.
    tween.ms = moveMs_;
    scope_.tween(node, tween, std::move(done));
}

}  // namespace factory
