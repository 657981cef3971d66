/*
 * Runs the factory by joining the order book, floor, controls, queue and status panel through
 * signals. A press on a machine goes to the order book, which decides whether it counts. A
 * completed order puts a cup on the floor, and a delivered cup is judged, announced and its
 * customer dismissed. The queue and the status panel both follow `selected_`, so a step that
 * changes an order or the selection ends in `mirror`, which brings the two views up to date.
 */
#include "factory/shift.h"

#include "factory/levels.h"

namespace factory {
namespace {

constexpr double verdictMs = 600;
constexpr int greatJobFrame = 1;
constexpr int wrongFrame = 2;
/// The signs and the hatch rest on their first frame.
constexpr int firstMovingFrame = 2;

}  // namespace

// Members are built in the order the class declares them, so `orders_` exists before the floor and
// the queue receive it. Signals are connected last, when every part they reach is ready.
Shift::Shift(engine::Scope& owner, play::Services& services, engine::Node& view, Savings& savings, Mode mode)
    : scope_(owner),
      sound_(services.sound),
      view_(view),
      savings_(savings),
      orders_([&savings, &random = services.stage.random()] { return savings.drawWish(random); }),
      floor_(scope_, view.child("bgClip1"), orders_, moveMsFor(savings.level())),
      controls_(scope_, view, savings, mode == Mode::Timed, moveMsFor(savings.level())),
      queue_(scope_, view, orders_),
      status_(scope_, view.clip("ipanel1_mc")) {
    scope_.listen(controls_.confirmed, [this](Machine machine, int item) { confirm(machine, item); });
    // In free mode nothing here listens for locked items, so touching one buys nothing.
    if (mode == Mode::Timed) {
        scope_.listen(controls_.lockedItemTouched, [this](Machine machine, int item) { buy(machine, item); });
    }
    scope_.listen(floor_.advanced, [this] { mirror(); });
    scope_.listen(floor_.touched, [this](int order) { lookUp(order); });
    scope_.listen(floor_.delivered, [this](const Cup& cup) { judge(cup); });
    scope_.onPress(view_.child("icone1_btn"), [this] { openStatus(orders_.confirmed(orders_.confirming())); });
    status_.clearChecks();
    mirror();
}

void Shift::confirm(Machine machine, int item) {
    // The card is picked before the press is handled, because completing an order changes which
    // one is being confirmed.
    status_.showCard(cardOf(orders_.confirming()));
    const OrderBook::Press press = orders_.confirm(machine, item);
    if (press == OrderBook::Press::Ignored) return;
    if (press == OrderBook::Press::MustWait) return view_.clip("waitmc").gotoAndPlay(firstMovingFrame);

    sound_.playSound10("click");
    controls_.tick(machine);
    status_.mark(machine);
    if (press == OrderBook::Press::Completed) {
        floor_.addCup();
        selected_ = orders_.confirming();
        status_.showCard(cardOf(selected_));
        status_.clearChecks();
    }
    mirror();
}

void Shift::buy(Machine machine, int item) {
    if (!savings_.buy(machine, item)) return;
    controls_.mirrorOwned(machine);
    bought.emit();
}

// An open order becomes the selected one. A judged one leaves the selection alone and shows the
// parts kept in `lastJudged_`.
void Shift::lookUp(int order) {
    // The carrier may last have held a cup that is judged by now.
    if (order < orders_.oldestOpen()) return openStatus(lastJudged_);
    selected_ = order;
    openStatus(orders_.confirmed(order));
}

void Shift::openStatus(const Sundae& confirmed) {
    // Cards count from the oldest open order: if that is 4, order 5 is on card 2.
    status_.showCard(cardOf(selected_));
    // `trackStatus` never hides the checks of the cup steps, so those of the order shown before
    // have to go first.
    status_.clearChecks();
    redrawStatus(confirmed);
    status_.open();
}

void Shift::redrawStatus(const Sundae& confirmed) {
    status_.showMarks(confirmed);
    if (const Order* order = orders_.find(selected_)) status_.showPictures(*order);
    mirror();
}

void Shift::judge(const Cup& cup) {
    const bool matched = orders_.judge(cup.made);
    lastJudged_ = cup.made;
    announce(cup.made, matched);
    if (matched) served.emit(pointsFor(cup.made));
    // Looks up the order being confirmed only when it runs. That can be after the panel's slide,
    // and presses made meanwhile then count.
    const auto refreshStatus = [this] { redrawStatus(orders_.confirmed(orders_.confirming())); };
    if (selected_ == cup.order) {
        ++selected_;
        status_.withdraw(refreshStatus);
    } else {
        refreshStatus();
    }
    queue_.dismissFirst([this] {
        orders_.moveOn();
        mirror();
    });
}

void Shift::announce(const Sundae& made, bool matched) {
    engine::Clip& verdict = view_.clip("c_mc");
    verdict.gotoAndStop(matched ? greatJobFrame : wrongFrame);
    verdict.show();
    scope_.after(verdictMs, [&verdict] { verdict.hide(); });
    view_.clip(matched ? "ani_mc" : "fslap_mc").gotoAndPlay(firstMovingFrame);
    showSundae(view_.clip("dopen_mc.made"), made);
    view_.clip("dopen_mc").gotoAndPlay(firstMovingFrame);
}

void Shift::mirror() {
    queue_.mirror(selected_);
    status_.trackStatus(floor_.line().find(selected_)->step);
}

}  // namespace factory
