/*
 * Picks random actions, carries them out on the player and keeps a short record of them for a
 * failure. play() repeats act(), which uses the pointer or the device, may pause, and starts the
 * game again when it has quit. Points are mostly taken from the nodes shown at that moment and
 * pass through aim(), which can turn them away from what would end the step. One random source
 * feeds every choice, so adding or dropping a single draw changes what a seed plays from there on.
 */
#include "game/monkey.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "device/files.h"
#include "engine/locate.h"
#include "support/assets.h"

namespace game {
namespace {

using engine::Node;
using engine::Point;
using engine::Pointer;

bool listens(const Node& node) {
    return node.listens(Pointer::Press) || node.listens(Pointer::Click) || node.listens(Pointer::Release);
}

bool leadsAway(const Node& node) {
    return node.name().starts_with("menu") || node.name().starts_with("back") || node.name().starts_with("more");
}

bool playsOn(const Node& node) {
    return listens(node) && !leadsAway(node) && !node.name().starts_with("skip");
}

/// Whether a press there ends the step: by a menu, another step, another app, or the end of the game.
bool leavesTheStep(const Node& node) {
    // The node under a point may be a picture within a button, so its parents are asked too:
    // something unnamed inside "menu_btn" leads away as well.
    for (const Node* around = &node; around; around = around->parent()) {
        const std::string& name = around->name();
        if (leadsAway(*around) || name.starts_with("skip") || name == "exit_btn" || name == "again_btn" ||
            name == "leaveui_yes") {
            return true;
        }
    }
    return false;
}

bool takesDrops(const Node& node) {
    return node.kind() == Node::Kind::Area && !node.name().empty();
}

void collect(Node& node, bool (*wanted)(const Node&), std::vector<Node*>& found) {
    // A hidden node hides its children, so the whole branch is passed over.
    if (!node.visible()) return;
    if (wanted(node)) found.push_back(&node);
    for (const auto& child : node.children()) collect(*child, wanted, found);
}

std::string pathOf(const Node& node) {
    std::string path;
    for (const Node* step = &node; step && path.size() < 60; step = step->parent()) {
        if (!step->name().empty()) path = step->name() + (path.empty() ? "" : "." + path);
    }
    return path;
}

}  // namespace

Monkey::Monkey(support::Player& player, std::uint32_t seed) : player_(player), random_(seed) {}

void Monkey::playFor(double ms) {
    double last = player_.now();
    // The count is out of reach, so time alone ends the run. It is looked at between actions, and
    // the last one may run over.
    play(std::numeric_limits<int>::max(), [&] {
        ms -= player_.now() - last;
        last = player_.now();
        return ms > 0;
    });
}

int Monkey::play(int actions, const std::function<bool()>& goOn) {
    constexpr int burst = 25;
    int done = 0;
    while (done < actions && goOn()) {
        act();
        // Sixty actions read the stores three times: after 25, after 50 and at the end.
        if (++done % burst == 0) readStores();
    }
    readStores();
    return done;
}

void Monkey::findTheTitle() {
    findHome(false);
}

void Monkey::findTheTitleOrModeSelect() {
    findHome(true);
}

void Monkey::findHome(bool modeSelectWill) {
    constexpr int patience = 3000;
    // Dialogs and panels first, then the buttons that lead out of each mode.
    constexpr std::array ways{"leaveui_no", "resume_ui", "ad.close_btn", "inp.clo", "menuice", "menucook",
                              "menu_btn",   "menu1_btn", "playag_btn",   "backbtn", "backbtn1"};
    const auto home = [&] {
        return (player_.page() == "startPage" && player_.canTouch("play_btn")) ||
               (modeSelectWill && player_.page() == "selectPage" && player_.canTouch("cooking_btn"));
    };
    // Leaving is what is wanted now, so aim() must not turn such presses away. The share stays at
    // 0 afterwards, and has to be set again before another step is played.
    staying_ = 0;
    player_.device().setActive(true);
    note("looks for the way home");
    for (int tries = 0; tries < patience; ++tries) {
        for (const char* way : ways) {
            // Asked before each tap, since the one before may have led home and another could lead
            // out again.
            if (home()) return;
            if (!player_.canTouch(way)) continue;
            note(fmt::format("tap {}", way));
            player_.tap(way);
            player_.wait(200);
        }
        player_.wait(200);
        if (!home()) usePointer();
    }
    // Each of the 3000 rounds waits at least 200 ms, so it takes ten minutes of game time or more
    // to get here.
    player_.photograph("stuck");
    throw std::runtime_error("no way to the title from " + player_.page() + " " + player_.piece());
}

std::string Monkey::lastActions() const {
    std::string lines;
    for (const std::string& action : lastActions_) lines += action + '\n';
    return lines;
}

void Monkey::note(const std::string& action) {
    constexpr std::size_t remembered = 30;
    const std::string place = player_.piece().empty() ? player_.page() : player_.piece();
    lastActions_.push_back(fmt::format("{:9.0f} ms  {:<18} {}", player_.now(), place, action));
    // The oldest goes when the 31st comes in. Taps and gestures are noted before they are made, so
    // that one that throws is on the list.
    if (lastActions_.size() > remembered) lastActions_.pop_front();
}

std::string Monkey::at(Point point) const {
    return fmt::format("{:.0f},{:.0f} ({})", point.x, point.y, pathOf(player_.stage().input().pick(point)));
}

void Monkey::act() {
    chance(0.8) ? usePointer() : useDevice();
    if (chance(0.7)) player_.wait(random_.between(0, chance(0.1) ? 3000 : 400));
    if (chance(0.02)) look();
    player_.takeEffects();
    visited_.insert(player_.piece().empty() ? player_.page() : player_.piece());
    if (!player_.take(device::Output::Kind::Quit).empty()) {
        note("the game has quit, and starts again");
        // The restart brings a new stage, so the renderer that drew the old one goes first.
        renderer_.reset();
        player_.restart();
    }
}

Point Monkey::aim(Point point) {
    // The chance is drawn only for a point that would end the step: at 0.95 about 19 of 20 such
    // presses go elsewhere, at 0 none do. The new point is not tested again.
    if (!leavesTheStep(player_.stage().input().pick(point)) || !chance(staying_)) return point;
    return pointOnAny(playsOn);
}

void Monkey::usePointer() {
    // One press in ten goes anywhere. Of the rest, 6 in 100 may choose from all listeners, menus
    // included, which is about 5 in 100 of all presses.
    const Point point = aim(chance(0.1) ? anywhere() : pointOnAny(chance(0.06) ? listens : playsOn));
    switch (random_.between(0, 9)) {
        case 0: {
            const int pauseMs = random_.between(0, 120);
            note(fmt::format("double tap {}, {} ms apart", at(point), pauseMs));
            player_.tap(point);
            player_.wait(pauseMs);
            return player_.tap(point);
        }
        case 1: {
            const int holdMs = random_.between(100, 2500);
            note(fmt::format("hold {} for {} ms", at(point), holdMs));
            player_.press(point);
            player_.wait(holdMs);
            return player_.release(point);
        }
        case 2: return flick();
        case 3:
        case 4:
        case 5: {
            const Point to = aim(pointOnAny(takesDrops));
            const int ms = random_.between(40, 400);
            note(fmt::format("drag {} to {} in {} ms", at(point), at(to), ms));
            return player_.drag(point, to, ms);
        }
        default: note("tap " + at(point)); return player_.tap(point);
    }
}

void Monkey::flick() {
    const Point centre = aim(pointOnAny(takesDrops));
    const int strokes = random_.between(1, 40);
    note(fmt::format("rub {} with {} strokes", at(centre), strokes));
    player_.press(centre);
    for (int stroke = strokes; stroke > 0; --stroke) {
        // Odd strokes go to +50 and even ones to -50, so three strokes give +50, -50, +50. Each
        // has a frame to itself, so that the game can see every turn.
        player_.move(centre + Point{stroke % 2 * 100.0 - 50, 0});
        player_.waitFrames(1);
    }
    player_.release(centre);
}

void Monkey::useDevice() {
    using device::Key;
    // The bounds below are running totals. Of 100 draws, tilt gets 30, shake 25, pinch 20, blow
    // 15, the letters 4, the other keys 3 and the background 3.
    const int what = random_.between(0, 99);
    if (what < 30) {
        const double x = chance(0.7) ? 0.6 : random_.fraction() * 2 - 1;
        note(fmt::format("tilt {:.2f}", x));
        return player_.tilt(x);
    }
    if (what < 55) {
        note("shake");
        return player_.shake();
    }
    if (what < 75) {
        note("pinch");
        return player_.pinch();
    }
    if (what < 90) {
        const int level = random_.between(0, 100);
        note(fmt::format("blow {}", level));
        return player_.blow(level);
    }
    if (what < 94) {
        const char letter = chance(0.5) ? 'M' : 'Q';
        note(fmt::format("key {}", letter));
        return player_.device().pressKey(Key::Other, letter);
    }
    if (what < 97) {
        const int key = random_.between(0, 2);
        // One number picks both the label and the key, so the labels must keep the order of the
        // first three values of Key.
        note(std::array{"key back", "key menu", "key search"}[key]);
        return player_.device().pressKey(static_cast<Key>(key));
    }
    const int awayMs = random_.between(0, 4000);
    note(fmt::format("background for {} ms", awayMs));
    player_.visitBackground(awayMs);
}

void Monkey::look() {
    if (!renderer_) renderer_ = std::make_unique<render::Renderer>(support::studio(), 160, 96);
    renderer_->draw(player_.stage().root());
}

void Monkey::readStores() const {
    const std::filesystem::path folder = player_.dataFolder() + "/stores";
    if (!std::filesystem::is_directory(folder)) return;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        const auto bytes = device::readFile(entry.path().string());
        if (!bytes || !nlohmann::json::accept(*bytes)) {
            throw std::runtime_error("the store " + entry.path().filename().string() +
                                     " does not parse: " + bytes.value_or("(unreadable)"));
        }
    }
}

Point Monkey::anywhere() {
    return {random_.fraction() * engine::stageArea.width, random_.fraction() * engine::stageArea.height};
}

Point Monkey::pointOnAny(bool (*wanted)(const Node&)) {
    constexpr std::size_t mostTries = 8;
    std::vector<Node*> nodes;
    collect(player_.stage().root(), wanted, nodes);
    random_.shuffle(nodes);
    nodes.resize(std::min(nodes.size(), mostTries));
    for (const Node* node : nodes) {
        // A finger, and the window's pointer, press on the stage only.
        const Point centre = node->bounds().centre();
        if (!engine::stageArea.contains(centre)) continue;
        // A centre that something else covers is passed over, except on a drop area, which need
        // not be on top.
        if (takesDrops(*node) || node->contains(player_.stage().input().pick(centre))) return centre;
    }
    if (nodes.empty()) return anywhere();
    // None of the nodes tried would do at its centre, so the first is searched for another point.
    // anywhere() is evaluated even when one is found, and takes its two draws all the same.
    return engine::reachablePoint(*nodes.front()).value_or(anywhere());
}

int setting(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    // A value that is set but is no number gives 0, not `otherwise`.
    return value ? std::atoi(value) : otherwise;
}

}  // namespace game
