/*
 * Keeps the two system dialogs in one clip that is made on first need and discarded on close.
 * Device signals arrive through `scope_`, which lasts as long as this object, while the dialog's
 * own buttons belong to `whileOpen_`, which `close()` empties. Both paths go through `show()`, so
 * one dialog replaces the other.
 */
#include "shell/leave_ui.h"

namespace shell {

LeaveUi::LeaveUi(play::Services& services) : services_(services), scope_(services.stage), whileOpen_(scope_) {
    device::Device& device = services.device;
    scope_.listen(device.keyPressed, [this](device::KeyEvent& event) { checkKeypress(event); });
    scope_.listen(device.deactivated, [this] { onDeactivate(); });
    scope_.listen(device.exiting, [this] { services_.sound.activateSound(false); });
}

void LeaveUi::checkKeypress(const device::KeyEvent& event) {
    switch (event.key) {
        case device::Key::Back:
        case device::Key::Menu: return displayLeaveUi();
        case device::Key::Search: return;
        case device::Key::Other: return services_.sound.activateSound(false);
    }
}

// The interstitial flag excuses a single trip: it is cleared whatever the outcome, so the next
// deactivation mutes and asks again unless the preloader is active.
void LeaveUi::onDeactivate() {
    play::Ads& ads = services_.ads;
    if (!ads.preloaderActive && !ads.chartBoostInterstitial) {
        services_.sound.activateSound(false);
        displayResumeUi();
    }
    ads.chartBoostInterstitial = false;
}

void LeaveUi::displayLeaveUi() {
    dispatched.emit(EVENT_LEAVE_OPEN);
    engine::Node& box = show("leave_ui");
    whileOpen_.onPress(box.child("leaveui_yes"), [this] { services_.device.quit(); });
    whileOpen_.onPress(box.child("leaveui_no"), [this] { close(); });
}

void LeaveUi::displayResumeUi() {
    dispatched.emit(EVENT_RESUME_OPEN);
    whileOpen_.onClick(show("resume_ui"), [this] { resumeCallBack(); });
}

// Listeners are told before the clip goes, so `resumeOn()` is still true while they run.
void LeaveUi::resumeCallBack() {
    dispatched.emit(EVENT_RESUME_CLOSE);
    close();
    services_.sound.activateSound(true);
}

// Reuses an open clip, and raises it again in case something was added above it since.
engine::Node& LeaveUi::show(std::string_view box) {
    if (!dialog_) open();
    dialog_->raise();
    for (const std::string_view name : {"leave_ui", "resume_ui"}) dialog_->child(name).setVisible(name == box);
    return dialog_->child(box);
}

void LeaveUi::open() {
    // 95 per cent of the stage, centred.
    constexpr engine::Point place{32, 19.5};
    dialog_ = services_.stage.root().addClip("shell/leave_ui#dialogs");
    dialog_->setName("leaveui");
    dialog_->moveTo(place);
    services_.ads.showDialogBanner(whileOpen_, dialog_->child("banner"));
}

void LeaveUi::close() {
    // The input must be uncovered while `dialog_` still points to the clip.
    services_.stage.input().uncover(*dialog_);
    whileOpen_.clear();
    dialog_.discard();
}

}  // namespace shell
