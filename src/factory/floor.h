#pragma once

#include <map>

#include "engine/clip.h"
#include "engine/scope.h"
#include "engine/signal.h"
#include "factory/carrier.h"
#include "factory/line.h"

namespace factory {

/// The production line on the screen: it acts out each step that the `Line` begins, and reports its end.
class Floor {
public:
    Floor(engine::Scope& owner, engine::Node& view, const OrderBook& orders, double moveMs);

    const Line& line() const { return line_; }
    void addCup();

    /// Some cup has begun another step.
    engine::Signal<> advanced;
    /// The first cup has tipped into the serving booth.
    engine::Signal<const Cup&> delivered;
    /// The carrier or a cup was touched, for the order with that number.
    engine::Signal<int> touched;

private:
    void dispatch();
    void perform(const Cup& cup, const engine::Action& done);
    void settle(const Cup& cup, const engine::Action& done);
    void lower(const Cup& cup, const engine::Action& done);
    void pourFlavour(const Cup& cup, const engine::Action& done);
    void moveToCream(const Cup& cup, const engine::Action& done);
    void pourCream(const Cup& cup, const engine::Action& done);
    void dropTopping(const Cup& cup, const engine::Action& done);
    void deliver(const Cup& cup);
    void takeAway(const Cup& cup);
    void pour(const Cup& cup, std::string_view layer, int item, engine::Action done);
    void move(engine::Node& node, engine::Tween tween, engine::Action done = {});
    engine::Clip& clipOf(const Cup& cup) const { return *cups_.at(cup.order); }

    engine::Scope scope_;
    engine::Node& view_;
    engine::Clip& floorCup_;
    engine::Clip& belt_;
    engine::Node& lift_;
    engine::Node& nozzle_;
    const OrderBook& orders_;
    double moveMs_;
    Line line_;
    Carrier carrier_;
    std::map<int, engine::Clip*> cups_;
};

}  // namespace factory
