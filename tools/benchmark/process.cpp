/*
 * Measures processes from outside, through /proc and the system clocks, and drives a real game
 * window over X. watchWindow starts the program, waits for its first lit pixel and then, for each
 * stop, clicks, lets the screen settle and sets the processor time used against the time watched.
 * It ends the program itself once the last figures are read.
 */
#include "process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "engine/owned.h"
#include "support/temp_folder.h"

// Last, for its macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace benchmark {
namespace {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::duration<double, std::milli>;

double readClock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

bool showsAnything(Display* display) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), 600, 400, 1, 1, AllPlanes, ZPixmap);
    // The mask keeps the three colour bytes, as the unused top byte of a pixel says nothing about
    // its colour.
    const bool lit = (XGetPixel(image, 0, 0) & 0xffffff) != 0;
    XDestroyImage(image);
    return lit;
}

/// As a mouse would, and then leaves the pointer in a corner, where it wakes nothing.
void click(Display* display, engine::Point point) {
    const auto x = static_cast<int>(point.x);
    const auto y = static_cast<int>(point.y);
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    // Xlib buffers requests, so without a flush the events would be sent together after the
    // pauses. The pauses give the game time to see the move, the press and the release one by one.
    XFlush(display);
    std::this_thread::sleep_for(100ms);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
    std::this_thread::sleep_for(100ms);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
    std::this_thread::sleep_for(100ms);
    XTestFakeMotionEvent(display, -1, 2, 2, CurrentTime);
    XFlush(display);
}

}  // namespace

double memoryOf(pid_t process, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        // The colon keeps a field from matching a longer name. The file counts in kB, and
        // std::stod skips the blanks and stops at the unit, so "VmRSS:  2048 kB" gives 2.
        if (line.starts_with(field + ':')) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw std::runtime_error("cannot read " + field);
}

double busyMs(pid_t process) {
    clockid_t clock{};
    // This clock adds up all threads of the process, so it can run faster than real time.
    clock_getcpuclockid(process, &clock);
    return readClock(clock);
}

double realMs() {
    return readClock(CLOCK_MONOTONIC);
}

WindowFigures watchWindow(const std::string& program, const std::vector<Stop>& stops) {
    const engine::Owned<Display, XCloseDisplay> display(XOpenDisplay(nullptr));
    if (!display) throw std::runtime_error("cannot open the display");
    // Declared before the start and destroyed after waitpid, so the folder lasts as long as the
    // game that writes to it.
    const support::TempFolder data;
    const char* arguments[] = {program.c_str(), "--data-dir", data.path().c_str(), nullptr};
    pid_t game = 0;
    const auto start = std::chrono::steady_clock::now();
    if (posix_spawn(&game, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
        throw std::runtime_error("cannot start " + program);
    }
    // Gives up after five seconds and goes on, in which case the first picture is given as about
    // 5000 ms.
    while (!showsAnything(display.get()) && std::chrono::steady_clock::now() < start + 5s)
        std::this_thread::sleep_for(2ms);

    WindowFigures figures{.firstPictureMs = Milliseconds(std::chrono::steady_clock::now() - start).count()};
    for (const Stop& stop : stops) {
        if (stop.click) click(display.get(), *stop.click);
        std::this_thread::sleep_for(Milliseconds(stop.settleMs));
        const double before = busyMs(game);
        std::this_thread::sleep_for(Milliseconds(stop.watchMs));
        // 500 ms of work in a watch of 10000 ms gives a share of 0.05.
        figures.stops.push_back({stop.name, (busyMs(game) - before) / stop.watchMs, memoryOf(game, "VmRSS")});
    }
    // Has to come before the kill, since an ended process no longer has memory lines in its
    // status.
    figures.peakMiB = memoryOf(game, "VmHWM");
    kill(game, SIGTERM);
    waitpid(game, nullptr, 0);
    return figures;
}

}  // namespace benchmark
