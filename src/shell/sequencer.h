#pragma once

#include <memory>
#include <string>

#include "recipes/dish.h"
#include "shell/step_controls.h"

namespace shell {

/// How the recipe pages differ.
struct RecipePageRules {
    /// Ends the names of back, menu and skip.
    std::string_view buttonSuffix = "ice";
    double firstStepMs = 10;
    double irisOutMs = 1000;
    int interstitialBeforeStep = 7;
    /// Whether back and skip raise the input blocker, as a goal does.
    bool leavingBlocksInput = false;
    /// Whether back and skip appear with a step, before it is ready.
    bool buttonsComeEarly = false;
};

/// Plays the steps of a dish on a recipe page, one at a time, and answers back, skip and menu.
class Sequencer final : public recipes::StepHost {
public:
    Sequencer(play::Services& services, engine::Scope& pageScope, engine::Clip& page, const RecipePageRules& rules,
              recipes::Dish dish, recipes::Choices& choices);

    /// The name of the current step; empty between two steps.
    std::string piece() const;

    play::Services& services() override { return services_; }
    engine::Node& container() override { return container_; }
    recipes::Choices& choices() override { return choices_; }
    void showButtons() override { buttons_.show(number_, lastStep()); }
    void hideButtons() override { buttons_.hide(); }
    void hideMoreGames() override { moreGames_.hide(); }
    void showOverlay(recipes::Overlay gesture, bool replay) override { overlay_.show(gesture, replay); }
    void tintOverlay(engine::Color color) override { overlay_.tint(color); }
    void hideOverlay() override { overlay_.hide(); }
    void blockInput(bool blocked) override { blocker_.setVisible(blocked); }
    void advanceAfter(double ms) override;

private:
    int lastStep() const { return static_cast<int>(dish_.steps.size()); }
    void load(int number);
    void placeButtons(bool onTop);
    void leaveFor(int number);
    void advanceTo(int number);
    void removeStep();

    play::Services& services_;
    engine::Clip& page_;
    const RecipePageRules& rules_;
    const recipes::Dish dish_;
    recipes::Choices& choices_;
    engine::Node& backdrop_;
    engine::Node& container_;
    InstructionOverlay overlay_;
    engine::Node& blocker_;
    engine::Node& moreGames_;
    StepButtons buttons_;
    int number_ = 1;
    std::unique_ptr<recipes::Step> step_;
    engine::Scope scope_;
    /// Lives from the making of a step to its goal, or to the press that leaves it.
    engine::Scope visit_;
};

}  // namespace shell
