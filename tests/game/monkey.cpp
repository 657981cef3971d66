#include "game/monkey.h"

#include <algorithm>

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

bool takesDrops(const Node& node) {
    return node.kind() == Node::Kind::Area && !node.name().empty();
}

void collect(Node& node, bool (*wanted)(const Node&), std::vector<Node*>& found) {
    if (!node.visible()) return;
    if (wanted(node)) found.push_back(&node);
    for (const auto& child : node.children()) collect(*child, wanted, found);
}

}  // namespace

Monkey::Monkey(const support::Setup& setup) : Player(setup), random_(setup.seed) {}

void Monkey::playFor(double ms) {
    while (ms > 0) {
        const double start = now();
        act();
        ms -= now() - start;
        visited_.insert(piece().empty() ? page() : piece());
        if (!take(device::Output::Kind::Quit).empty()) {
            renderer_.reset();
            restart();
        }
    }
}

void Monkey::findTheTitle() {
    constexpr int patience = 3000;
    device().setActive(true);
    for (int tries = 0; tries < patience; ++tries) {
        if (page() == "startPage" && canTouch("play_btn")) return;
        for (const char* way : {"leaveui_no", "resume_ui", "menuice", "menucook", "menu_btn", "playag_btn"}) {
            if (canTouch(way)) tap(way);
        }
        wait(200);
        if (page() != "startPage" || !canTouch("play_btn")) usePointer();
    }
    photograph("stuck");
    throw std::runtime_error("no way to the title from " + page() + " " + piece());
}

void Monkey::act() {
    chance(0.8) ? usePointer() : useDevice();
    if (chance(0.7)) wait(random_.between(0, chance(0.1) ? 3000 : 400));
    if (chance(0.02)) look();
    takeEffects();
}

void Monkey::usePointer() {
    const Point point = chance(0.1) ? anywhere() : pointOnAny(chance(0.06) ? listens : playsOn);
    switch (random_.between(0, 9)) {
        case 0:
            tap(point);
            wait(random_.between(0, 120));
            return tap(point);
        case 1:
            press(point);
            wait(random_.between(100, 2500));
            return release(point);
        case 2: return flick();
        case 3:
        case 4:
        case 5: return drag(point, pointOnAny(takesDrops), random_.between(40, 400));
        default: return tap(point);
    }
}

void Monkey::flick() {
    const Point centre = pointOnAny(takesDrops);
    press(centre);
    for (int strokes = random_.between(1, 40); strokes > 0; --strokes) {
        move(centre + Point{strokes % 2 * 100.0 - 50, 0});
        waitFrames(1);
    }
    release(centre);
}

void Monkey::useDevice() {
    using device::Key;
    const int what = random_.between(0, 99);
    if (what < 30) return tilt(chance(0.7) ? 0.6 : random_.fraction() * 2 - 1);
    if (what < 55) return shake();
    if (what < 75) return pinch();
    if (what < 90) return blow(random_.between(0, 100));
    if (what < 94) return device().pressKey(Key::Other, chance(0.5) ? 'M' : 'Q');
    if (what < 97) return device().pressKey(static_cast<Key>(random_.between(0, 2)));
    visitBackground(random_.between(0, 4000));
}

void Monkey::look() {
    if (!renderer_) renderer_ = std::make_unique<render::Renderer>(support::studio(), 160, 96);
    renderer_->draw(stage().root());
}

Point Monkey::anywhere() {
    return {random_.fraction() * engine::stageArea.width, random_.fraction() * engine::stageArea.height};
}

Point Monkey::pointOnAny(bool (*wanted)(const Node&)) {
    constexpr std::size_t mostTries = 8;
    std::vector<Node*> nodes;
    collect(stage().root(), wanted, nodes);
    random_.shuffle(nodes);
    nodes.resize(std::min(nodes.size(), mostTries));
    for (const Node* node : nodes) {
        const Point centre = node->bounds().centre();
        if (takesDrops(*node) || node->contains(stage().input().pick(centre))) return centre;
    }
    if (nodes.empty()) return anywhere();
    return engine::reachablePoint(*nodes.front()).value_or(anywhere());
}

}  // namespace game
