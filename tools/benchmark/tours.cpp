/*
 * Plays fixed walks through the parts of the game, so that a caller can measure the pictures along
 * the way. Each tour builds its own scripted player from the setup it is given, so none depends on
 * where another ended. The list holds one tour per recipe course besides those written out by
 * name.
 */
#include "tours.h"

#include "factory/worker.h"
#include "party/decorator.h"
#include "recipes/cook.h"
#include "recipes/table/course.h"
#include "serving/shopkeeper.h"
#include "table/chef.h"

namespace benchmark {
namespace {

constexpr double glanceMs = 1500;

void tapAndLook(support::Player& player, std::string_view path) {
    player.waitFor(path);
    player.tap(path);
    player.wait(glanceMs);
}

void menus(const support::Setup& setup) {
    support::Player player(setup);
    player.toTitle();
    player.wait(4 * glanceMs);
    player.device().pressKey(device::Key::Back);
    // Declines the question that the Back key brought up, so that the walk can go on from the
    // title.
    tapAndLook(player, "leaveui_no");
    player.visitBackground();
    for (const char* button : {"resume_ui", "play_btn", "cooking_btn", "backbtn1"}) tapAndLook(player, button);
}

void cook(const recipes::Course& course, const support::Setup& setup) {
    recipes::Cook cook(course, 1, setup);
    for (int step = 1; step <= course.steps; ++step) cook.playStep();
}

void cookAtTheTables(const support::Setup& setup) {
    table::Chef chef(1, setup);
    for (int step = 1; step <= recipes::table::lastStep; ++step) {
        chef.waitForStep(step);
        chef.playStep();
    }
}

void workInTheFactory(const support::Setup& setup) {
    factory::Worker worker({}, setup);
    worker.start();
    worker.workLevel();
    worker.wait(2 * glanceMs);
}

void serveTheLastDay(const support::Setup& setup) {
    serving::Shopkeeper keeper({.level = 25}, setup);
    keeper.startDay();
    for (int served = 0; served < 6; ++served) keeper.serveNext();
    keeper.waitForClosing();
    keeper.wait(2 * glanceMs);
}

// Takes a copy of the setup, so the stored party level does not reach the caller's setup or the
// other tours.
void decorateAtTheParty(support::Setup setup) {
    setup.stores["partyMode"] = R"({"partyLevels":11})";
    party::Decorator(setup).winAllLevels();
}

}  // namespace

/// Long enough for the title's animations to come round four times, as a player who waits there sees them.
void title(const support::Setup& setup) {
    support::Player player(setup);
    player.toTitle();
    player.wait(20000);
}

std::vector<Tour> tours() {
    std::vector<Tour> all{{"menus", menus}, {"title", title}};
    for (const recipes::Course& course : recipes::allCourses) {
        // A prefix such as "cake.piece" gives the name "cake"; one without a dot is kept whole.
        const std::string name(course.piecePrefix.substr(0, course.piecePrefix.find('.')));
        // The tour refers to the element of recipes::allCourses and does not copy it, so that list
        // has to outlive the tours.
        all.push_back({name, [&course](const support::Setup& setup) { cook(course, setup); }});
    }
    all.insert(all.end(), {{"table", cookAtTheTables},
                           {"factory", workInTheFactory},
                           {"serving", serveTheLastDay},
                           {"party", decorateAtTheParty}});
    return all;
}

}  // namespace benchmark
