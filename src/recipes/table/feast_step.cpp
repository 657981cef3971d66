/*
 * Lets the player decorate three cones and eat them, then shows the end screen. A category button
 * brings the panel with its choices, and a choice is carried to a cone, where it is drawn on the
 * visible cones and on a hidden copy. Input and timers of this phase live in `decorating_`, so the
 * done button can end them together. The copy then takes the bites, and the untouched cones fade
 * back in behind the end screen.
 */
#include "recipes/table/feast_step.h"

#include <utility>

#include "recipes/table/table_step.h"

namespace recipes::table {
namespace {

using engine::Node;
using engine::numbered;

constexpr int categories = 3;
constexpr int choices = 3;
constexpr int cones = 3;

constexpr double offLeftX = -200;
constexpr double introDelayMs = 1010;
constexpr double armCategoriesMs = 900;
constexpr double panelMs = 600;
constexpr double firstShowMs = 200;
constexpr double laterShowMs = 500;
constexpr double armChoicesMs = 100;
constexpr double doneY = 533;
constexpr double doneAwayY = 900;
constexpr double clearMs = 800;

/// A press on the strip with the page's buttons, from y 640 down, is no bite.
constexpr BiteRules biteRules{.radius = 80, .area = engine::Rect{0, 0, 1280, 639.99}};
constexpr double endButtonsY = 540;
constexpr engine::Point secondMoreGamesPlace{1540, 60};

}  // namespace

// The resting places are read from the view here, before the body moves the buttons and the panel
// off the stage. The three category buttons share the x of the first.
FeastStep::FeastStep(StepHost& host)
    : Step(host, "recipes/table/feast#feast_step"),
      panel_(view_.clip("change_mc")),
      done_(view_.child("done_btn")),
      tray_(view_.child("tray6_mc")),
      eaten_(tray_.child("icecone")),
      categoryX_(categoryButton(1).x()),
      panelX_(panel_.x()),
      decorating_(scope_),
      bites_(scope_, services_.sound, biteRules),
      endScreen_(scope_, services_, view_) {
    for (int category = 1; category <= categories; ++category) categoryButton(category).setX(offLeftX);
    panel_.setX(offStageX);
    decorating_.after(introDelayMs, [this] { bringCategories(); });
}

Node& FeastStep::categoryButton(int category) const {
    return view_.child(numbered("clip", category));
}

void FeastStep::bringCategories() {
    for (int category = 1; category <= categories; ++category) {
        Node& button = categoryButton(category);
        decorating_.tween(button, {.x = categoryX_, .ms = slideMs});
        decorating_.after(armCategoriesMs, [this, &button, category] {
            button.setHandCursor(true);
            growOnHover(decorating_, button);
            decorating_.onPress(button, [this, category] { choose(category); });
        });
    }
}

void FeastStep::choose(int category) {
    discardChoice();
    // This covers the way out and the way back in, 1200 ms in all, so a second press cannot queue
    // another category meanwhile. The choice on the finger is gone by then even if the press is
    // ignored.
    if (panelChange_.active()) return;
    const auto bringPanel = [this] { panelChange_ = decorating_.tween(panel_, {.x = panelX_, .ms = panelMs}); };
    const bool first = !std::exchange(panelIn_, true);
    // The frame changes while the panel is moving: 200 ms into its first way in, or later 500 ms
    // into the 600 ms way out, shortly before it turns back.
    decorating_.after(first ? firstShowMs : laterShowMs, [this, category] { showCategory(category); });
    if (first) {
        bringPanel();
        // The done button comes with the first category and takes presses only after it has
        // arrived, so the table cannot be cleared before a category was chosen.
        decorating_.tween(done_, {.y = doneY, .ms = panelMs},
                          [this] { decorating_.onPress(done_, [this] { clearTable(); }); });
    } else {
        panelChange_ = decorating_.tween(panel_, {.x = offStageX, .ms = panelMs}, bringPanel);
    }
}

void FeastStep::showCategory(int category) {
    panel_.gotoAndStop(category);
    decorating_.after(armChoicesMs, [this, category] {
        for (int choice = 1; choice <= choices; ++choice) {
            decorating_.onPress(panel_.child(numbered("mc", choice)),
                                [this, category, choice] { takeChoice(category, choice); });
        }
    });
}

void FeastStep::takeChoice(int category, int choice) {
    // One choice is carried at a time; it has to be dropped on a cone or discarded before another
    // can be taken.
    if (carrier_.carrying()) return;
    engine::Clip& carried = view_.addClip(numbered("recipes/table/feast#choices", category));
    carried.setName("fruit_mc");
    carried.gotoAndStop(choice);
    // A choice that misses every cone stays on the finger, so it lets presses through to the buttons under it,
    // and the whole stage hears it let go.
    carried.setTouchable(false);
    carrier_.carry(
        carried, [this, &carried, category, choice] { dropChoice(carried, category, choice); },
        play::Carrier::Over::Anywhere);
}

void FeastStep::dropChoice(Node& carried, int category, int choice) {
    // Every cone counts as free, so a decorated one can be changed: a new choice replaces the one
    // of the same category and leaves the other two categories alone.
    const int cone = play::firstFreeTarget(carried, tray_, "cone", cones, [](int) { return true; });
    if (cone == 0) return;
    playSound("AddSnd");
    // Both copies get the same frame, or the cones would change their look when eating starts.
    // Choice 1 is frame 2.
    for (const Node* copy : {&tray_, &eaten_}) {
        copy->child(numbered("cone", cone)).clip(numbered("mc", category)).gotoAndStop(choice + 1);
    }
    discardChoice();
}

void FeastStep::discardChoice() {
    if (carrier_.carrying()) carrier_.discard();
}

void FeastStep::clearTable() {
    discardChoice();
    // This ends the presses and pending timers of the decorating phase. The tweens below belong to
    // `scope_`, as they have to run on after it.
    decorating_.clear();
    view_.child("hint_ani").show();
    scope_.tween(done_, {.y = doneAwayY, .ms = clearMs});
    scope_.tween(panel_, {.x = offStageX, .ms = clearMs});
    for (int category = 1; category <= categories; ++category) {
        scope_.tween(categoryButton(category), {.x = offLeftX, .ms = slideMs});
    }
    scope_.after(slideMs, [this] { startEating(); });
}

void FeastStep::startEating() {
    eaten_.show();
    // The cones are hidden singly because the copy to be eaten is itself a child of the tray.
    for (int cone = 1; cone <= cones; ++cone) tray_.child(numbered("cone", cone)).hide();
    bites_.start(eaten_, view_.child("hint_ani"), [this] {
        eaten_.hide();
        scope_.after(Bites::pauseMs, [this] { showEndScreen(); });
    });
}

void FeastStep::showEndScreen() {
    for (int number = 1; number <= cones; ++number) {
        Node& cone = tray_.child(numbered("cone", number));
        cone.show();
        // Shown at alpha 0 first, so that the fade starts from nothing.
        cone.setAlpha(0);
        scope_.tween(cone, {.alpha = 1, .ms = slideMs});
    }
    view_.child("txt").hide();
    view_.child("title_mc").show();
    host_.hideButtons();

    Node& again = view_.child("again_btn");
    endScreen_.show({.again = {again.x(), endButtonsY}, .more = {view_.child("more_btn").x(), endButtonsY}});
    scope_.on(again, engine::Pointer::Over, [this](engine::PointerEvent&) { playSound("ClipButton"); });
    Node& secondMoreGames = view_.child("more_btn1");
    scope_.tween(secondMoreGames, {.to = secondMoreGamesPlace, .ms = slideMs});
    services_.ads.wireMoreGames(scope_, secondMoreGames);
}

}  // namespace recipes::table
