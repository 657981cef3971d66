/*
 * Drives a headless game the way a person would, on a clock that moves when it is told to. The
 * waits all end up in `wait`, which advances the stage clock slice by slice and shows each slice
 * to the spectator and the film. Presses and releases go straight to the stage's input and take no
 * game time, so a test must wait to see what follows with time. Paths are looked up afresh from
 * the stage's root on each call.
 */
#include "support/player.h"

#include <fmt/core.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/locate.h"
#include "render/renderer.h"
#include "support/assets.h"

namespace support {

using engine::Node;
using engine::Point;

Player::Player(Setup setup) : setup_(std::move(setup)) {
    setup_.settings.dataDir = data_.path();
    // The stores must be on disk before `restart` makes the first app.
    for (const auto& [name, json] : setup_.stores) device::writeFile(data_.path() + "/stores/" + name + ".json", json);
    restart();
}

Player::~Player() = default;

void Player::restart() {
    // The old app goes before the new one is made, since both are given the same data folder;
    // assignment alone would construct the new one first.
    app_.reset();
    app_ =
        std::make_unique<shell::HeadlessApp>(library(), installFolder(), setup_.settings, setup_.device, setup_.seed);
}

void Player::toTitle() {
    waitUntil([&] { return page() == "startPage"; }, "the title");
}

void Player::toModeSelect() {
    toTitle();
    waitFor("play_btn");
    tap("play_btn");
    // Any of its buttons will do.
    constexpr std::string_view button = "cooking_btn";
    waitUntil([&] { return canTouch(button) || canTouch("ad.close_btn"); }, "the mode select or an ad");
    if (!canTouch(button)) tap("ad.close_btn");
    waitFor(button);
}

void Player::toMode(std::string_view button) {
    toModeSelect();
    waitFor(button);
    tap(button);
}

void Player::wait(double ms) {
    // Runs at least once, so even a wait of 0 shows the spectator the current state.
    do {
        const bool smooth = setup_.spectator && stage().clock().animating();
        const double slice = std::min(ms, smooth ? 1000.0 / 60 : engine::frameMs);
        stage().clock().advance(slice);
        ms -= slice;
        if (setup_.spectator) setup_.spectator(*this);
        // The loop's tolerance keeps a rounding remainder from costing another slice.
        film();
    } while (ms > 1e-6);
}

void Player::film() {
    // Read once per process; without it no film is made.
    static const char* const interval = std::getenv("FILM_MS");
    if (!interval || now() < nextFilmShot_) return;
    nextFilmShot_ = now() + std::atof(interval);
    // Zero padding makes names sort by time: 1500 ms gives 0001500.
    photograph(fmt::format("{:07.0f}_{}", now(), piece().empty() ? page() : piece()));
}

void Player::waitUntil(const std::function<bool()>& done, std::string_view what, double mostMs) {
    // The condition is tested before the deadline, so one that already holds costs no time, and
    // one that comes true on the last frame still counts.
    for (const double end = now() + mostMs; !done(); waitFrames(1)) {
        if (now() < end) continue;
        photograph("failure");
        throw std::runtime_error("waited in vain for " + std::string(what) + " on " + page() + " " + piece());
    }
}

void Player::waitFor(std::string_view path, double mostMs) {
    waitUntil([&] { return canTouch(path); }, path, mostMs);
}

void Player::waitUntilArmed(std::string_view path) {
    waitUntil([&] { return armed(path); }, path);
}

double Player::now() const {
    return stage().clock().now();
}

void Player::move(Point point) {
    stage().input().move(point);
}

void Player::press(Point point) {
    stage().input().press(point);
}

void Player::release(Point point) {
    stage().input().release(point);
    // A release advances no clock, so without this call the spectator would first see its result
    // after the next slice.
    if (setup_.spectator) setup_.spectator(*this);
}

void Player::tap(Point point) {
    press(point);
    release(point);
}

void Player::drag(Point from, Point to, double ms) {
    // Rounds to whole frames, with at least one so that a very short drag still moves. With 4
    // frames the moves land at 1/4, 1/2, 3/4 and the end.
    const int frames = std::max(1, static_cast<int>(ms / engine::frameMs + 0.5));
    press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        move(from + (to - from) * (static_cast<double>(frame) / frames));
        waitFrames(1);
    }
    release(to);
}

void Player::shake() {
    tilt(-1);
    tilt(0);
}

void Player::visitBackground(double ms) {
    device().setActive(false);
    wait(ms);
    device().setActive(true);
}

Node* Player::find(std::string_view path) const {
    return engine::search(stage().root(), path);
}

Node& Player::node(std::string_view path) const {
    return engine::locate(stage().root(), path);
}

int Player::frame(std::string_view path) const {
    return dynamic_cast<engine::Clip&>(node(path)).frame();
}

std::string Player::text(std::string_view path) const {
    return dynamic_cast<engine::TextField&>(node(path)).text();
}

bool Player::sees(std::string_view path) const {
    const Node* found = find(path);
    return found && found->shown();
}

bool Player::canTouch(std::string_view path) const {
    const Node* found = find(path);
    return found && engine::reachablePoint(*found);
}

bool Player::armed(std::string_view path) const {
    return sees(path) && node(path).listens(engine::Pointer::Press) && canTouch(path);
}

Point Player::pointOn(std::string_view path) const {
    return engine::pointOn(node(path));
}

Point Player::pointInReach(std::string_view path) {
    waitUntil([&] { return !stage().input().deaf(node(path)); }, path);
    return pointOn(path);
}

std::vector<std::string> Player::take(device::Output::Kind kind) {
    // Sorts everything by kind first, so outputs of other kinds stay for a later call; the list
    // handed out is left empty.
    for (device::Output& output : device().takeOutputs()) outputs_[output.kind].push_back(std::move(output.name));
    return std::exchange(outputs_[kind], {});
}

std::string Player::stored(const std::string& name) const {
    const auto bytes = device::readFile(data_.path() + "/stores/" + name + ".json");
    // Parsing and dumping again evens out whitespace, so results compare as strings; a file that
    // can't be read gives an empty one.
    return bytes ? nlohmann::json::parse(*bytes).dump() : "";
}

void Player::photograph(const std::string& name) const {
    const char* folder = std::getenv("SHOTS");
    if (!folder) return;
    render::Renderer renderer(studio(), 1280, 768);
    renderer.draw(stage().root(), render::Renderer::Quality::Sharp);
    renderer.writePng(std::string(folder) + '/' + name + ".png");
}

}  // namespace support
