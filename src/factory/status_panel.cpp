#include "factory/status_panel.h"

#include "engine/text_field.h"
#include "factory/queue_view.h"

namespace factory {
namespace {

constexpr engine::Point openPlace{660, 345};
constexpr engine::Point closedPlace{-800, 325};
constexpr double slideMs = 1000;
constexpr double withdrawMs = 800;

struct Column {
    Machine part;
    Step step;
};

constexpr Column columns[] = {
    {Machine::Cup, Step::Fetch},       {Machine::Cup, Step::Lining},  {Machine::Cup, Step::Settle},
    {Machine::Flavour, Step::Flavour}, {Machine::Cream, Step::Cream}, {Machine::Topping, Step::Topping},
};

}  // namespace

void StatusPanel::mirror(int card, const Order& order, Step reached) {
    view_.gotoAndStop(card);
    view_.field("cup_txt").setText(std::to_string(order.number));
    showSundae(view_.clip("cup_mc"), order.wish);
    int number = 0;
    for (const auto& [part, step] : columns) {
        view_.clip(engine::numbered("p", ++number)).gotoAndStop(order.confirmed[part] == noItem ? 1 : 2);
        engine::Clip& check = view_.clip(engine::numbered("s", number));
        check.gotoAndStop(order.wish[part]);
        check.setVisible(reached >= step);
    }
}

void StatusPanel::open() {
    scope_.tween(view_, {.to = openPlace, .ms = slideMs}, [this] {
        scope_.onPress(view_.child("cl_btn"), [this] { scope_.tween(view_, {.to = closedPlace, .ms = slideMs}); });
    });
}

void StatusPanel::withdraw() {
    scope_.tween(view_, {.to = closedPlace, .ms = withdrawMs});
}

}  // namespace factory
