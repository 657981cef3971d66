#include "device/desktop/desktop_device.h"

#include <cmath>
#include <cstring>

#include "engine/log.h"
#include "engine/stage.h"

namespace device {
namespace {

// In units of g. A hold gives the first value once and then stays at the second, so x swings by
// 1.6 between them: enough movement for a shake, then a steady tilt.
constexpr Acceleration jolt{.x = -1};
constexpr Acceleration pouring{.x = 0.6};
constexpr double networkPollMs = 2000;
constexpr int blowing = 100;
constexpr float smallestPinch = 0.002F;

// Takes the first accelerometer that SDL lists, and gives null when there is none. The subsystem
// is left running for a sensor that was found, as SDL needs it to deliver readings.
SDL_Sensor* openAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
    for (int index = 0; index < SDL_NumSensors(); ++index) {
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(index);
    }
    // An idle sensor layer would make SDL poll instead of sleeping.
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
    return nullptr;
}

/// Modifiers, locks, media and function keys, and shortcuts are meant for the system.
bool meantForTheGame(const SDL_Keysym& key) {
    if (key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return false;
    // SDL sets the mask's bit in the code of a key that has no character: F1 fails here, while `a`
    // passes.
    const bool types = key.sym != SDLK_UNKNOWN && !(key.sym & SDLK_SCANCODE_MASK);
    // The arrows carry that bit too, so they are let in by scancode; Right, Left, Down and Up are
    // neighbours there.
    return types || (key.scancode >= SDL_SCANCODE_RIGHT && key.scancode <= SDL_SCANCODE_UP);
}

}  // namespace

DesktopDevice::DesktopDevice(engine::Stage& stage, Folders folders, Audio& audio, ToStage toStage)
    : Device(stage, std::move(folders)),
      input_(stage.input()),
      audio_(audio),
      toStage_(std::move(toStage)),
      accelerometer_(openAccelerometer()),
      watching_(stage) {
    // `changed` empties its queue, so several changes within one period are announced once.
    // `watching_` is declared after `network_` and so is destroyed before it.
    watching_.every(networkPollMs, [this] {
        if (network_.changed()) networkChanged.emit();
    });
}

void DesktopDevice::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return quit();
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handleKey(event.key);
        case SDL_MOUSEMOTION:
            // A button held as the focus goes keeps the mouse captured: its moves come on, and must not drag or rub.
            if (active()) input_.move(toStage_(event.motion.x, event.motion.y));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return handleButton(event.button);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return handleFinger(event.tfinger);
        case SDL_SENSORUPDATE: return handleSensor(event.sensor);
        case SDL_MULTIGESTURE:
            // The distance is negative when the fingers close, so both directions count.
            if (std::abs(event.mgesture.dDist) > smallestPinch) zoom();
            return;
        case SDL_WINDOWEVENT: return handleWindow(event.window);
        default: return;
    }
}

std::string DesktopDevice::language() const {
    // The first variable that is set and not empty wins. The encoding and the variant are cut off:
    // "de_DE.UTF-8" gives "de_DE".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = SDL_getenv(name);
        if (locale && *locale) return std::string(locale, std::strcspn(locale, ".@"));
    }
    return "en";
}

void DesktopDevice::openLink(const std::string& url) {
    // SDL hands the address to the opener as one argument; no shell sees it.
    if (SDL_OpenURL(url.c_str()) != 0) engine::debugLine("Could not open " + url);
}

// The order of the tests matters. Repeats go first, so a key kept down counts once; Space comes
// before the test for a release, because its release has to end the hold.
void DesktopDevice::handleKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    if (key.repeat) return;
    if (code == SDLK_SPACE) return hold(Control::Space, key.state == SDL_PRESSED);
    if (key.state != SDL_PRESSED) return;
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return pressKey(Key::Back);
    if (code == SDLK_APPLICATION || code == SDLK_MENU) return pressKey(Key::Menu);
    if (code == SDLK_AC_SEARCH) return pressKey(Key::Search);
    // Letters arrive as capitals: for `c`, 'A' + 99 - 97 is 'C'. Other keys, such as digits and
    // arrows, carry '\0'.
    if (meantForTheGame(key.keysym))
        pressKey(Key::Other, code >= SDLK_a && code <= SDLK_z ? static_cast<char>('A' + code - SDLK_a) : '\0');
}

void DesktopDevice::handleButton(const SDL_MouseButtonEvent& button) {
    const bool pressed = button.state == SDL_PRESSED;
    if (button.button == SDL_BUTTON_RIGHT) hold(Control::RightButton, pressed);
    // A second press while the pointer is down, perhaps by a finger, and a release while it is up
    // are both ignored.
    if (button.button != SDL_BUTTON_LEFT || pressed == input_.down()) return;
    const engine::Point point = toStage_(button.x, button.y);
    pressed ? input_.press(point) : input_.release(point);
}

void DesktopDevice::handleFinger(const SDL_TouchFingerEvent& finger) {
    const engine::Point point{finger.x * engine::stageArea.width, finger.y * engine::stageArea.height};
    if (finger.type == SDL_FINGERDOWN && !pointingFinger_) {
        pointingFinger_ = finger.fingerId;
        input_.press(point);
    } else if (finger.fingerId != pointingFinger_) {
        if (finger.type == SDL_FINGERDOWN) otherFingers_.insert(finger.fingerId);
        if (finger.type == SDL_FINGERUP) otherFingers_.erase(finger.fingerId);
        // With two extra fingers down, lifting one leaves the control held. Moves get here too,
        // but `hold` ignores a state it already has.
        hold(Control::Finger, !otherFingers_.empty());
    } else if (finger.type == SDL_FINGERUP) {
        pointingFinger_.reset();
        input_.release(point);
    } else {
        input_.move(point);
    }
}

void DesktopDevice::handleSensor(const SDL_SensorEvent& sensor) {
    constexpr double g = SDL_STANDARD_GRAVITY;
    // SDL measures in metres per second squared; a reading of 4.903 becomes 0.5 g. A real reading
    // during a hold would overwrite `pouring`.
    if (held_.empty()) holdAcceleration({sensor.data[0] / g, sensor.data[1] / g, sensor.data[2] / g});
}

void DesktopDevice::handleWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: return loseFocus();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return setActive(true);
        // A window manager may minimise and restore a window without taking its focus.
        case SDL_WINDOWEVENT_RESTORED:
            if (SDL_GetWindowFlags(SDL_GetWindowFromID(window.windowID)) & SDL_WINDOW_INPUT_FOCUS) setActive(true);
            return;
        default: return;
    }
}

/// Whatever is held now will be let go elsewhere, unheard; the pointer's press ends as the device goes away.
void DesktopDevice::loseFocus() {
    // The loop runs over a copy, because `hold` erases from `held_` as it goes.
    for (const Control control : std::set(held_)) hold(control, false);
    pointingFinger_.reset();
    otherFingers_.clear();
    setActive(false);
}

// Each control that is newly held jolts and zooms, even while another is down, but only the last
// one let go brings the acceleration back to zero. The jolt goes through `setAcceleration`, which
// tells listeners at once, before `pouring` is set.
void DesktopDevice::hold(Control control, bool held) {
    if (!held) {
        if (held_.erase(control) > 0 && held_.empty()) holdAcceleration({});
    } else if (held_.insert(control).second) {
        setAcceleration(jolt);
        holdAcceleration(pouring);
        zoom();
    }
}

void DesktopDevice::setCapturing(bool capturing) {
    microphone_.reset();
    if (capturing) microphone_.emplace();
}

int DesktopDevice::capturedLevel() {
    // Needs a microphone, so capturing must be on. It is read even during a hold, to empty its
    // queue: the first level after the hold then covers only recent sound.
    const int heard = microphone_->level();
    return held_.empty() ? heard : blowing;
}

}  // namespace device
