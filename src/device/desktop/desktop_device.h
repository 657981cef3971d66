#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <set>

#include "device/desktop/microphone.h"
#include "device/desktop/network_watch.h"
#include "device/device.h"
#include "engine/owned.h"

namespace engine {
class Input;
}

namespace device {

/// A computer standing in for a phone. So that every step can be won on any of them, one control stands in for
/// tilting, shaking, pinching and blowing: Space, the right mouse button or a second finger.
class DesktopDevice final : public Device {
public:
    using ToStage = std::function<engine::Point(int x, int y)>;

    DesktopDevice(engine::Stage& stage, Folders folders, Audio& audio, ToStage toStage);

    /// Turns one of SDL's events into what it means to the game.
    void handle(const SDL_Event& event);
    bool quitting() const { return quitting_; }
    /// Whether it has a sensor to read, which nothing wakes the process for.
    bool readsSensors() const { return accelerometer_ != nullptr; }

    Audio& audio() override { return audio_; }
    std::string language() const override;
    bool hasAccelerometer() const override { return true; }
    bool hasMicrophone() const override { return true; }
    void openLink(const std::string& url) override;
    void quit() override { quitting_ = true; }

private:
    enum class Control { Space, RightButton, Finger };

    void handleKey(const SDL_KeyboardEvent& key);
    void handleButton(const SDL_MouseButtonEvent& button);
    void handleFinger(const SDL_TouchFingerEvent& finger);
    void handleSensor(const SDL_SensorEvent& sensor);
    void handleWindow(const SDL_WindowEvent& window);
    void loseFocus();
    void hold(Control control, bool held);
    void setCapturing(bool capturing) override;
    int capturedLevel() override;

    engine::Input& input_;
    Audio& audio_;
    ToStage toStage_;
    engine::Owned<SDL_Sensor, SDL_SensorClose> accelerometer_;
    std::optional<Microphone> microphone_;
    std::set<Control> held_;
    std::optional<SDL_FingerID> pointingFinger_;
    std::set<SDL_FingerID> otherFingers_;
    bool quitting_ = false;
    NetworkWatch network_;
    engine::Scope watching_;
};

}  // namespace device
