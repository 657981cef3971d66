/*
 * Plays the shopping step of every recipe without knowing its products. Each glance compares the
 * pictures of the unticked list entries with those of the products on show and taps a match. When
 * nothing matches, it tries the doors, machines and scanners that some shops have, and after a run
 * of idle glances it changes the view.
 */
#include <algorithm>
#include <cctype>

#include "engine/leaves.h"
#include "engine/locate.h"
#include "recipes/plays.h"

namespace recipes {
namespace {

using engine::Node;

// A hidden node shuts off everything below it. A parent is visited before its children, and these
// in their order.
void visitShown(const Node& node, const std::function<void(const Node&)>& visit) {
    if (!node.visible()) return;
    visit(node);
    for (const auto& child : node.children()) visitShown(*child, visit);
}

// The last visible drawing met wins, and null means there is none. Pictures are compared by
// address, so a product matches an entry only when both show the same artwork object.
const engine::Artwork* pictureOf(const Node& thing) {
    const engine::Artwork* picture = nullptr;
    visitShown(thing, [&](const Node& node) {
        if (node.kind() == Node::Kind::Drawing) picture = &static_cast<const engine::Drawing&>(node).artwork();
    });
    return picture;
}

/// The pictures on the list that have no tick yet.
std::vector<const engine::Artwork*> wanted(const Cook& cook) {
    std::vector<const engine::Artwork*> pictures;
    visitShown(cook.stage().root(), [&](const Node& picture) {
        if (picture.name() != "it" && picture.name() != "item1") return;
        const Node& entry = *picture.parent();
        const Node* mark = entry.find("ti");
        // An entry counts as open while its tick is hidden or fully clear. One without a tick or
        // scaled to nothing is passed over.
        if (mark && entry.scaleX() > 0 && (!mark->visible() || mark->alpha() == 0))
            pictures.push_back(pictureOf(picture));
    });
    return pictures;
}

bool isProduct(const Node& node) {
    const std::string& name = node.name();
    // For a name of just two letters `name[2]` is the terminating zero, so a list picture called
    // "it" is not taken for a product.
    return (name.starts_with("it") || name.starts_with("sa")) && std::isdigit(name[2]) &&
           node.listens(engine::Pointer::Press);
}

/// Goes by the pictures alone, as a child does, and waits for the product to land.
bool buySomething(Cook& cook) {
    const auto pictures = wanted(cook);
    std::optional<engine::Point> place;
    visitShown(cook.stage().root(), [&](const Node& node) {
        if (!place && isProduct(node) && std::ranges::count(pictures, pictureOf(node))) place = reachablePoint(node);
    });
    if (!place) return false;
    cook.tap(*place);
    // The tick comes only after the flight; looking at the list sooner could find the same entry
    // still open.
    cook.wait(1050);
    return true;
}

// The order of the paths is their order of preference: the first that is seen, listens and can be
// touched gets the tap, and the rest are left for a later call.
bool tapAny(Cook& cook, std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) {
        if (!cook.sees(path)) continue;
        const Node& node = cook.node(path);
        if (!node.listens(engine::Pointer::Press) && !node.listens(engine::Pointer::Click)) continue;
        if (!cook.canTouch(path)) continue;
        cook.tap(path);
        return true;
    }
    return false;
}

}  // namespace

void playShop(Cook& cook) {
    constexpr int patience = 10;
    constexpr int mostGlances = 600;
    int idle = 0;
    // A `continue` below still counts the glance and waits 250 ms, so 600 glances come to at least
    // 150 s of game time.
    for (int glance = 0; cook.step() == 1; ++glance, cook.wait(250)) {
        if (glance == mostGlances) throw std::runtime_error("the shopping does not end");
        // Glances while a stop sign is up or the menu button is out of sight don't count as idle.
        if (cook.sees("stop_mc") || cook.sees("stop_mc1") || !cook.sees(cook.button("menu"))) continue;
        if (buySomething(cook) ||
            tapAny(cook, {"cu1.zs1", "cu2.zs7", "cu3.zs3", "cupboard.hit1", "hitm1", "bucket1", "scaner.sc"})) {
            idle = 0;
        } else if (++idle == patience) {
            // Nothing more is to be had in this view.
            idle = 0;
            if (!tapAny(cook, {"hit2"})) tapAny(cook, {"hit1"});
        } else if (tapAny(cook, {"coin"})) {
            tapAny(cook, {"cow.head"});
        }
    }
}

}  // namespace recipes
