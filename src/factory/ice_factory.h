#pragma once

#include <optional>

#include "factory/result_panels.h"
#include "factory/savings.h"
#include "factory/shift.h"
#include "factory/visit.h"

namespace factory {

/// One run: an attempt at the stored level, or the free mode. It keeps the clock and the score around a `Shift`.
class IceFactory {
public:
    static constexpr auto pieceName = "iceFactory1";

    /// `page` is the game page, which holds the container and the result panels.
    IceFactory(engine::Scope& owner, play::Services& services, engine::Node& page, Visit& visit);

    /// Starts the run, or lets its countdown go on. Harmless while the countdown runs and once the run is over.
    void proceed();
    /// Holds the countdown; the line goes on.
    void holdClock() { countdown_.cancel(); }

private:
    void arrangeHud();
    void mirrorHud();
    void wireExits();
    void startShift();
    void score(int points);
    void countDown();
    void endLevel();
    void resetFloor();

    engine::Scope scope_;
    play::Services& services_;
    engine::Node& page_;
    engine::Clip& view_;
    Visit& visit_;
    Savings savings_;
    ResultPanels results_;
    int level_;
    int secondsLeft_;
    int score_ = 0;
    engine::Task countdown_;
    std::optional<Shift> shift_;
};

}  // namespace factory
