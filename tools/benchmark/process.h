#pragma once

#include <sys/types.h>

#include <string>

namespace benchmark {

/// A line of /proc/PID/status in MiB: "VmRSS" is the resident memory, "VmHWM" its peak.
double memoryOf(pid_t process, const std::string& field);
/// The processor time that a process has used.
double busyMs(pid_t process);
double realMs();

struct WindowFigures {
    double firstPictureMs = 0;
    double peakMiB = 0;
    /// Of one core, on the title.
    double stillShare = 0;
};

/// Starts the real game on the X display, which must be bare and black, and watches it from outside.
WindowFigures watchWindow(const std::string& program);

}  // namespace benchmark
