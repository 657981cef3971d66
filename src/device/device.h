#pragma once

#include <string>

#include "device/audio.h"
#include "device/files.h"
#include "device/http.h"
#include "device/store.h"
#include "engine/scope.h"

namespace device {

/// In units of g.
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
};

enum class Key { Back, Menu, Search, Other };

struct KeyEvent : engine::Stoppable {
    explicit KeyEvent(Key key, char letter = 0) : key(key), letter(letter) {}

    Key key;
    /// 'A' to 'Z' for a letter key, otherwise 0.
    char letter;
};

/// What a phone offers an app. The desktop and the headless device each stand in for one.
class Device {
public:
    Device(engine::Stage& stage, Folders folders);
    virtual ~Device() = default;

    const Folders& folders() const { return folders_; }
    Stores& stores() { return stores_; }
    Http& http() { return http_; }
    virtual Audio& audio() = 0;

    /// A language code, perhaps with a region: "de", "pt-BR".
    virtual std::string language() const = 0;
    virtual bool hasAccelerometer() const = 0;
    /// Whether there is a microphone that is permitted and not muted.
    virtual bool hasMicrophone() const = 0;
    /// The microphone captures until the task is cancelled or the scope ends.
    engine::Task openMicrophone(engine::Scope& scope);
    /// The activity level from 0 to 100; 0 while the microphone is not open.
    int microphoneLevel() { return microphoneUsers_ > 0 ? capturedLevel() : 0; }

    /// Whether the app is in the foreground.
    bool active() const { return active_; }
    /// Hands an address to the system's browser or store.
    virtual void openLink(const std::string& url) = 0;
    /// Ends the app in the ordinary way, once the current event is over.
    virtual void quit() = 0;

    /// A reading on every frame, and one at once when it jumps.
    engine::Signal<const Acceleration&> accelerated;
    /// A two-finger zoom gesture.
    engine::Signal<> zoomed;
    engine::Signal<KeyEvent&> keyPressed;
    engine::Signal<> deactivated;
    engine::Signal<> activated;
    engine::Signal<> exiting;
    /// The device has joined or left a network.
    engine::Signal<> networkChanged;

    // What happens to the device. For its driver: the window's loop, the puppet or a test.

    void setAcceleration(const Acceleration& reading);
    void zoom();
    void pressKey(Key key, char letter = 0);
    void setActive(bool active);
    void exit();

protected:
    virtual void setCapturing(bool capturing) = 0;
    virtual int capturedLevel() = 0;
    /// Changes what the next frames will read, without a reading of its own.
    void holdAcceleration(const Acceleration& reading) { acceleration_ = reading; }

private:
    engine::Scope scope_;
    Folders folders_;
    Stores stores_;
    Http http_;
    Acceleration acceleration_;
    int microphoneUsers_ = 0;
    bool active_ = true;
};

}  // namespace device
