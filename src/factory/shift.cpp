#include "factory/shift.h"

#include "factory/levels.h"

namespace factory {
namespace {

constexpr double verdictMs = 600;

}  // namespace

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
    if (mode == Mode::Timed) {
        scope_.listen(controls_.lockedItemTouched, [this](Machine machine, int item) { buy(machine, item); });
    }
    scope_.listen(floor_.advanced, [this] { mirror(); });
    scope_.listen(floor_.touched, [this](int order) { lookUp(order); });
    scope_.listen(floor_.delivered, [this](const Cup& cup) { judge(cup); });
    scope_.onPress(view_.child("icone1_btn"), [this] { status_.open(); });
    mirror();
}

void Shift::confirm(Machine machine, int item) {
    const OrderBook::Press press = orders_.confirm(machine, item);
    if (press == OrderBook::Press::Ignored) return;
    if (press == OrderBook::Press::MustWait) return view_.clip("waitmc").gotoAndPlay(2);

    sound_.playSound("click");
    controls_.tick(machine);
    if (press == OrderBook::Press::Completed) {
        floor_.addCup();
        selected_ = orders_.confirming();
    }
    mirror();
}

void Shift::buy(Machine machine, int item) {
    if (!savings_.buy(machine, item)) return;
    controls_.mirrorOwned(machine);
    bought.emit();
}

void Shift::lookUp(int order) {
    if (order >= orders_.oldestOpen()) selected_ = order;
    mirror();
    status_.open();
}

void Shift::judge(const Cup& cup) {
    const bool matched = orders_.judge(cup.made);
    announce(matched);
    if (matched) served.emit(pointsFor(cup.made));
    if (selected_ == cup.order) {
        status_.withdraw();
        ++selected_;
    }
    queue_.dismissFirst([this] {
        orders_.moveOn();
        mirror();
    });
}

void Shift::announce(bool matched) {
    engine::Clip& verdict = view_.clip("c_mc");
    verdict.gotoAndStop(matched ? 1 : 2);
    verdict.show();
    scope_.after(verdictMs, [&verdict] { verdict.hide(); });
    view_.clip(matched ? "ani_mc" : "fslap_mc").gotoAndPlay(2);
    view_.clip("dopen_mc").gotoAndPlay(2);
}

void Shift::mirror() {
    queue_.mirror(selected_);
    // The selected order may be one whose customer comes in only when the queue moves.
    if (const Order* order = orders_.find(selected_)) {
        status_.mirror(selected_ - orders_.oldestOpen() + 1, *order, floor_.line().find(selected_)->step);
    }
}

}  // namespace factory
