/*
 * Takes a dish through its steps in a cycle of load, finish and iris out. A step ends through
 * advanceAfter, when its goal is met, or through leaveFor, when back or skip is pressed. Both
 * clear visit_ and meet in advanceTo, which closes the container, removes the step and loads the
 * next one after a pause. Delays and transitions run on scope_, so clearing visit_ does not cancel
 * them.
 */
#include "shell/sequencer.h"

namespace shell {
namespace {

constexpr engine::Transition irisIn{.ms = 1000, .ease = engine::Ease::StrongIn, .from = engine::Anchor::Bottom};
constexpr double betweenStepsMs = 500;
constexpr int stepsWithMoreGames = 4;

struct ButtonRow {
    double y;
    double muteY;
};
constexpr ButtonRow bottomRow{.y = 708, .muteY = 724};
constexpr ButtonRow topRow{.y = 26, .muteY = 42};

}  // namespace

Sequencer::Sequencer(play::Services& services, engine::Scope& pageScope, engine::Clip& page,
                     const RecipePageRules& rules, recipes::Dish dish, recipes::Choices& choices)
    : services_(services),
      page_(page),
      rules_(rules),
      dish_(std::move(dish)),
      choices_(choices),
      backdrop_(page.child("backdrop")),
      container_(page.child("cont_mc")),
      overlay_(page),
      blocker_(page.child("stopAction_mc")),
      moreGames_(page.child("more_btn")),
      buttons_(page, std::string(rules.buttonSuffix)),
      scope_(pageScope),
      visit_(scope_) {
    services_.ads.wireMoreGames(scope_, moreGames_);
    scope_.after(rules_.firstStepMs, [this] { load(1); });
    scope_.onEnd([this] {
        if (step_) step_->leave();
    });
}

// number_ keeps the old step's number until load sets the next, so step_ is what tells whether a
// step is there.
std::string Sequencer::piece() const {
    return step_ ? engine::numbered(dish_.piecePrefix, number_) : "";
}

void Sequencer::load(int number) {
    number_ = number;
    blockInput(false);
    hideOverlay();
    placeButtons(number == 1 && dish_.opensWithButtonsOnTop);
    // In a dish of 10 steps the button is turned on for steps 7 to 10; with four steps or fewer,
    // for each of them.
    moreGames_.setVisible(number > lastStep() - stepsWithMoreGames);
    if (rules_.buttonsComeEarly) buttons_.showBackAndSkip(number, lastStep());
    if (number == lastStep()) buttons_.skip.hide();
    visit_.onPress(buttons_.back, [this] { leaveFor(number_ - 1); });
    visit_.onPress(buttons_.skip, [this] { leaveFor(number_ + 1); });
    visit_.onPress(buttons_.menu, [this] {
        services_.sound.stopSound();
        services_.pages.goTo("startPage");
    });

    container_.clearTransition();
    // Steps count from 1 and the vector from 0.
    step_ = dish_.steps[static_cast<std::size_t>(number - 1)](*this);
    // The first step appears without an iris, so it needs no backdrop behind it.
    if (number == 1) return backdrop_.hide();
    scope_.transition(step_->view(), irisIn, [this] {
        // A step that is left at once is closing already, and still needs the backdrop.
        if (container_.effect() == engine::Effect::None) backdrop_.hide();
    });
}

void Sequencer::placeButtons(bool onTop) {
    const ButtonRow& row = onTop ? topRow : bottomRow;
    for (engine::Node* button : {&buttons_.back, &buttons_.menu, &buttons_.skip}) button->setY(row.y);
    page_.child("mute_mc").setY(row.muteY);
}

void Sequencer::advanceAfter(double ms) {
    // The presses go first, so that back or skip cannot start a second change during the wait.
    visit_.clear();
    blockInput(true);
    scope_.after(ms, [this] { advanceTo(number_ + 1); });
}

void Sequencer::leaveFor(int number) {
    visit_.clear();
    step_->leave();
    services_.sound.stopSound();
    overlay_.reset();
    hideButtons();
    if (rules_.leavingBlocksInput) blockInput(true);
    advanceTo(number);
}

void Sequencer::advanceTo(int number) {
    backdrop_.show();
    scope_.transition(container_, {.out = true, .ms = rules_.irisOutMs, .ease = engine::Ease::Linear}, [this, number] {
        removeStep();
        if (number == rules_.interstitialBeforeStep) {
            services_.ads.playInterstitialScreen(scope_, page_.clip("screen_mc1"), play::Ads::Cadence::Always);
        }
        scope_.after(betweenStepsMs, [this, number] { load(number); });
    });
}

void Sequencer::removeStep() {
    // leaveFor has already left the step and advanceAfter has not, so a step must bear being left
    // twice.
    step_->leave();
    step_->view().remove();
    services_.stage.retire(std::move(step_));
}

}  // namespace shell
