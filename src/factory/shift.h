#pragma once

#include "factory/controls.h"
#include "factory/floor.h"
#include "factory/order_book.h"
#include "factory/queue_view.h"
#include "factory/savings.h"
#include "factory/status_panel.h"
#include "factory/visit.h"
#include "play/services.h"

namespace factory {

/// The factory at work, from the first orders until it is destroyed: presses become cups, and cups verdicts.
class Shift {
public:
    Shift(engine::Scope& owner, play::Services& services, engine::Node& view, Savings& savings, Mode mode);

    /// A cup was what its customer wished for, and is worth these points.
    engine::Signal<int> served;
    engine::Signal<> bought;

private:
    void confirm(Machine machine, int item);
    void buy(Machine machine, int item);
    void lookUp(int order);
    void openStatus(const Sundae& confirmed);
    void redrawStatus(const Sundae& confirmed);
    void judge(const Cup& cup);
    void announce(const Sundae& made, bool matched);
    void mirror();
    int cardOf(int order) const { return order - orders_.oldestOpen() + 1; }

    engine::Scope scope_;
    play::SoundHub& sound_;
    engine::Node& view_;
    Savings& savings_;
    OrderBook orders_;
    Floor floor_;
    Controls controls_;
    QueueView queue_;
    StatusPanel status_;
    /// The order whose card glows, and whose cup the status panel follows.
    int selected_ = 1;
    Sundae lastJudged_;
};

}  // namespace factory
