/*
 * Runs one attempt at a level from clock to verdict. The constructor only sets up the display; the
 * first `proceed` starts the shift and, in timed mode, the countdown. Points from the shift go
 * into `score_`, and each second lowers `secondsLeft_`. At zero the shift is destroyed, the score
 * is compared with the target, and a result panel slides in.
 */
#include "factory/ice_factory.h"

#include "engine/text_field.h"
#include "factory/levels.h"

namespace factory {
namespace {

constexpr engine::Point pointsPlace{76, 500};

constexpr double freeHelpX = 621;
constexpr double freeMoreGamesX = 709;

constexpr double statusAwayX = -660;

}  // namespace

// Members are initialised in the order of their declaration, so `savings_` must stay ahead of
// `level_`, and `level_` ahead of `secondsLeft_`.
IceFactory::IceFactory(engine::Scope& owner, play::Services& services, engine::Node& page, Visit& visit)
    : scope_(owner),
      services_(services),
      page_(page),
      view_(page.child("cont_mc").addClip("factory/game#iceFactory1")),
      visit_(visit),
      savings_(services.device.stores()),
      results_(scope_, services, page, visit),
      level_(savings_.level()),
      secondsLeft_(secondsFor(level_)) {
    arrangeHud();
    mirrorHud();
    services_.ads.wireMoreGames(scope_, view_.child("more_btn"), engine::Pointer::Click);
    scope_.onCall(page_.child("cont1_mc"), "risen", [](engine::Clip& points) { points.remove(); });
}

void IceFactory::proceed() {
    // At zero the run is over. A countdown begun again here would go to -1 and miss the end test
    // in `countDown`.
    if (secondsLeft_ == 0) return;
    if (!shift_) startShift();
    if (visit_.mode == Mode::Timed && !countdown_.active())
        countdown_ = scope_.every(engine::secondMs, [this] { countDown(); });
}

void IceFactory::arrangeHud() {
    const bool timed = visit_.mode == Mode::Timed;
    for (const auto* name : {"tim_mc", "time_txt", "scm_mc", "score_txt", "tars_mc", "targets_txt"}) {
        view_.child(name).setVisible(timed);
    }
    view_.child("arcade_btn").setVisible(!timed);
    if (!timed) {
        page_.child("help_bt").setX(freeHelpX);
        view_.child("more_btn").setX(freeMoreGamesX);
    }
}

void IceFactory::mirrorHud() {
    view_.field("time_txt").setText(std::to_string(secondsLeft_));
    view_.field("score_txt").setText(std::to_string(score_) + "/" + std::to_string(targetFor(level_)));
    view_.field("targets_txt").setText(std::to_string(savings_.cash()));
}

void IceFactory::wireExits() {
    scope_.onPress(view_.child("menu1_btn"), [this] { services_.pages.goTo("refreshPage"); });
    scope_.onPress(view_.child("arcade_btn"), [this] {
        // The mode goes into the shared visit before the page change, so that a run built on it
        // afterwards is a timed one.
        visit_.mode = Mode::Timed;
        services_.pages.goTo("refresh");
    });
}

void IceFactory::startShift() {
    wireExits();
    shift_.emplace(scope_, services_, view_, savings_, visit_.mode);
    scope_.listen(shift_->bought, [this] { mirrorHud(); });
    if (visit_.mode == Mode::Timed) scope_.listen(shift_->served, [this](int points) { score(points); });
}

void IceFactory::score(int points) {
    score_ += points;
    mirrorHud();
    engine::Clip& popUp = page_.child("cont1_mc").addClip("factory/game#scrani");
    popUp.moveTo(pointsPlace);
    popUp.field("_mc._txt").setText(std::to_string(points));
}

void IceFactory::countDown() {
    // `endLevel` comes first so that the HUD then shows the cash with a passed level's score in
    // it.
    if (--secondsLeft_ == 0) endLevel();
    mirrorHud();
}

void IceFactory::endLevel() {
    countdown_.cancel();
    shift_.reset();
    view_.child("stopAction_mc").show();
    view_.child("cont5_mc").hide();
    view_.child("c_mc").hide();
    // Reaching the target exactly is enough: level 3 asks for 120, so 119 fails and 120 passes. A
    // failed score is not added to the cash.
    if (score_ < targetFor(level_)) return results_.showFailed([this] { resetFloor(); });
    // This raises the stored level but not `level_`, so the panel still gets the level just
    // played.
    savings_.passLevel(score_);
    results_.showPassed(level_, savings_.cash(), [this] { resetFloor(); });
}

void IceFactory::resetFloor() {
    view_.child("bgClip1").remove();
    engine::Clip& floor = view_.addClip("factory/floor#floor");
    floor.setName("bgClip1");
    view_.insert(floor, 0);
    view_.child("ipanel_mc").setY(QueueView::cardsClosedY);
    view_.child("ipanel1_mc").setX(statusAwayX);
    view_.child("panel_mc").setX(Controls::trayClosedX);
}

}  // namespace factory
