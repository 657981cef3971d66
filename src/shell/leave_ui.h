#pragma once

#include "engine/clip.h"
#include "engine/scope.h"
#include "play/services.h"

namespace shell {

/// The two dialogs that lie above the whole game: the back and menu keys ask whether to leave, and a trip to the
/// background takes the sound away until the player taps the resume dialog.
class LeaveUi {
public:
    static constexpr std::string_view EVENT_RESUME_OPEN = "LEAVEUI_RESUME_OPEN";
    static constexpr std::string_view EVENT_RESUME_CLOSE = "LEAVEUI_RESUME_CLOSE";
    static constexpr std::string_view EVENT_LEAVE_OPEN = "LEAVEUI_LEAVE_OPEN";
    /// Never dispatched: answering "no" changes nothing for the game.
    static constexpr std::string_view EVENT_LEAVE_CLOSE = "LEAVEUI_LEAVE_CLOSE";

    explicit LeaveUi(play::Services& services);

    /// Whether the resume dialog is up.
    bool resumeOn() const { return dialog_ && dialog_->child("resume_ui").visible(); }

    /// Gives the type of each event.
    engine::Signal<std::string_view> dispatched;

private:
    void checkKeypress(const device::KeyEvent& event);
    void onDeactivate();
    void displayLeaveUi();
    void displayResumeUi();
    void resumeCallBack();
    engine::Node& show(std::string_view box);
    void open();
    void close();

    play::Services& services_;
    engine::Handle<engine::Clip> dialog_;
    engine::Scope scope_;
    engine::Scope whileOpen_;
};

}  // namespace shell
