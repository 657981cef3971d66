#pragma once

#include "device/desktop/desktop_device.h"

namespace device {

/// While it lives, the ways in which the system ends the game still save. A hang-up (a closed terminal, a logout)
/// ends the loop as SIGTERM and SIGINT do, unless the game was started to ignore it. A display that goes away takes
/// the window with it, and Xlib ends the process once told: the stores are saved first, and the status is 0.
class Endings {
public:
    explicit Endings(DesktopDevice& device);
    ~Endings();
    Endings(const Endings&) = delete;
    Endings& operator=(const Endings&) = delete;
};

/// Whether a hang-up has come since the endings were set up.
bool hungUp();

}  // namespace device
