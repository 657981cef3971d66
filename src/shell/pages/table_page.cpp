/*
 * Runs the table course one step at a time. `load()` swaps the step and wires the buttons; a
 * finished step moves on through `advanceAfter()`, a button through `turnTo()`. Whatever must die
 * with the step sits in `visit_`, and whatever must outlast it, such as the wait for an ad, sits
 * in `scope_`.
 */
#include "shell/pages/table_page.h"

#include "shell/recipe.h"

namespace shell {
namespace {

using recipes::table::course;
using recipes::table::Interlude;
using recipes::table::lastStep;

constexpr double betweenTableStepsMs = 700;
constexpr double adWaitMs = 3000;
constexpr double menuDelayMs = 100;
constexpr engine::Point mixerHintPlace{133.5, 161.9};
constexpr engine::Point mixerHintParked{-308.85, 84.85};

}  // namespace

TablePage::TablePage(Recipe& root) : Page(root, "recipes/table/page#page"), visit_(scope_) {
    load(1);
}

std::string TablePage::piece() const {
    return std::string(course(tableNum_).piece);
}

recipes::Choices& TablePage::choices() {
    return root_.state().choices;
}

// Only ever turns the flag off here: once no microphone is found, later calls return false without
// asking the device.
bool TablePage::microphoneUsable() {
    bool& available = root_.state().availPhone;
    available = available && services_.device.hasMicrophone();
    return available;
}

// From step 5 going forwards, an unplayable step 6 gives 7. It looks past one step only, so
// microphone steps must not be adjacent or stand at either end of the course.
int TablePage::neighbour(int direction) {
    const int number = tableNum_ + direction;
    const bool passedOver = course(number).needsMicrophone && !microphoneUsable();
    return passedOver ? number + direction : number;
}

void TablePage::load(int number) {
    visit_.clear();
    if (step_) {
        // After `turnTo()` this is the second `leave()` on the same step, so steps must tolerate
        // the repeat.
        step_->leave();
        services_.stage.retire(std::move(step_));
    }
    // Set before the step is made, because a step that calls `showButtons()` while being built
    // needs its own number.
    tableNum_ = number;
    step_ = course(number).make(*this);
    showButtons();
    view_.child("changing_mc").hide();

    if (number > 1) visit_.onPress(buttons_.back, [this] { turnTo(neighbour(-1)); });
    if (number < lastStep) visit_.onPress(buttons_.skip, [this] { turnTo(neighbour(1)); });
    visit_.onPress(buttons_.menu, [this] {
        leaveStep();
        scope_.after(menuDelayMs, [this] { root_.goTo("resetLevelPage"); });
    });
    visit_.listen(services_.device.keyPressed, [this](device::KeyEvent& key) {
        if (key.letter == 'M') services_.sound.toggleMute();
    });
}

void TablePage::advanceAfter(double ms) {
    visit_.after(ms, [this] {
        const Interlude interlude = course(tableNum_).interlude;
        if (interlude == Interlude::AdScreenCountedTwice) services_.ads.countOccasion();
        if (interlude != Interlude::None) playAdScreen();
        // The next step comes 700 ms after the first delay: `advanceAfter(1000)` loads it after
        // 1700 ms. Leaving the step cancels either wait.
        visit_.after(betweenTableStepsMs, [this] {
            // The finished shop stays beneath the later steps.
            tableNum_ == 1 ? step_->view().hide() : step_->view().remove();
            load(neighbour(1));
        });
    });
}

// Leaves the view on the stage for the caller. A step that simply finishes does not come through
// here, so its cone kinds carry over to the next one.
void TablePage::leaveStep() {
    visit_.clear();
    step_->leave();
    coneKinds_ = recipes::table::firstKinds;
    services_.sound.stopSound();
    overlay_.reset();
    showMixerHint(false);
}

void TablePage::turnTo(int number) {
    leaveStep();
    // Shows the buttons for the coming step, though they stay unwired until `load()`; presses
    // during the ad wait do nothing.
    buttons_.show(number, lastStep);
    services_.ads.countOccasion();
    const auto replaceStep = [this, number] {
        step_->view().remove();
        load(number);
    };
    if (!services_.ads.supported()) return replaceStep();
    view_.child("changing_mc").show();
    view_.clip("changing_mc").gotoAndPlay(2);
    playAdScreen();
    scope_.after(adWaitMs, replaceStep);
}

void TablePage::playAdScreen() {
    services_.ads.playInterstitialScreen(scope_, view_.clip("screen_mc"), play::Ads::Cadence::EveryFifth);
}

void TablePage::showMixerHint(bool shown) {
    engine::Node& hint = view_.child("mi_mc");
    hint.setVisible(shown);
    hint.moveTo(shown ? mixerHintPlace : mixerHintParked);
}

}  // namespace shell
