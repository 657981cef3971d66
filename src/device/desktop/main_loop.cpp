#include "device/desktop/main_loop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "device/desktop/endings.h"

namespace device {
namespace {

constexpr double shortestPictureMs = 1000.0 / 60;
/// The longest that the loop goes without asking SDL for events.
constexpr double pumpMs = 100;
/// After a stall the game goes on from where it was, instead of racing through what was missed.
constexpr double longestCatchUpMs = 4 * engine::frameMs;

double realTime() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

class MainLoop {
public:
    MainLoop(Window& window, DesktopDevice& device, engine::Stage& stage, render::Renderer& renderer)
        : window_(window), device_(device), stage_(stage), renderer_(renderer) {}

    void run() {
        while (!device_.quitting() && !hungUp()) {
            show();
            sleep();
            feedEvents();
            feedTime();
        }
    }

private:
    void show() {
        if (std::exchange(stale_, false)) {
            const Window::Pixels pixels = window_.pixels();
            renderer_.retarget(pixels.data, pixels.width, pixels.height, pixels.stride);
        }
        window_.present(renderer_.draw(stage_.root()));
        window_.setHandCursor(stage_.input().wantsHandCursor());
    }

    /// Until the next frame, timer or event, but never for less than the rest of one picture's time. With no event
    /// on the way the process wakes once: every wakeup costs the event pump a round trip to the display.
    void sleep() const {
        double idle = stage_.clock().animating() ? 0 : stage_.clock().idleTime();
        if (device_.readsSensors()) idle = std::min(idle, engine::frameMs);
        if (const double rest = fedUntil_ + idle - realTime(); idle > shortestPictureMs && rest > 0)
            window_.awaitEvents(rest);
        if (const double rest = fedUntil_ + shortestPictureMs - realTime(); rest > 0)
            SDL_Delay(static_cast<Uint32>(std::ceil(rest)));
    }

    /// Of a run of mouse moves only the last one counts. SDL is asked only when the display may have said something,
    /// or now and then for what SDL hears itself, such as a signal to quit: asking costs more than a still picture.
    void feedEvents() {
        const double now = realTime();
        if (!window_.mayHaveEvents() && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) && now < pumpedAt_ + pumpMs)
            return;
        pumpedAt_ = now;
        std::optional<SDL_Event> move;
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_MOUSEMOTION) {
                move = event;
                continue;
            }
            if (move) device_.handle(*std::exchange(move, std::nullopt));
            if (event.type == SDL_WINDOWEVENT) {
                stale_ |=
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_EXPOSED;
            }
            device_.handle(event);
        }
        if (move) device_.handle(*move);
    }

    void feedTime() {
        const double now = realTime();
        stage_.clock().advance(std::min(now - std::exchange(fedUntil_, now), longestCatchUpMs));
    }

    Window& window_;
    DesktopDevice& device_;
    engine::Stage& stage_;
    render::Renderer& renderer_;
    double fedUntil_ = realTime();
    double pumpedAt_ = 0;
    /// Whether the window's pixels must be fetched and drawn anew.
    bool stale_ = true;
};

}  // namespace

void runMainLoop(Window& window, DesktopDevice& device, engine::Stage& stage, render::Renderer& renderer) {
    const Endings endings(device);
    MainLoop(window, device, stage, renderer).run();
    device.exit();
}

}  // namespace device
