/*
 * Opens the game's window and carries finished pixels to the screen. A caller draws into what
 * `pixels` returns and then hands the changed areas to `present`, which first copies them across
 * if the window's own format differs. Under X11 the waiting is done on the display's connection
 * itself; elsewhere `display_` is null and SDL does it.
 */
#include "device/desktop/window.h"

#include <SDL_syswm.h>
#include <poll.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace device {
namespace {

using engine::stageArea;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

}  // namespace

// As the window's first member this runs before anything else is created, and its destructor,
// which quits SDL, runs after the window and the cursor are gone.
Window::Video::Video() {
    // Otherwise a touch would arrive a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Left to itself, SDL would fall back on a driver that shows nothing.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    // X11 is tried first even where Wayland runs. A driver named in SDL_VIDEODRIVER still wins,
    // since a plain hint does not override the environment.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("there is no display");
    // An emulated OpenGL behind the window's surface costs much and gives nothing; only Wayland needs one.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL may begin with text input on; the game reads key events instead.
    SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(bool fullScreen) : awaitsFullScreen_(fullScreen) {
    SDL_Rect area{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(stageArea.width),
                  static_cast<int>(stageArea.height)};
    // A full-screen window starts as a borderless one of the display's size; `present` asks for
    // real full screen later.
    if (fullScreen) SDL_GetDisplayBounds(0, &area);
    const Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (fullScreen ? SDL_WINDOW_BORDERLESS : SDL_WINDOW_RESIZABLE);
    window_.reset(SDL_CreateWindow("Sugar Swirl", area.x, area.y, area.w, area.h, flags));
    if (!window_) fail("cannot open a window");
    SDL_SetWindowMinimumSize(window_.get(), 320, 192);
    hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
    SDL_SysWMinfo system;
    // SDL fills in the structure only if it carries the version it was compiled for.
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(window_.get(), &system) && system.subsystem == SDL_SYSWM_X11)
        display_ = system.info.x11.display;
}

void Window::setIcon(const std::vector<std::uint32_t>& pixels, int size) {
    // SDL will read size * size pixels, so any other count is turned away.
    if (pixels.size() != static_cast<std::size_t>(size) * size) return;
    // SDL copies the pixels into the window's property, and asks for a surface only to read them from.
    const engine::Owned<SDL_Surface, SDL_FreeSurface> icon(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(pixels.data()), size, size, 32, size * 4, SDL_PIXELFORMAT_ARGB8888));
    if (icon) SDL_SetWindowIcon(window_.get(), icon.get());
}

Window::Pixels Window::pixels() {
    // SDL owns this surface and replaces it after a change of size, so this must be called again
    // then.
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (!surface) fail("cannot draw into the window");
    converted_.reset();
    if (surface->format->format != SDL_PIXELFORMAT_RGB888) {
        converted_.reset(SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_RGB888));
        if (!converted_) fail("cannot draw into the window");
        surface = converted_.get();
    }
    return {static_cast<unsigned char*>(surface->pixels), surface->w, surface->h, surface->pitch};
}

void Window::present(const std::vector<engine::Rect>& damage) {
    std::vector<SDL_Rect> rects;
    for (const auto& [x, y, width, height] : damage) {
        // `rect` is a copy because the blit writes the clipped area back into its target
        // rectangle, while `rects` is still needed for the update below.
        SDL_Rect rect = rects.emplace_back(
            SDL_Rect{static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height)});
        if (converted_) SDL_BlitSurface(converted_.get(), &rects.back(), SDL_GetWindowSurface(window_.get()), &rect);
    }
    if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size()));
    // SDL waits a tenth of a second for the window manager here, so the first picture goes before it.
    if (std::exchange(awaitsFullScreen_, false)) SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::awaitEvents(double ms) const {
    // Rounded up: 0.3 ms would otherwise become 0, and the wait would return at once.
    const int timeout = static_cast<int>(std::ceil(ms));
    if (!display_) {
        SDL_WaitEventTimeout(nullptr, timeout);
        return;
    }
    // Drawing asks the display for answers, and Xlib keeps what came with them: the connection then holds nothing.
    if (XEventsQueued(display_, QueuedAlready) > 0) return;
    pollfd connection{.fd = ConnectionNumber(display_), .events = POLLIN};
    poll(&connection, 1, timeout);
}

bool Window::mayHaveEvents() const {
    if (!display_ || XEventsQueued(display_, QueuedAlready) > 0) return true;
    pollfd connection{.fd = ConnectionNumber(display_), .events = POLLIN};
    // A failed poll gives -1 and counts as a yes, so the caller asks SDL rather than missing an
    // event.
    return poll(&connection, 1, 0) != 0;
}

void Window::setHandCursor(bool hand) {
    // The cursor is set only on a change; if the hand could not be created, the default one stays.
    if (std::exchange(showsHand_, hand) != hand) SDL_SetCursor(hand && hand_ ? hand_.get() : SDL_GetDefaultCursor());
}

engine::Point Window::toStage(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    // Mouse positions come in window units, not pixels, so the window's size is used: in a window
    // twice as wide as the stage, x = 300 becomes 150.
    return {x * stageArea.width / width, y * stageArea.height / height};
}

}  // namespace device
