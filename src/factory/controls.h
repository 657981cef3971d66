#pragma once

#include "engine/clip.h"
#include "engine/scope.h"
#include "engine/signal.h"
#include "factory/savings.h"

namespace factory {

/// The four machines' buttons, and the tray in which their items are picked.
class Controls {
public:
    static constexpr double trayClosedX = 2266;

    Controls(engine::Scope& owner, engine::Node& factory, const Savings& savings, bool showPrices, double slideMs);

    /// Shows for a while that a press was recorded.
    void tick(Machine machine);
    /// Unlocks the open tray's items that are owned by now.
    void mirrorOwned(Machine machine);

    /// A machine's confirm button was pressed, with its current pick.
    engine::Signal<Machine, int> confirmed;
    engine::Signal<Machine, int> lockedItemTouched;

private:
    void wireButton(engine::Node& button, engine::Action pressed);
    void openTray(Machine machine);
    void armItems(Machine machine);
    void pick(Machine machine, int item);
    engine::Task closeTray();
    engine::Clip& itemButton(int item) const;

    engine::Scope scope_;
    /// The item buttons are made anew for each machine.
    engine::Scope items_;
    engine::Node& floor_;
    engine::Node& ticks_;
    engine::Node& blocker_;
    engine::Clip& tray_;
    const Savings& savings_;
    bool showPrices_;
    double slideMs_;
    Sundae picks_{{1, 1, 1, 1}};
};

}  // namespace factory
