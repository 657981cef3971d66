#pragma once

#include <array>
#include <ostream>
#include <string>

#include "support/player.h"

namespace recipes {

/// A recipe as the player meets it.
struct Course {
    std::string_view button;
    std::string_view piecePrefix;
    int steps;
    std::string_view buttonSuffix = "ice";
};

inline constexpr Course cone1Course{"recipe1", "conenew1.level", 17};
inline constexpr Course cone2Course{"recipe2", "conenew2.level", 14};
inline constexpr Course cone3Course{"recipe3", "conenew3.level", 10};
inline constexpr Course cone4Course{"recipe4", "conenew4.level", 11};
inline constexpr Course brownieCourse{"icecream_bt", "Brownie.level", 9};
inline constexpr Course cupcakeCourse{"cubcake_bt", "Cupcake.level", 6, "cook"};
inline constexpr std::array allCourses{cone1Course, cone2Course,   cone3Course,
                                       cone4Course, brownieCourse, cupcakeCourse};

inline std::ostream& operator<<(std::ostream& out, const Course& course) {
    return out << course.piecePrefix.substr(0, course.piecePrefix.find('.'));
}

/// A player at a recipe.
class Cook : public support::Player {
public:
    /// Opens the recipe, unlocked unless `setup` brings its own progress, and skips ahead. Returns within a frame of
    /// the making of step `number`.
    explicit Cook(const Course& course, int number = 1, support::Setup setup = {});

    /// From the title.
    void open(const Course& course);
    const Course& course() const { return *course_; }
    /// The number of the step that is shown; 0 when there is none.
    int step() const;
    void waitForStep(int number);
    /// Waits until "back", "menu" or "skip" can be pressed, and presses it.
    void pressButton(std::string_view which);
    std::string button(std::string_view which) const;
    /// By back or skip.
    void goToStep(int number);
    /// Plays the current step to its goal, and waits for the next one if there is one.
    void playStep();

    /// Presses on `item` when it listens, and keeps the pointer down.
    void pickUp(std::string_view item);
    /// Moves what is in hand to `target`, and releases it there.
    void dropOn(std::string_view target) { dropAt(centreOf(target)); }
    void dropAt(engine::Point place);
    /// Waits until `path` is in reach and listens for a press, and taps it.
    void tapWhenArmed(std::string_view path);
    /// Whether `path` is shown and follows the pointer.
    bool holds(std::string_view path) const;
    void waitToHold(std::string_view path);
    /// Where the hint hand points: the tip of its drawing, which some scenes turn or move within the hand.
    engine::Point fingertip() const;
    /// The picture that the instruction overlay shows; 0 while it is hidden.
    int overlay() const { return sees("dis_screen") ? frame("dis_screen") : 0; }
    /// Waits until the iris begins to close, and gives the time that took.
    double msUntilAdvance();
    /// Whether the input blocker is up, as it is from a step's goal on.
    bool blocked() const { return sees("stopAction_mc"); }
    void waitForGoal();

private:
    const Course* course_ = nullptr;
};

}  // namespace recipes
