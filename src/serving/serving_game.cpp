/*
 * Drives one level: the briefing leads to startPlay, a task run each frame moves the time bar, and
 * the full bar ends in win or fail. Pausing, help and the time shop freeze the floor, and passTime
 * stands still with it. What must outlast the level, such as the coins, is kept in the career,
 * because winning, resetting or trying again leads to another page.
 */
#include "serving/serving_game.h"

#include <utility>

#include "serving/motion.h"
#include "serving/panels/loading_panel.h"

namespace serving {
namespace {

constexpr int closingFrame = 152;
constexpr double menuDelayMs = 100;
constexpr double pausedMuteAlpha = 0.5;

}  // namespace

// shop_ comes first because building it makes the career begin the level, and floor_ and the
// panels are handed shop_ and scope_. Members are built in the order of their declaration in the
// class, which must keep these two ahead.
ServingGame::ServingGame(play::Services& services, Career& career, engine::Scope& parent, engine::Node& container,
                         engine::Node& muteButton)
    : shop_{.services = services,
            .career = career,
            .view = container.addClip("serving/shop#level1"),
            .muteButton = muteButton},
      scope_(parent),
      floor_(shop_, scope_),
      briefing_(shop_, scope_, {.play = [this] { startPlay(); }, .buyTime = [this] { buyTimeBeforePlay(); }}),
      timeShop_(shop_, scope_),
      help_(shop_, scope_) {
    shop_.view.setName(pieceName);
    shop_.showNumber("level_txt", shop_.level.number);
    shop_.showNumber("traget_txt", shop_.level.target);
    shop_.showCoins();
    scope_.onTap(shop_.view.child("menu_btn"), [this] { leaveByMenu(); });
    // Reading the flag also clears it, so only the start right after Try again skips the briefing.
    if (std::exchange(career.retrying, false)) {
        startPlay();
    } else {
        briefing_.show();
    }
}

void ServingGame::startPlay() {
    timeBar_ = scope_.eachFrame([this] { passTime(); });
    floor_.open();
    wireHudButton("pause_mc", &ServingGame::pause);
    wireHudButton("help_bt", &ServingGame::showHelp);
    wireHudButton("by1_bt", &ServingGame::buyTimeDuringPlay);
    resetButton_ = scope_.onPress(shop_.view.child("reset_btn"), [this] { reset(); });
    shop_.services.ads.wireMoreGames(scope_, shop_.view.child("more_btn"), engine::Pointer::Click);
}

/// One interruption at a time, so that the end of one never thaws the level beneath another.
void ServingGame::wireHudButton(std::string_view name, void (ServingGame::*action)()) {
    scope_.onPress(shop_.view.child(name), [this, action] {
        if (!floor_.frozen()) (this->*action)();
    });
}

void ServingGame::passTime() {
    if (floor_.frozen()) return;
    // With a step of 9 the sum reaches 15156 on call 1684, which is frame 152 and ends the day; a
    // step of 5 needs 3030 calls.
    elapsed_ += shop_.level.timeStep;
    const int frame = barFrame(elapsed_);
    shop_.view.clip("timeload").gotoAndStop(frame);
    if (frame < closingFrame) return;
    if (shop_.targetReached()) {
        win();
    } else {
        fail();
    }
}

void ServingGame::pause() {
    shop_.muteButton.setAlpha(pausedMuteAlpha);
    shop_.services.sound.pause();
    floor_.setFrozen(true);
    shop_.view.child("pause_bg_mc").show();
    scope_.onTap(shop_.view.child("pause_bg_mc.play_mc"), [this] { resume(); });
}

void ServingGame::resume() {
    scope_.stage().input().uncover(shop_.view.child("pause_bg_mc"));
    shop_.muteButton.setAlpha(1);
    shop_.services.sound.resume();
    floor_.setFrozen(false);
    shop_.view.child("pause_bg_mc").hide();
}

void ServingGame::showHelp() {
    floor_.setFrozen(true);
    help_.open([this] { floor_.setFrozen(false); });
}

void ServingGame::openTimeShop(engine::Action declined) {
    // From the press on, not only once the offer shows: no other panel may open in between.
    floor_.setFrozen(true);
    timeShop_.open({.confirmed = [this] { confirmTime(); }, .declined = std::move(declined)});
}

void ServingGame::buyTimeBeforePlay() {
    // Play has not begun, so declining opens the page afresh instead of thawing the floor.
    openTimeShop([this] { restart(); });
}

void ServingGame::buyTimeDuringPlay() {
    openTimeShop([this] {
        // The coins are back in the total by now, so they are stored before play goes on.
        shop_.career.save();
        floor_.setFrozen(false);
    });
}

void ServingGame::confirmTime() {
    // Short of the target, the level starts again, and the career applies the purchase then.
    if (!shop_.targetReached()) return restart();
    if (shop_.level.number == lastLevel) return win();
    // The day is won and its coins are spent: a reset now could only take its score back.
    resetButton_.cancel();
    floor_.close();
    // With the units gone, a later refund cannot pay back coins that have been spent.
    shop_.career.purchase.clearUnits();
    shop_.career.save();
    showLoadingPanel(shop_, scope_, [this] { win(); });
}

void ServingGame::win() {
    if (shop_.level.number == lastLevel) {
        shop_.career.finish();
        shop_.services.pages.goTo("endpage");
    } else {
        shop_.career.advance();
        restart();
    }
}

void ServingGame::fail() {
    floor_.close();
    timeShop_.abandon();
    shop_.till.forfeit();
    // The day's earnings stay on the board beside the panel; the total shows what is left.
    shop_.showNumber("fn_txt", shop_.till.total());
    shop_.view.child("stop_mc").show();
    engine::Node& panel = shop_.view.child("levelfail");
    scope_.tween(panel, slideIn);
    scope_.onTap(panel.child("try_btn"), [this] {
        shop_.passAdOccasion(scope_, [this] {
            shop_.career.retrying = true;
            restart();
        });
    });
}

void ServingGame::reset() {
    // Both calls act on the career's coins: with 2 units bought and a score of 15, 40 go in and 15
    // come out.
    shop_.career.purchase.refund(shop_.career.coins);
    shop_.till.forfeit();
    restart();
}

void ServingGame::restart() const {
    shop_.services.pages.goTo("levelup");
}

void ServingGame::leaveByMenu() {
    // Stopped at once, so that the time bar cannot end the day during the short wait below.
    timeBar_.cancel();
    scope_.after(menuDelayMs, [this] {
        timeShop_.abandon();
        shop_.services.pages.goTo("resetLevelPage");
    });
}

}  // namespace serving
