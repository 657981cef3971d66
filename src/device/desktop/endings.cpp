#include "device/desktop/endings.h"

#include <X11/Xlib.h>

#include <csignal>
#include <cstdlib>

#include "engine/log.h"

namespace device {
namespace {

volatile std::sig_atomic_t hangUps = 0;
struct sigaction formerHangUp;
XIOErrorHandler formerLoss = nullptr;
/// What a lost display saves. Xlib's handler takes no argument of ours.
DesktopDevice* saving = nullptr;

void hearHangUp(int /*signal*/) {
    hangUps = 1;
}

/// Xlib ends the process when this returns, and the display can be asked nothing more.
int loseDisplay(Display* /*display*/) {
    engine::debugLine("The display has gone away; the game saves and ends.");
    if (saving) saving->exit();
    std::_Exit(0);
}

}  // namespace

Endings::Endings(DesktopDevice& device) {
    saving = &device;
    hangUps = 0;
    struct sigaction action {};
    action.sa_handler = hearHangUp;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &action, &formerHangUp);
    // Started by nohup, the game goes on after the terminal closes.
    if (formerHangUp.sa_handler == SIG_IGN) sigaction(SIGHUP, &formerHangUp, nullptr);
    formerLoss = XSetIOErrorHandler(loseDisplay);
}

Endings::~Endings() {
    XSetIOErrorHandler(formerLoss);
    sigaction(SIGHUP, &formerHangUp, nullptr);
    saving = nullptr;
}

bool hungUp() {
    return hangUps != 0;
}

}  // namespace device
