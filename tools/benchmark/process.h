#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace benchmark {

/// A line of /proc/PID/status in MiB: "VmRSS" is the resident memory, "VmHWM" its peak.
double memoryOf(pid_t process, const std::string& field);
/// The processor time that a process has used.
double busyMs(pid_t process);
double realMs();

/// A screen of the game to be watched while it is left alone.
struct Stop {
    std::string name;
    /// Where to click, on the stage, to come here from the screen before; none for the screen that the game starts on.
    std::optional<engine::Point> click;
    /// From the click, or from the first picture, until the watching starts.
    double settleMs = 4000;
    double watchMs = 10000;
};

struct StopFigures {
    std::string name;
    /// Of one core.
    double busyShare = 0;
    double residentMiB = 0;
};

struct WindowFigures {
    double firstPictureMs = 0;
    double peakMiB = 0;
    std::vector<StopFigures> stops;
};

/// Starts the real game on the X display, which must be bare and black and as large as the stage, and watches it
/// from outside while it goes from stop to stop.
WindowFigures watchWindow(const std::string& program, const std::vector<Stop>& stops);

}  // namespace benchmark
