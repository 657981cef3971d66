#pragma once

#include "support/player.h"

namespace table {

/// The setup of a device without ads, on which back and skip act at once.
support::Setup withoutAds();

/// Cooks the cook recipe by pointer and sensors. Wherever the hint hand leads, it follows the hand.
class Chef : public support::Player {
public:
    /// Opens the recipe, and skips until that step is shown.
    explicit Chef(int step = 1, support::Setup setup = withoutAds());

    /// From the recipe select.
    void pickRecipe();
    /// The number of the step that is shown; 0 on other pages.
    int step() const;
    void waitForStep(int number);
    /// Plays the step that is shown up to its goal; the last one up to its end screen.
    void playStep();

    /// Waits for the hint hand, and gives where its fingertip points.
    engine::Point hinted();
    engine::Point fingertip() const { return node("hand_mc").toStage({-6, 40}); }
    /// Picks up what the hand points at, and drops it where the hand points then.
    void carryAsHinted();
    /// Moves what is in hand to where the hand points, and lets it go there.
    void dropAsHinted();
    void hold(int frames);
    /// Moves the carried egg over the mixer at that speed a frame.
    void flick(engine::Point speed);
    void buy(int product);
    /// Sets the carried thing down on something, once it can be seen again.
    void put(std::string_view carried, std::string_view target);

private:
    void waitToSee(std::string_view path);
    void pourHinted();
    void shop();
    void cutButter();
    void crackEggs();
    void mix();
    void fry();
    void chop();
    void placeCups();
    void fillCups();
    void bake();
    void coolAndFill();
    void dress(std::string_view item);
    void feast();
};

}  // namespace table
