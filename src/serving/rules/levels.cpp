/*
 * Holds the table of days, makes a level from it, and converts the progress of a bar to a frame.
 * Progress is summed in whole hundredths and rounded by barFrame only when a frame is needed, so
 * rounding errors do not build up over the many small steps.
 */
#include "serving/rules/levels.h"

#include <algorithm>
#include <array>

namespace serving {
namespace {

// clang-format off
constexpr std::array<Level, lastLevel> levels{{
    // day  cones  flavours  sauces  nuts  fruits  holes  target  spawnMs  patience  time  new item  instruction
    {   1,     1,        1,      0,    0,      0,     0,     25,    5500,       20,    9,        0,           1},
    {   2,     2,        2,      0,    0,      0,     0,     30,    6000,       20,    9,        2,           0},
    {   3,     2,        2,      1,    0,      0,     0,     35,    5000,       20,    9,       11,           2},
    {   4,     2,        2,      1,    0,      0,     0,     40,    4500,       20,    9,        0,           0},
    {   5,     2,        2,      1,    1,      1,     2,     30,    6000,       10,    9,        3,           4},
    {   6,     2,        2,      1,    1,      1,     2,     35,    5000,       10,    9,        0,           0},
    {   7,     2,        2,      1,    1,      1,     3,     40,    4500,       10,    9,        0,           0},
    {   8,     3,        2,      2,    2,      1,     3,     30,    4000,       10,    9,        4,           0},
    {   9,     3,        2,      2,    2,      1,     3,     40,    3000,        7,    9,        0,           0},
    {  10,     3,        2,      2,    2,      1,     3,     50,    3000,        7,    9,        0,           0},
    {  11,     3,        3,      2,    3,      1,     3,     30,    4000,        8,    9,        5,           0},
    {  12,     3,        3,      2,    3,      1,     3,     40,    3000,        7,    9,        0,           0},
    {  13,     3,        3,      2,    3,      1,     3,     50,    3000,        6,    9,        0,           0},
    {  14,     3,        3,      2,    4,      2,     3,     30,    4000,        7,    9,        6,           0},
    {  15,     3,        3,      2,    4,      2,     4,     40,    4500,        7,    9,        0,           0},
    {  16,     3,        3,      2,    4,      2,     4,     50,    3000,        6,    9,        0,           0},
    {  17,     4,        3,      3,    5,      2,     4,     30,    4000,        7,    9,        7,           0},
    {  18,     4,        3,      3,    5,      2,     4,     40,    4500,        7,    9,        0,           0},
    {  19,     4,        3,      3,    5,      2,     4,     60,    3000,        6,    9,        0,           0},
    {  20,     4,        4,      3,    6,      3,     4,     40,    4000,        7,    9,        8,           0},
    {  21,     4,        4,      3,    6,      3,     4,     70,    4500,        6,    9,        0,           0},
    {  22,     5,        5,      3,    7,      3,     4,     40,    4000,        7,    9,        9,           0},
    {  23,     5,        5,      3,    7,      3,     4,     70,    4500,        6,    9,        0,           0},
    {  24,     6,        6,      3,    8,      4,     4,     40,    4000,        7,    9,       10,           0},
    {  25,     6,        6,      3,    8,      4,     4,     80,    4500,        6,    8,        0,           0},
}};
// clang-format on

}  // namespace

Level makeLevel(int number, int slowdown) {
    // The row is copied, so the slowdown changes this level alone and not the table. Row 0 holds
    // level 1; a number outside 1 to 25 makes at() throw std::out_of_range.
    Level level = levels.at(number - 1);
    // A smaller step means a longer day. In level 2 a slowdown of 4 turns the step of 9 into 5.
    // The largest slowdown that a purchase gives is 5, which still leaves 3 of the last level's 8;
    // a slowdown as large as the step would stop the bar.
    if (number > 1) level.timeStep -= slowdown;
    return level;
}

int barFrame(int hundredths) {
    // Adding 50 before the whole-number division rounds to the nearest frame: 149 gives 1 and 150
    // gives 2. Frames start at 1, so progress below 50, which would give 0, is raised to 1. The
    // rounding holds for progress of zero or more.
    return std::max(1, (hundredths + 50) / 100);
}

}  // namespace serving
