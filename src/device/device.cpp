/*
 * Passes the device's state on to its listeners and the stage. Most changes emit a signal and then
 * settle the stage; going inactive and exiting also flush the stores, last, so that what listeners
 * have just stored is included.
 */
#include "device/device.h"

#include <utility>

#include "engine/stage.h"

namespace device {

Device::Device(engine::Stage& stage, Folders folders)
    : scope_(stage), folders_(std::move(folders)), stores_(stage, folders_.stores), http_(stage) {
    scope_.eachFrame([this] {
        if (hasAccelerometer()) accelerated.emit(acceleration_);
    });
}

engine::Task Device::openMicrophone(engine::Scope& scope) {
    // Users are counted: with two, the first starts capturing and only the end of the second stops
    // it.
    if (microphoneUsers_++ == 0) setCapturing(true);
    return scope.onEnd([this] {
        if (--microphoneUsers_ == 0) setCapturing(false);
    });
}

void Device::setAcceleration(const Acceleration& reading) {
    acceleration_ = reading;
    if (hasAccelerometer()) accelerated.emit(acceleration_);
    scope_.stage().settle();
}

void Device::zoom() {
    zoomed.emit();
    scope_.stage().settle();
}

void Device::pressKey(Key key, char letter) {
    KeyEvent event(key, letter);
    keyPressed.emit(event);
    scope_.stage().settle();
}

void Device::setActive(bool active) {
    // Losing the focus and being minimised may both report the same change; the second does
    // nothing.
    if (std::exchange(active_, active) == active) return;
    // A finger on the screen is lifted where it is, so that nothing it holds goes on while the app is away.
    if (!active) scope_.stage().input().cancel();
    (active ? activated : deactivated).emit();
    scope_.stage().settle();
    if (!active) stores_.flush();
}

void Device::exit() {
    exiting.emit();
    scope_.stage().settle();
    stores_.flush();
}

}  // namespace device
