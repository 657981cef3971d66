#pragma once

#include <string>

#include "factory/items.h"
#include "support/player.h"

namespace factory {

/// Plays the factory at a human pace, knowing only what the screen shows.
class Worker : public support::Player {
public:
    /// `store` is the factory store's JSON at the start; empty for a new player.
    explicit Worker(const std::string& store = {}, support::Setup setup = {});

    /// From the start or the title to the game page, with the help panel open.
    void enter(const char* modeButton = "t1");
    void closeHelp();
    void start(const char* modeButton = "t1");

    Sundae read(const std::string& picture) const;
    void openTray(Machine machine);
    void pick(Machine machine, int item);
    void confirm(Machine machine);
    /// Sets the machines that differ, and confirms each.
    void make(const Sundae& sundae);
    /// Fills orders until the time is up. Returns the seconds that were left when the score reached the target,
    /// or -1 when it never did.
    int workLevel();
    /// The text of the next verdict.
    std::string awaitVerdict();

private:
    bool timeIsUp() const;
    /// Whether a customer before the last glows: a press for the sixth card would only show the wait sign.
    bool mayConfirm() const;
    bool targetReached() const;
    /// Waits as a player would; false when the time is up by then.
    bool pause(double ms);
    /// Taps as a person can, and no faster.
    void touch(const std::string& path);

    double lastTouchMs_ = -1e9;
};

}  // namespace factory
