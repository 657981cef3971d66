/*
 * Brings in a button for each kind the level uses and lets one panel show the designs of the kind
 * pressed. A press on a button leads through `open` and `slideIn` to `armDesigns`, and a press on
 * a design then reports to `chosen_`. `slide_` guards the panel: while it moves, opening and
 * closing are ignored. `open_` records the page in use, or nothing when the panel is closed.
 */
#include "party/choice_panel.h"

#include "engine/stage.h"

namespace party {
namespace {

using engine::Ease;
using engine::Point;

constexpr Point threeButtonPlaces[] = {{150, 154}, {150, 384}, {150, 599}};
constexpr Point fourButtonPlaces[] = {{142, 106}, {142, 288}, {142, 471}, {142, 653}};
constexpr double buttonAwayX = -150;
constexpr double moveMs = 1000;
constexpr Point hintOffset{62, 58};

constexpr double closedX = 1600;
constexpr engine::Tween panelIn{.x = 1048, .ms = 800, .ease = Ease::BackOut};
constexpr engine::Tween panelOut{.x = closedX, .ms = 800, .ease = Ease::BackIn};
constexpr engine::Tween panelAway{.x = 1800, .ms = moveMs};

// Kinds are numbered from 1 and the places from 0. Kind 2 stands at (142, 288) when the level has
// four kinds, and otherwise at (150, 384).
Point placeOf(Kind kind, const Level& level) {
    const Point* places = level.itemCnt == std::size(fourButtonPlaces) ? fourButtonPlaces : threeButtonPlaces;
    return places[numberOf(kind) - 1];
}

}  // namespace

ChoicePanel::ChoicePanel(engine::Scope& owner, engine::Node& view, const Level& level, Chosen chosen)
    : view_(view),
      panel_(view.clip("panel_mc")),
      hint_(&view.child("hand_mc")),
      level_(level),
      chosen_(std::move(chosen)),
      scope_(owner) {
    panel_.setX(closedX);
    // All buttons wait off the stage, and those of kinds the level does not use simply never come
    // in.
    for (const Kind kind : allKinds) button(kind).setX(buttonAwayX);
}

void ChoicePanel::bringIn() {
    for (const Kind kind : level_.kinds()) {
        scope_.tween(button(kind), {.to = placeOf(kind, level_), .ms = moveMs});
        scope_.onPress(button(kind), [this, kind] { open(kind); });
    }
    scope_.onClick(panel_.child("close_btn"), [this] { close(); });
}

void ChoicePanel::showHint() {
    hint_.showAt(placeOf(Kind::Icing, level_) + hintOffset);
}

void ChoicePanel::withdraw() {
    // Clearing has to come first, since it would also end the slides started below.
    scope_.clear();
    markOpen({});
    for (const Kind kind : allKinds) scope_.tween(button(kind), {.x = buttonAwayX, .ms = moveMs});
    scope_.tween(panel_, panelAway);
}

void ChoicePanel::open(Kind kind) {
    if (slide_.active()) return;
    // An open panel slides out before its page changes, so the swap happens out of sight. Pressing
    // the button of the open kind does the same and brings its page back.
    if (open_) {
        slide_ = scope_.tween(panel_, panelOut, [this, kind] { slideIn(kind); });
    } else {
        slideIn(kind);
    }
    markOpen(kind);
}

void ChoicePanel::close() {
    if (slide_.active() || !open_) return;
    slide_ = scope_.tween(panel_, panelOut);
    scope_.stage().input().uncover(panel_, slide_);
    markOpen({});
}

void ChoicePanel::slideIn(Kind kind) {
    // The page is chosen first because `clips_mc` is looked up on the page now showing.
    panel_.gotoAndStop(numberOf(kind));
    panel_.clip("clips_mc").gotoAndStop(level_.clipCnt);
    // Designs answer only once the panel has arrived.
    slide_ = scope_.tween(panel_, panelIn, [this, kind] { armDesigns(kind); });
}

void ChoicePanel::armDesigns(Kind kind) {
    const engine::Node& page = panel_.child("clips_mc");
    for (int design = 1; design <= level_.itemDisplay; ++design) {
        scope_.onPress(page.child(engine::numbered(namesOf(kind).itemName, design)),
                       [this, kind, design] { chosen_(kind, design); });
    }
}

// An empty `kind` equals none of them, so every halo goes out.
void ChoicePanel::markOpen(std::optional<Kind> kind) {
    open_ = kind;
    hint_.hide();
    for (const Kind each : allKinds) button(each).child("halo").setVisible(each == kind);
}

}  // namespace party
