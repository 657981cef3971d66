/*
 * Leads the player from round to round in one of two ways, chosen by the visit. In level play each
 * round gets a new scene, and a win is recorded, celebrated and followed by the level-up sign,
 * which leads to another level or to the leaderboard; the last level leads to the end page. Free
 * play keeps one scene and only replaces the round in it. What belongs to a scene runs in
 * `sceneScope_`, which `reset` clears, while `scope_` lasts as long as the mode itself.
 */
#include "party/party_mode.h"

#include "engine/text_field.h"
#include "party/rules/times.h"

namespace party {
namespace {

constexpr double startMs = 10;
constexpr double restartMs = 100;
constexpr double admireMs = 1000;
constexpr double levelUpDelayMs = 3500;
constexpr double endButtonsDelayMs = 1500;
constexpr int adCadence = 3;

constexpr int idleFrame = 1;
constexpr int celebratingFrame = 2;
constexpr engine::Tween girlIn{.x = 404, .ms = 1000};
constexpr double girlAwayX = -415;
constexpr engine::Tween levelUpIn{.y = 300, .ms = 1000};
constexpr engine::Tween levelUpOut{.y = -720, .ms = 1000};
constexpr engine::Tween bannerIn{.x = 110, .ms = 1000};
constexpr engine::Tween bannerOut{.x = -1200, .ms = 1000};

}  // namespace

PartyMode::PartyMode(engine::Scope& owner, play::Services& services, engine::Node& page, Visit& visit)
    : services_(services),
      page_(page),
      visit_(visit),
      records_(services.device.stores()),
      scope_(owner),
      board_(scope_, page),
      sceneScope_(scope_) {
    scope_.onClick(page_.child("back_btn"), [this] { services_.pages.goTo("selectPage"); });
    scope_.onClick(page_.child("menu_btn"), [this] { services_.pages.goTo("resetParty"); });
    // Free play wires its buttons once, because its scene is not replaced between rounds.
    if (visit_.freePlay) {
        reset();
        wireFreePlay();
        playFree();
    } else {
        playLevel(visit_.level, startMs);
    }
}

void PartyMode::reset() {
    // The round holds references into the scene, so it goes first. Then the scope is cleared, so
    // that no waiting callback reaches the clips removed below.
    round_.reset();
    sceneScope_.clear();
    engine::Node& container = page_.child("cont_mc");
    container.removeChildren();
    scene_ = container.addClip("party/game#scene");
    services_.ads.showBanner(sceneScope_, scene_->child("kivlantorMc"));
}

void PartyMode::showPageButtons(bool shown) {
    for (const auto name : {"back_btn", "menu_btn"}) page_.child(name).setVisible(shown);
}

// The girl sets off only when the table has been cleared. `cheered` runs at the start of her walk,
// so delays begun in it include the 1000 ms she takes to come in.
void PartyMode::celebrate(engine::Action cheered) {
    scene_->clip("anim2_mc").gotoAndStop(celebratingFrame);
    round_->clearTable([this, cheered = std::move(cheered)] {
        engine::Clip& girl = scene_->clip("girl_mc");
        girl.gotoAndPlay("walk");
        sceneScope_.tween(girl, girlIn);
        services_.sound.playSound("fireworks");
        cheered();
    });
}

// Level play.

void PartyMode::playLevel(int level, double delayMs) {
    reset();
    showPageButtons(true);
    sceneScope_.after(delayMs, [this, level] {
        // `emplace` destroys the round before, if there is one, and then builds the new one in
        // place.
        round_.emplace(sceneScope_, services_.sound, *scene_, level,
                       [this, level](int seconds) { win(level, seconds); });
    });
}

void PartyMode::win(int level, int seconds) {
    // The record is stored before the texts are written, so a new best time already shows as the
    // best.
    records_.win(level, seconds);
    scene_->field("levelUp_mc.best_txt").setText(recordText(records_.bestTime(level)));
    scene_->field("levelUp_mc.current_txt").setText(clockText(seconds));
    showPageButtons(false);

    // Both ways out share one action. It captures the level by value, as it runs seconds later.
    const auto goOn = [this, level] { level == lastLevel ? services_.pages.goTo("endpage") : showLevelUp(); };
    // The finished cone is admired for 1000 ms, then the table is cleared, and 3500 ms after the
    // girl sets off play goes on.
    sceneScope_.after(admireMs, [this, goOn] { celebrate([this, goOn] { sceneScope_.after(levelUpDelayMs, goOn); }); });
}

void PartyMode::showLevelUp() {
    // The mute button is made transparent while the sign is up; both branches of `leaveLevelUp`
    // bring it back.
    page_.child("mute_mc").setAlpha(0);
    sceneScope_.tween(scene_->child("levelUp_mc"), levelUpIn,
                      [this] { sceneScope_.onTap(scene_->child("levelUp_mc.next_btn"), [this] { pressNext(); }); });
}

void PartyMode::pressNext() {
    services_.ads.preloaderActive = false;
    // The count is raised before it is passed, so the first press counts as 1. The level-up sign
    // is left only from the callback.
    services_.ads.showInterstitialAt(++visit_.nextPresses, adCadence, scope_, [this] { leaveLevelUp(); });
}

void PartyMode::leaveLevelUp() {
    // Play goes on at the highest level in the records, which need not be the one after the level
    // just won when an older level was replayed.
    if (visit_.playsOn) {
        page_.child("mute_mc").setAlpha(1);
        playLevel(records_.highestLevel(), restartMs);
        return;
    }
    sceneScope_.tween(scene_->child("levelUp_mc"), levelUpOut, [this] {
        page_.child("mute_mc").setAlpha(1);
        scene_->child("targetPanel_mc").hide();
        // The scene of the level just won stays until a pick calls `playLevel`, which replaces it.
        board_.open(records_, Leaderboard::Exit::PickOnly, [this](int level) { playLevel(level, restartMs); });
    });
}

// Free play.

void PartyMode::wireFreePlay() {
    sceneScope_.onClick(scene_->child("done_btn"), [this] { pressDone(); });
    sceneScope_.onClick(scene_->child("back_btn"), [this] { playFreeAgain(); });
    sceneScope_.onClick(scene_->child("exit_btn"), [this] { services_.pages.goTo("levelPage"); });
    services_.ads.wireMoreGames(sceneScope_, scene_->child("more_btn"), engine::Pointer::Click);
}

// Serves the first round and each later one. The buttons appear after the short delay, once the
// round exists, so Done cannot be pressed before there is a table to clear.
void PartyMode::playFree() {
    sceneScope_.after(startMs, [this] {
        round_.emplace(sceneScope_, services_.sound, *scene_, std::nullopt, nullptr);
        scene_->clip("anim2_mc").gotoAndStop(idleFrame);
        scene_->child("done_btn").show();
        showPageButtons(true);
    });
}

void PartyMode::pressDone() {
    showPageButtons(false);
    scene_->child("done_btn").hide();
    sceneScope_.tween(scene_->child("kivlantorMc"), bannerIn);
    // Every third press shows an advertisement: the 3rd, the 6th, the 9th and so on.
    if (++visit_.donePresses % adCadence == 0) services_.ads.showNetworkInterstitial(/*onlyIfCached=*/false);
    celebrate([this] { sceneScope_.after(endButtonsDelayMs, [this] { showEndButtons(true); }); });
}

// The scene is reused, so what the celebration moved has to be put back by hand: the end buttons,
// the banner and the girl. The new round takes care of the cone and the choices.
void PartyMode::playFreeAgain() {
    showEndButtons(false);
    sceneScope_.tween(scene_->child("kivlantorMc"), bannerOut);
    engine::Clip& girl = scene_->clip("girl_mc");
    girl.gotoAndStop(idleFrame);
    girl.setX(girlAwayX);
    playFree();
}

void PartyMode::showEndButtons(bool shown) {
    for (const auto name : {"exit_btn", "back_btn", "more_btn"}) scene_->child(name).setVisible(shown);
}

}  // namespace party
