#pragma once

namespace factory {

inline constexpr int lastLevel = 50;

/// The length of the countdown, for a level from 1 to `lastLevel`.
int secondsFor(int level);

constexpr int targetFor(int level) {
    return 40 * level;
}

/// How long every move of the line and of the ingredient tray takes.
constexpr int moveMsFor(int level) {
    return 1000 - 10 * level;
}

}  // namespace factory
