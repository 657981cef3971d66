#pragma once

#include <string_view>

#include "recipes/cook.h"

namespace recipes {

/// Plays a step that has just been made to its goal, by real input and reading only the screen. The play of a
/// recipe's last step ends with the press on Again.
using Play = void (*)(Cook&);

/// By the name of the game piece; throws when there is none.
Play playOf(std::string_view piece);

void playShop(Cook& cook);

void playBowl(Cook& cook);

void playBouncingTray(Cook& cook);
void playScoopFill(Cook& cook);
/// Drops what is in hand where the hint hand points, onto the one of the places `box.c1` to `box.c6` whose `hit`
/// holds the fingertip, and gives its number. Throws unless that place takes it: its fill begins.
int dropInBoxAtHand(Cook& cook, std::string_view item);
void playHoldFill(Cook& cook);
void playTrayOven(Cook& cook);
void playPanOven(Cook& cook);

void playScoopAndPipe(Cook& cook);
void playRub(Cook& cook);
void playRepeatDrop(Cook& cook);
void playTransfer(Cook& cook);
void playDropAndTap(Cook& cook);
void playChop(Cook& cook);
void playGarnish(Cook& cook);
void playPressAndCut(Cook& cook);
/// The first half of a pass of `playScoopAndPipe`, which leaves the full bag in hand.
void fillPipingBag(Cook& cook);

void playCreamMachine(Cook& cook);
void playTopping(Cook& cook);
void playDispenser(Cook& cook);
void playDecorate(Cook& cook);
void playTrain(Cook& cook);

}  // namespace recipes
