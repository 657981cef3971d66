#pragma once

namespace serving {

inline constexpr int lastLevel = 25;

/// One day in the shop. Steps count hundredths of a bar's frame, so that they add up exactly.
struct Level {
    int number = 1;
    int cones = 1;
    int flavours = 1;
    /// The kinds of each extra that a customer may wish for.
    int sauces = 0;
    int nuts = 0;
    int fruits = 0;
    int trayHoles = 0;
    int target = 0;
    int spawnMs = 0;
    int patienceStep = 0;
    int timeStep = 9;
    /// The frames of the panels that come before play; 0 for no panel.
    int newItemFrame = 0;
    int instructionFrame = 0;
};

/// Level 1 to `lastLevel`. The bought `slowdown` is taken off the time step of every level but the first.
Level makeLevel(int number, int slowdown = 0);

/// The frame that a bar shows after `hundredths` of progress.
int barFrame(int hundredths);

}  // namespace serving
