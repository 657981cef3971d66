/*
 * Leads the player from the day panel to the start of play, each panel's button opening the next
 * step. On the first day the instructions follow directly; on later days an ad occasion and the
 * new item come between. A panel whose frame is 0 for the level is passed over. The chain ends in
 * `exits_.play`, unless the day panel is left through `exits_.buyTime`.
 */
#include "serving/panels/briefing.h"

#include "serving/motion.h"

namespace serving {
namespace {

constexpr double panelDelayMs = 1000;
constexpr engine::Tween makeWayForShop{.to = slideDown.to, .ms = 500};

constexpr engine::Point newItemShown{615.8, 351.2};
constexpr engine::Point newItemParked{1421.8, 1408.35};
constexpr engine::Transition newItemWipe = wipeIn(3000, engine::Anchor::Left);

constexpr engine::Point instructionsShown{635.4, 413.75};
constexpr engine::Point instructionsParked{-1261.9, -843.6};
constexpr engine::Transition instructionsWipe = wipeIn(2000, engine::Anchor::Bottom);
constexpr int instructionsParkedFrame = 5;
constexpr int firstLessonFrame = 3;

}  // namespace

Briefing::Briefing(const Shop& shop, engine::Scope& parent, Exits exits)
    : shop_(shop),
      scope_(parent),
      dayButtons_(scope_),
      exits_(std::move(exits)),
      dayPanel_(shop.view.child("daypanel")) {}

void Briefing::show() {
    const bool firstDay = shop_.level.number == 1;
    shop_.showNumber("daypanel.leveldat", shop_.level.number);
    shop_.showNumber("daypanel.goals", shop_.level.target);
    // The first day shows 0, whatever the career holds.
    shop_.showNumber("daypanel.tots", firstDay ? 0 : shop_.career.coins);
    scope_.tween(dayPanel_, slideIn);

    shop_.services.ads.wireMoreGames(dayButtons_, dayPanel_.child("more_btn"), engine::Pointer::Click);
    dayButtons_.onPress(dayPanel_.child("play_bt"), [this] { leaveDayPanel(); });
    // On the first day the button for buying time gets no handler, as all the rest is for later
    // days.
    if (firstDay) return;
    dayPanel_.clip("play_bt").gotoAndStop(2);
    engine::Node& buyTime = dayPanel_.child("bytim");
    buyTime.setAlpha(1);
    buyTime.setButton(true);
    dayButtons_.onPress(buyTime, [this] { leaveForTimeShop(); });
}

void Briefing::leaveDayPanel() {
    // Closed before the slide starts, so that a second press on the moving panel can't start the
    // chain twice.
    dayButtons_.close();
    if (shop_.level.number == 1) {
        scope_.stage().input().uncover(dayPanel_, scope_.tween(dayPanel_, slideDown));
        return showInstructions();
    }
    // The next steps wait for the end of this slide, while on the first day the instructions are
    // set going as it starts. The mute button is out of sight during the ad occasion and returns
    // before the new item.
    scope_.stage().input().uncover(dayPanel_, scope_.tween(dayPanel_, slideDown, [this] {
        shop_.muteButton.setAlpha(0);
        shop_.passAdOccasion(scope_, [this] {
            shop_.muteButton.setAlpha(1);
            showNewItem();
        });
    }));
}

void Briefing::leaveForTimeShop() {
    scope_.stage().input().uncover(dayPanel_, scope_.tween(dayPanel_, makeWayForShop));
    dayButtons_.close();
    exits_.buyTime();
}

void Briefing::showNewItem() {
    if (shop_.level.newItemFrame == 0) return showInstructions();
    engine::Clip& panel = shop_.view.clip("newitempanel");
    panel.gotoAndStop(shop_.level.newItemFrame);
    scope_.after(panelDelayMs, [this, &panel] {
        panel.moveTo(newItemShown);
        scope_.transition(panel, newItemWipe);
    });
    // Wired at once, though the panel is moved into place only after the delay.
    scope_.onTap(panel.child("play_bt"), [this, &panel] {
        scope_.stage().input().uncover(panel);
        panel.moveTo(newItemParked);
        showInstructions();
    });
}

void Briefing::showInstructions() {
    if (shop_.level.instructionFrame == 0) return exits_.play();
    engine::Clip& panel = shop_.view.clip("ins_mc");
    scope_.after(panelDelayMs, [this, &panel] {
        panel.moveTo(instructionsShown);
        panel.gotoAndStop(shop_.level.instructionFrame);
        // The clip is looked for only after the level's frame is set, and a panel without it is
        // shown as it stands.
        if (panel.find("ty1")) panel.clip("ty1").gotoAndPlay(firstLessonFrame);
        scope_.transition(panel, instructionsWipe);
    });
    scope_.onTap(panel.child("inclose"), [this, &panel] {
        scope_.stage().input().uncover(panel);
        panel.moveTo(instructionsParked);
        panel.gotoAndStop(instructionsParkedFrame);
        exits_.play();
    });
}

}  // namespace serving
