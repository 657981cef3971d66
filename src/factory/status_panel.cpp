/*
 * Draws one order on a sliding panel, working from a table that ties each mark and check to a
 * machine and a step. The marks are also state: `trackStatus` reads their frames to decide on the
 * checks, so they have to be set before it is called. The card, the pictures and the marks can
 * change while the panel is off the stage.
 */
#include "factory/status_panel.h"

#include "engine/stage.h"
#include "engine/text_field.h"
#include "factory/queue_view.h"

namespace factory {
namespace {

constexpr engine::Point openPlace{660, 345};
constexpr engine::Point closedPlace{-800, 325};
constexpr double statusSlideMs = 1000;
constexpr double withdrawMs = 800;

constexpr int openMarkFrame = 1;
constexpr int confirmedMarkFrame = 2;

struct Column {
    const char* mark;
    const char* check;
    Machine part;
    Step step;
};

// One cup press confirms three columns, as the cup has three steps of its own, while the other
// machines have one each.
constexpr Column columns[] = {
    {"p1", "s1", Machine::Cup, Step::Fetch},   {"p2", "s2", Machine::Cup, Step::Lining},
    {"p3", "s3", Machine::Cup, Step::Settle},  {"p4", "s4", Machine::Flavour, Step::Flavour},
    {"p5", "s5", Machine::Cream, Step::Cream}, {"p6", "s6", Machine::Topping, Step::Topping},
};

}  // namespace

void StatusPanel::showPictures(const Order& order) {
    view_.field("cup_txt").setText(std::to_string(order.number));
    showSundae(view_.clip("cup_mc"), order.wish);
    for (const Column& column : columns) view_.clip(column.check).gotoAndStop(order.wish[column.part]);
}

void StatusPanel::showMarks(const Sundae& confirmed) {
    for (const Column& column : columns) {
        view_.clip(column.mark).gotoAndStop(confirmed[column.part] == noItem ? openMarkFrame : confirmedMarkFrame);
    }
}

void StatusPanel::mark(Machine part) {
    for (const Column& column : columns) {
        if (column.part == part) view_.clip(column.mark).gotoAndStop(confirmedMarkFrame);
    }
}

void StatusPanel::clearChecks() {
    for (const Column& column : columns) view_.child(column.check).hide();
}

void StatusPanel::trackStatus(Step reached) {
    for (const Column& column : columns) {
        // Reaching a step is not enough: with `Step::Cream` reached but `p5` still on frame 1,
        // `s5` stays hidden.
        const bool passed = reached >= column.step && view_.clip(column.mark).frame() == confirmedMarkFrame;
        // A cup column is only ever switched on here; the others are shown or hidden afresh each
        // time.
        if (passed || column.part != Machine::Cup) view_.child(column.check).setVisible(passed);
    }
    // A flavoured cup has been set down, marked or not.
    if (view_.child("s4").visible()) view_.child("s3").show();
}

void StatusPanel::open() {
    // The close button is wired when the slide ends, so a first opening cannot be turned back
    // halfway.
    scope_.tween(view_, {.to = openPlace, .ms = statusSlideMs}, [this] {
        scope_.onPress(view_.child("cl_btn"), [this] {
            scope_.stage().input().uncover(view_, scope_.tween(view_, {.to = closedPlace, .ms = statusSlideMs}));
        });
    });
}

void StatusPanel::withdraw(engine::Action gone) {
    scope_.tween(view_, {.to = closedPlace, .ms = withdrawMs}, std::move(gone));
}

}  // namespace factory
