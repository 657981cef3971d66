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

engine::Node& pageButton(engine::Clip& page, std::string name, const RecipePageRules& rules) {
    return page.child(name.append(rules.buttonSuffix));
}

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
      overlay_(page.clip("dis_screen")),
      blocker_(page.child("stopAction_mc")),
      moreGames_(page.child("more_btn")),
      back_(pageButton(page, "back", rules)),
      menu_(pageButton(page, "menu", rules)),
      skip_(pageButton(page, "skip", rules)),
      scope_(pageScope),
      buttons_(scope_) {
    services_.ads.wireMoreGames(scope_, moreGames_);
    scope_.after(rules_.firstStepMs, [this] { load(1); });
    scope_.onEnd([this] {
        if (step_) step_->leave();
    });
}

std::string Sequencer::piece() const {
    return step_ ? engine::numbered(dish_.piecePrefix, number_) : "";
}

void Sequencer::load(int number) {
    number_ = number;
    blockInput(false);
    hideOverlay();
    placeButtons(number == 1 && dish_.opensWithButtonsOnTop);
    moreGames_.setVisible(number > lastStep() - stepsWithMoreGames);
    if (rules_.buttonsComeEarly) showBackAndSkip();
    if (number == lastStep()) skip_.hide();
    buttons_.onPress(back_, [this] { leaveFor(number_ - 1); });
    buttons_.onPress(skip_, [this] { leaveFor(number_ + 1); });
    buttons_.onPress(menu_, [this] {
        services_.sound.stopSound();
        services_.pages.goTo("startPage");
    });

    container_.clearTransition();
    step_ = dish_.steps[static_cast<std::size_t>(number - 1)](*this);
    if (number == 1) return backdrop_.hide();
    scope_.transition(step_->view(), irisIn, [this] {
        // A step that is left at once is closing already, and still needs the backdrop.
        if (container_.effect() == engine::Effect::None) backdrop_.hide();
    });
}

void Sequencer::placeButtons(bool onTop) {
    const ButtonRow& row = onTop ? topRow : bottomRow;
    for (engine::Node* button : {&back_, &menu_, &skip_}) button->setY(row.y);
    page_.child("mute_mc").setY(row.muteY);
}

void Sequencer::showBackAndSkip() {
    back_.setVisible(number_ > 1);
    skip_.setVisible(number_ < lastStep());
}

void Sequencer::showButtons() {
    showBackAndSkip();
    menu_.show();
}

void Sequencer::hideButtons() {
    for (engine::Node* button : {&back_, &menu_, &skip_}) button->hide();
}

void Sequencer::showOverlay(recipes::Overlay gesture, bool replay) {
    overlay_.show();
    overlay_.gotoAndStop(static_cast<int>(gesture));
    if (replay) overlay_.clip("pl").gotoAndPlay(2);
}

void Sequencer::advanceAfter(double ms) {
    buttons_.clear();
    blockInput(true);
    scope_.after(ms, [this] { advanceTo(number_ + 1); });
}

void Sequencer::leaveFor(int number) {
    buttons_.clear();
    step_->leave();
    services_.sound.stopSound();
    hideOverlay();
    overlay_.gotoAndStop(1);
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
    step_->leave();
    step_->view().remove();
    services_.stage.retire(std::move(step_));
}

}  // namespace shell
