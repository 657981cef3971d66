/*
 * Switches the instruction card and the three step buttons around a recipe step, with the
 * gesture's numeric value serving as the card's frame number.
 */
#include "shell/step_controls.h"

namespace shell {

void InstructionOverlay::show(recipes::Overlay gesture, bool replay) {
    view_.show();
    view_.gotoAndStop(static_cast<int>(gesture));
    if (replay) view_.clip("pl").gotoAndPlay(2);
}

void InstructionOverlay::reset() {
    hide();
    view_.gotoAndStop(1);
}

StepButtons::StepButtons(const engine::Node& page, const std::string& suffix)
    : back(page.child("back" + suffix)), menu(page.child("menu" + suffix)), skip(page.child("skip" + suffix)) {}

void StepButtons::showBackAndSkip(int number, int lastStep) {
    // In a dish of 5 steps, step 1 shows only skip and step 5 only back; a single step shows
    // neither.
    back.setVisible(number > 1);
    skip.setVisible(number < lastStep);
}

void StepButtons::show(int number, int lastStep) {
    showBackAndSkip(number, lastStep);
    menu.show();
}

void StepButtons::hide() {
    for (engine::Node* button : {&back, &menu, &skip}) button->hide();
}

}  // namespace shell
