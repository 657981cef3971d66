#pragma once

#include "engine/clip.h"
#include "engine/scope.h"
#include "factory/line.h"
#include "factory/order_book.h"

namespace factory {

/// Tells which parts of one order are confirmed (the marks) and which steps its cup has reached (the checks).
class StatusPanel {
public:
    StatusPanel(engine::Scope& owner, engine::Clip& view) : scope_(owner), view_(view) {}

    void mirror(int card, const Order& order, Step reached);
    void open();
    /// Slides out because its order has been judged.
    void withdraw();

private:
    engine::Scope scope_;
    engine::Clip& view_;
};

}  // namespace factory
