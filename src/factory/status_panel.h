#pragma once

#include "engine/clip.h"
#include "engine/scope.h"
#include "factory/line.h"
#include "factory/order_book.h"

namespace factory {

/// Tells which parts of an order are confirmed (the marks) and which steps its cup has reached (the checks).
class StatusPanel {
public:
    StatusPanel(engine::Scope& owner, engine::Clip& view) : scope_(owner), view_(view) {}

    void showCard(int card) { view_.gotoAndStop(card); }
    void showPictures(const Order& order);
    void showMarks(const Sundae& confirmed);
    void mark(Machine part);

    void clearChecks();
    /// A step is checked once it is reached and its part is marked. Only `clearChecks` takes back a cup's own checks.
    void trackStatus(Step reached);

    void open();
    /// Slides out because its order has been judged.
    void withdraw(engine::Action gone);

private:
    engine::Scope scope_;
    engine::Clip& view_;
};

}  // namespace factory
