#pragma once

#include "serving/floor/floor.h"
#include "serving/panels/briefing.h"
#include "serving/panels/help_panel.h"
#include "serving/panels/time_shop.h"
#include "serving/shop.h"

namespace serving {

/// One start of one level, from its day panel to whichever way it ends. Every end leaves the page.
class ServingGame {
public:
    static constexpr auto pieceName = "level1";

    /// Adds its clip to `container`. It lives no longer than `parent`.
    ServingGame(play::Services& services, Career& career, engine::Scope& parent, engine::Node& container,
                engine::Node& muteButton);

private:
    void startPlay();
    void wireHudButton(std::string_view name, void (ServingGame::*action)());
    void passTime();

    void pause();
    void resume();
    void showHelp();
    void openTimeShop(engine::Action declined);
    void buyTimeBeforePlay();
    void buyTimeDuringPlay();
    void confirmTime();

    void win();
    void fail();
    void reset();
    void restart() const;
    void leaveByMenu();

    Shop shop_;
    engine::Scope scope_;
    Floor floor_;
    Briefing briefing_;
    TimeShop timeShop_;
    HelpPanel help_;
    engine::Task timeBar_;
    engine::Task resetButton_;
    /// Hundredths of a frame of the time bar.
    int elapsed_ = 0;
};

}  // namespace serving
