#pragma once

#include "engine/clip.h"
#include "engine/scope.h"
#include "play/services.h"

namespace shell {

/// The two dialogs that lie above the whole game: the back and menu keys ask whether to leave, and a trip to the
/// background takes the sound away until the player taps the resume dialog.
class LeaveUi {
public:
    explicit LeaveUi(play::Services& services);

    /// Whether the resume dialog is up.
    bool resumeOn() const { return dialog_ && dialog_->child("resume_ui").visible(); }

private:
    void checkKeypress(const device::KeyEvent& event);
    void onDeactivate();
    void displayLeaveUi();
    void displayResumeUi();
    engine::Node& show(std::string_view box);
    void open();
    void close();

    play::Services& services_;
    engine::Handle<engine::Clip> dialog_;
    engine::Scope scope_;
    engine::Scope whileOpen_;
};

}  // namespace shell
