/*
 * Plays the serving game through what is on the stage: it reads frames and positions, then taps
 * and drags. The constructor writes the starting progress and goes to the day panel; startDay must
 * follow before anything can be served. From then on serveNext joins the steps: find a slot, read
 * the bubble, build the ice cream, hand it over. The ids in served_ link one round to the next, so
 * that a customer still on the counter is not served twice.
 */
#include "serving/shopkeeper.h"

#include <fmt/core.h>

namespace serving {
namespace {

using engine::numbered;

// Upper limit for the wait until closing, four minutes of play.
constexpr double longestDayMs = 240'000;
constexpr double panelMs = 3000;
constexpr double pouringMs = 750;

// This has to happen before the base class is constructed, because the stores are handed over
// there. In the format string a doubled brace yields a single one, so level 5 with 40 coins begins
// {"thatlevel": 5, "scCount": 40.
support::Setup withProgress(support::Setup setup, const Shopkeeper::Start& start) {
    setup.stores.try_emplace("levels", fmt::format(R"({{"thatlevel": {}, "scCount": {}, "timeVar": {}}})", start.level,
                                                   start.coins, start.slowdown));
    return setup;
}

}  // namespace

Shopkeeper::Shopkeeper(const Start& start, support::Setup setup) : Player(withProgress(std::move(setup), start)) {
    enterShop();
}

void Shopkeeper::enterShop() {
    toMode("serving");
}

void Shopkeeper::choose(std::string_view button) {
    wait(panelMs);
    tap(button);
}

// Play has begun once the pause button listens for a press. Until then either panel may come up,
// one after the other, and a panel counts as up when its position lies inside the stage area. The
// second check of playing() matters because the wait also ends when play starts with no further
// panel.
void Shopkeeper::startDay() {
    choose("daypanel.play_bt");
    const engine::Node& pauseButton = node("pause_mc");
    const auto playing = [&] { return pauseButton.listens(engine::Pointer::Press); };
    const engine::Node& newItem = node("newitempanel");
    const engine::Node& instructions = node("ins_mc");
    const auto up = [](const engine::Node& panel) { return engine::stageArea.contains(panel.position()); };
    while (!playing()) {
        waitUntil([&] { return playing() || up(newItem) || up(instructions); }, "the next panel");
        if (!playing()) choose(up(newItem) ? "newitempanel.play_bt" : "ins_mc.inclose");
    }
}

void Shopkeeper::waitForClosing() {
    // A handle rather than a reference, since the bar may be removed while this waits; a bar that
    // is gone counts as closing time too.
    const engine::Handle<engine::Clip> bar = node("level1").clip("timeload");
    waitUntil([&] { return !bar || bar->atEnd(); }, "closing time", longestDayMs);
}

void Shopkeeper::touch(std::string_view path) {
    tap(path);
    wait(moveMs);
}

// Takes the first child of the counter that is a customer and not in served_. Ids are compared,
// not slots, so a newcomer in a slot served earlier is still found. The slot is the last character
// of the name, man_mc3 giving 3, which holds for one digit only.
int Shopkeeper::nextCustomer() {
    const engine::Node& counter = node("level1.cont_mc");
    int found = 0;
    const auto look = [&] {
        for (const auto& child : counter.children()) {
            if (!child->name().starts_with("man_mc") || served_.contains(child->id())) continue;
            found = child->name().back() - '0';
            return true;
        }
        return false;
    };
    waitUntil(look, "a customer");
    return found;
}

// The clips numbered 1 to 5 after the prefix must follow the order of IceCream's fields: cone,
// flavour, sauce, nuts, fruit.
IceCream Shopkeeper::read(const std::string& path, std::string_view layerPrefix) const {
    const engine::Node& picture = node(path);
    const auto layer = [&](int number) { return picture.clip(numbered(layerPrefix, number)).frame(); };
    return {layer(1), layer(2), layer(3), layer(4), layer(5)};
}

// Reads the frame again after each tap and stops only on an exact match, so the kind must be on
// offer. From frame 1 to kind 3 it taps next twice.
void Shopkeeper::select(std::string_view selector, int kind, std::string_view next, std::string_view previous) {
    // Never round the end: not everybody finds that short cut.
    while (frame(selector) != kind) touch(frame(selector) < kind ? next : previous);
}

std::string Shopkeeper::build(const IceCream& iceCream) {
    select("cone_mc", iceCream.cone, "up_btn", "down_btn");
    carry("cone_mc", "machin.mac.hit");
    select("cream_mc", iceCream.flavour, "up1_btn", "down1_btn");
    touch("cream_mc");
    // touch has already waited 300 of the 750 ms, so 450 remain before the ice cream can be moved.
    wait(pouringMs - moveMs);
    std::string place = "machin.kit";
    if (iceCream.sauce != noExtra) {
        carry(place, "chase_machin.hit");
        // An extra's value counts "none" first, so noExtra is taken off to get the selector's
        // frame. Here the left button is the one that raises it.
        select("chase_mc", iceCream.sauce - noExtra, "lft_btn", "rht_btn");
        touch("chase_mc");
        place = "chase_machin.hit";
    }
    // Nuts and fruit go on at the tray, so the ice cream moves there from wherever it stands, the
    // machine or the sauce; without them it skips the tray.
    if (iceCream.nuts != noExtra || iceCream.fruit != noExtra) {
        carry(place, "hole1");
        place = "ic1";
        if (iceCream.nuts != noExtra) carry(numbered("nut", iceCream.nuts - noExtra), place);
        if (iceCream.fruit != noExtra) carry(numbered("frt", iceCream.fruit - noExtra), place);
    }
    return place;
}

void Shopkeeper::handOver(const std::string& from, int slot) {
    // The id is read before the drag, while the customer is certain to be there to look up.
    served_.insert(node(customer(slot)).id());
    carry(from, customer(slot) + ".ch");
}

int Shopkeeper::serveNext() {
    const int slot = nextCustomer();
    wait(moveMs);
    const IceCream wish = wishAt(slot);
    handOver(build(wish), slot);
    // A new picture in the bubble is a new order.
    if (wishAt(slot) != wish) served_.erase(node(customer(slot)).id());
    return slot;
}

void Shopkeeper::serveUntil(int coins) {
    while (score() < coins) serveNext();
}

}  // namespace serving
