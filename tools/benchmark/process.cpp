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
    const bool lit = (XGetPixel(image, 0, 0) & 0xffffff) != 0;
    XDestroyImage(image);
    return lit;
}

}  // namespace

double memoryOf(pid_t process, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ':')) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw std::runtime_error("cannot read " + field);
}

double busyMs(pid_t process) {
    clockid_t clock{};
    clock_getcpuclockid(process, &clock);
    return readClock(clock);
}

double realMs() {
    return readClock(CLOCK_MONOTONIC);
}

WindowFigures watchWindow(const std::string& program) {
    const engine::Owned<Display, XCloseDisplay> display(XOpenDisplay(nullptr));
    if (!display) throw std::runtime_error("cannot open the display");
    const support::TempFolder data;
    const char* arguments[] = {program.c_str(), "--data-dir", data.path().c_str(), nullptr};
    pid_t game = 0;
    const auto start = std::chrono::steady_clock::now();
    if (posix_spawn(&game, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
        throw std::runtime_error("cannot start " + program);
    }
    while (!showsAnything(display.get()) && std::chrono::steady_clock::now() < start + 5s)
        std::this_thread::sleep_for(2ms);

    WindowFigures figures{.firstPictureMs = Milliseconds(std::chrono::steady_clock::now() - start).count()};
    std::this_thread::sleep_for(12s);
    const double before = busyMs(game);
    std::this_thread::sleep_for(5s);
    figures.stillShare = (busyMs(game) - before) / Milliseconds(5s).count();
    figures.peakMiB = memoryOf(game, "VmHWM");
    kill(game, SIGTERM);
    waitpid(game, nullptr, 0);
    return figures;
}

}  // namespace benchmark
