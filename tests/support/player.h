#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text_field.h"
#include "shell/headless_app.h"
#include "support/temp_folder.h"

namespace support {

class Player;

struct Setup {
    /// Its data folder is filled in by the player.
    shell::Settings settings;
    device::HeadlessOptions device;
    std::uint32_t seed = 1;
    /// Stores that exist at the start: JSON by name.
    std::map<std::string, std::string> stores;
    /// Looks on as often as the window would show a new picture.
    std::function<void(const Player&)> spectator;
};

/// Plays the whole game with the real assets, by pointer and sensors, and reads only what is on the screen.
/// Things are named by paths such as "machine.press1", which may start anywhere in the tree.
/// What cannot be done throws, which fails the test.
class Player {
public:
    explicit Player(Setup setup = {});
    /// Players made for one recipe, as a cook is, may be held as plain players.
    virtual ~Player();

    /// Exits in the ordinary way and starts again with the same data folder.
    void restart();
    /// Waits for the title.
    void toTitle();
    /// From the start or the title: Play, and past an ad if one comes, until the mode select takes presses.
    void toModeSelect();
    /// From the start or the title: Play, then a button of the mode select.
    void toMode(std::string_view button);

    void wait(double ms);
    void waitFrames(int frames) { wait(frames * engine::frameMs); }
    /// Looks on every frame; `what` names the wait in the failure.
    void waitUntil(const std::function<bool()>& done, std::string_view what, double mostMs = 30000);
    /// Until a press would reach it.
    void waitFor(std::string_view path, double mostMs = 30000);
    void waitUntilArmed(std::string_view path);
    double now() const;

    void move(engine::Point point);
    void press(engine::Point point);
    void release(engine::Point point);
    /// Presses and releases. No time passes.
    void tap(engine::Point point);
    /// Taps the thing once the page takes presses: one that has just been shown does not at first.
    void tap(std::string_view path) { tap(pointInReach(path)); }
    /// Presses, moves evenly on every frame, and releases.
    void drag(engine::Point from, engine::Point to, double ms = 250);
    void drag(std::string_view from, std::string_view to, double ms = 250) {
        drag(pointInReach(from), centreOf(to), ms);
    }
    void tilt(double x, double y = 0, double z = 0) { device().setAcceleration({x, y, z}); }
    /// As the desktop's gesture control does: one jolt, then rest.
    void shake();
    void pinch() { device().zoom(); }
    void blow(int level) { device().blow(level); }
    /// To the background, and back after that long.
    void visitBackground(double ms = 0);

    std::string page() const { return std::string(app_->root.label()); }
    std::string piece() const { return app_->root.piece(); }
    engine::Node* find(std::string_view path) const;
    engine::Node& node(std::string_view path) const;
    int frame(std::string_view path) const;
    std::string text(std::string_view path) const;
    /// Whether it exists, and it and all around it are visible.
    bool sees(std::string_view path) const;
    bool canTouch(std::string_view path) const;
    /// Whether it is in reach and listens for a press.
    bool armed(std::string_view path) const;
    engine::Point pointOn(std::string_view path) const;
    engine::Point centreOf(std::string_view path) const { return node(path).bounds().centre(); }

    /// The names of the outputs of one kind since they were last asked for.
    std::vector<std::string> take(device::Output::Kind kind);
    std::vector<std::string> takeEffects() { return take(device::Output::Kind::Effect); }
    /// A store as it is on the disk now, as compact JSON with sorted keys; empty when there is no file.
    std::string stored(const std::string& name) const;
    /// Writes a screenshot to $SHOTS/<name>.png if that variable names a folder, and otherwise does nothing.
    /// With $FILM_MS set as well, a player takes one by itself at that interval.
    void photograph(const std::string& name) const;

    engine::Stage& stage() const { return app_->stage; }
    device::HeadlessDevice& device() const { return app_->device; }
    shell::Recipe& root() const { return app_->root; }
    const std::string& dataFolder() const { return data_.path(); }

private:
    void film();
    engine::Point pointInReach(std::string_view path);

    TempFolder data_;
    Setup setup_;
    std::unique_ptr<shell::HeadlessApp> app_;
    std::map<device::Output::Kind, std::vector<std::string>> outputs_;
    double nextFilmShot_ = 0;
};

}  // namespace support
