/*
 * Turns pointer positions into target nodes and sends events from the target through its
 * ancestors. Moves, presses and releases go through `pointAt`, which lets the dragged node follow,
 * picks the target, updates the hover and starts a new round of change tracking; `tick` does so
 * only if a change may matter. A press is then checked against deafened branches and uncovered
 * layers before it is taken. Nodes remembered between calls are kept as handles, which may have
 * become empty and are tested before use. The public pointer calls end by settling the stage.
 */
#include "engine/input.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/stage.h"

namespace engine {
namespace {

bool inside(const Crop& crop, Point point) {
    if (!crop.oval) return crop.rect.contains(point);
    const Point offset = point - crop.rect.centre();
    // Dividing by the sides turns the oval into a circle of radius 0.5. In a crop of 100 by 50, a
    // point 40 right of and 10 below the centre becomes (0.4, 0.2), at a distance of about 0.45,
    // and is inside.
    return distance({offset.x / crop.rect.width, offset.y / crop.rect.height}, {}) <= 0.5;
}

/// Over and out are about things, not about each drawing that a thing is made of.
Node& thingAround(Node& node) {
    const bool thing = node.isButton() || node.listens(Pointer::Over) || node.listens(Pointer::Out);
    // The search ends at the root, which therefore stands for being over nothing in particular.
    return thing || !node.parent() ? node : thingAround(*node.parent());
}

std::vector<Handle<>> handlesOf(const std::vector<std::shared_ptr<Node>>& nodes) {
    std::vector<Handle<>> handles;
    for (const auto& node : nodes) handles.emplace_back(*node);
    return handles;
}

bool among(const std::vector<Handle<>>& handles, const Node& node) {
    return std::ranges::find(handles, &node, &Handle<>::get) != handles.end();
}

/// Whether the handles are of the node and its ancestors, innermost first.
bool areLineageOf(const std::vector<Handle<>>& handles, const Node& node) {
    const Node* next = &node;
    for (const Handle<>& handle : handles) {
        if (!next || handle.get() != next) return false;
        next = next->parent();
    }
    // The handles must also reach the root: a list that stops at a node with a parent is no full
    // lineage.
    return !next;
}

/// Whether the node or what is shown inside it is drawn at the point, given in its own coordinates.
bool inked(const Node& node, Point local) {
    if (node.crop() && !inside(*node.crop(), local)) return false;
    for (const auto& child : node.children()) {
        const Matrix matrix = child->matrix();
        if (child->visible() && matrix.invertible() && inked(*child, matrix.inverted().apply(local))) return true;
    }
    return node.covers(local);
}

}  // namespace

// A running drag. `grip` is the offset from the pointer to the node's position in the parent's
// coordinates; it stays zero when the node is locked to the pointer by its centre.
struct Input::Drag : Job {
    std::shared_ptr<Node> node;
    Point grip;

    Point inParent(Point pointer) const { return node->parent() ? node->parent()->fromStage(pointer) : pointer; }
    void follow(Point pointer) const { node->moveTo(inParent(pointer) + grip); }
};

Input::Input(Stage& stage) : stage_(stage) {}

void Input::move(Point position) {
    const auto target = pointAt(position);
    // The first move of a frame is delivered at once and later ones wait for `tick`. Of the moves
    // A, B and C in one frame, listeners hear A now and then C, as `position_` keeps the latest.
    moveHeldBack_ = std::exchange(movedThisFrame_, true);
    if (!moveHeldBack_) deliver(Pointer::Move, *target);
    stage_.settle();
}

void Input::press(Point position) {
    const auto target = pointAt(position);
    // Set on each press, so a mark left by an earlier press without a release cannot swallow this
    // one's release.
    releaseUnheard_ = deafAt(position, *target);
    if (releaseUnheard_) return stage_.settle();
    down_ = true;
    pressed_ = handlesOf(target->lineage());
    // Runs before the event, so listeners already find the buttons in their pressed state.
    showButtonStates();
    deliver(Pointer::Press, *target);
    stage_.settle();
}

void Input::release(Point position) {
    const auto target = pointAt(position);
    if (std::exchange(releaseUnheard_, false)) return stage_.settle();
    if (down_ && deafAt(position, *target)) {
        // The finger came up where presses are not taken. The press still has to end, so the root
        // hears the release, and no click follows.
        lift(stage_.root(), false);
        return stage_.settle();
    }
    const auto pressed = lift(*target, false);
    // The click goes to the innermost node that saw both the press and the release.
    Node* clicked = target.get();
    while (clicked && !among(pressed, *clicked)) clicked = clicked->parent();
    // Release listeners have run by now and may have taken the node off the stage.
    if (clicked && clicked->onStage()) deliver(Pointer::Click, *clicked);
    stage_.settle();
}

void Input::cancel() {
    if (down_) {
        lift(stage_.root(), true);
        releaseUnheard_ = true;
    }
    stage_.settle();
}

std::vector<Handle<>> Input::lift(Node& target, bool cancelled) {
    down_ = false;
    // The list is emptied before the button states are shown and before listeners run, so neither
    // finds the press still going on. The caller needs the old list to find the clicked node.
    auto pressed = std::exchange(pressed_, {});
    showButtonStates();
    PointerEvent event(position_, target);
    event.cancelled = cancelled;
    // The innermost pressed node that still exists.
    const auto reached = std::ranges::find_if(pressed, [](const Handle<>& node) { return bool(node); });
    if (reached != pressed.end()) event.pressed = (*reached)->shared_from_this();
    deliver(Pointer::Release, event);
    return pressed;
}

void Input::deafen(Node& branch, double untilMs) {
    lapse();
    deafness_.push_back({.branch = branch, .untilMs = untilMs});
}

void Input::uncover(Node& layer, Task leaving) {
    Uncovering uncovering{.layer = layer, .area = layer.bounds(), .leaving = std::move(leaving)};
    for (const Node* inner = &layer; Node* parent = inner->parent(); inner = parent) {
        uncovering.ancestors.emplace_back(*parent);
        for (const auto& sibling : parent->children()) {
            // Later children lie on top, so only the siblings before the layer's own branch are
            // beneath it.
            if (sibling.get() == inner) break;
            if (sibling->shown() && sibling->bounds().overlaps(uncovering.area))
                uncovering.below.emplace_back(*sibling);
        }
    }
    lapse();
    // Notes the first place before the record is stored, because `leftWhere` reads
    // `places.front()`. Without a running `leaving`, this also sets `leftMs` at once.
    uncovering.follow(stage_.clock().now());
    uncovered_.push_back(std::move(uncovering));
}

void Input::lapse() {
    const double now = stage_.clock().now();
    std::erase_if(deafness_, [now](const Deafness& old) { return !old.branch || old.untilMs <= now; });
    // A record outlives the layer's leaving by the double tap's time: one that stopped at 1000 ms
    // is dropped at 1300.
    std::erase_if(uncovered_, [now](const Uncovering& old) { return old.leftMs && *old.leftMs + doubleTapMs <= now; });
    for (Uncovering& uncovering : uncovered_) uncovering.follow(now);
}

void Input::Uncovering::follow(double now) {
    if (leftMs) return;
    const bool drawn = layer && layer->onStage() && layer->shown() && layer->alpha() > 0;
    places.emplace_back(now, drawn ? std::optional(layer->stageMatrix()) : std::nullopt);
    // The place is noted first, so the last entry and `leftMs` carry the same time.
    if (!leaving.active()) leftMs = now;
}

bool Input::Uncovering::moving(const Node& node) const {
    return layer && layer->contains(node) && leaving.active();
}

bool Input::Uncovering::beneath(const Node& node) const {
    if (among(ancestors, node)) return true;
    // Only the top of each covered branch is stored, so a node inside one is found through its
    // ancestors.
    for (const Node* inner = &node; inner; inner = inner->parent()) {
        if (among(below, *inner)) return true;
    }
    return false;
}

// Finds the last noted place that is over the spot and gives the time of the entry after it. With
// places at 0 and 40 ms over the spot and one at 80 ms beside it, the answer is 80, and presses
// are taken there from 380 on. If the last entry is still over it, the answer is `leftMs`, or
// infinity while the layer is leaving. If none was, it is the time of the first entry.
double Input::Uncovering::leftWhere(const std::function<bool(const Matrix& place)>& over) const {
    // It has left a point on the first frame that shows it elsewhere.
    double left = places.front().first;
    for (std::size_t index = 0; index < places.size(); ++index) {
        const std::optional<Matrix>& place = places[index].second;
        if (!place || !over(*place)) continue;
        left = index + 1 < places.size() ? places[index + 1].first
                                         : leftMs.value_or(std::numeric_limits<double>::infinity());
    }
    return left;
}

bool Input::Uncovering::inkAt(const Matrix& place, Point position) const {
    // What is gone may have been drawn anywhere within the area.
    return !layer || inked(*layer, place.inverted().apply(position));
}

bool Input::deafened(const Node& node) const {
    const double now = stage_.clock().now();
    return std::ranges::any_of(deafness_, [&](const Deafness& deafness) {
        return now < deafness.untilMs && deafness.branch && deafness.branch->contains(node);
    });
}

// Judges the whole node by bounding boxes, whereas `deafAt` judges one point by what is drawn
// there. One overlapping part is enough to make the node deaf here.
bool Input::deaf(const Node& node) const {
    const double now = stage_.clock().now();
    const Rect bounds = node.bounds();
    return deafened(node) || std::ranges::any_of(uncovered_, [&](const Uncovering& uncovering) {
               if (uncovering.moving(node)) return true;
               if (!uncovering.area.overlaps(bounds) || !uncovering.beneath(node)) return false;
               const Rect part = bounds.intersection(uncovering.area);
               return now < uncovering.leftWhere([&](const Matrix& place) {
                   // A layer that is gone has no bounds to ask for, so each place where it was
                   // drawn counts as covering the part.
                   return !uncovering.layer || uncovering.layer->boundsUnder(place).overlaps(part);
               }) + doubleTapMs;
           });
}

bool Input::deafAt(Point position, const Node& target) const {
    const double now = stage_.clock().now();
    return deafened(target) || std::ranges::any_of(uncovered_, [&](const Uncovering& uncovering) {
               if (uncovering.moving(target)) return true;
               if (!uncovering.area.contains(position) || !uncovering.beneath(target)) return false;
               return now < uncovering.leftWhere([&](const Matrix& place) {
                   return uncovering.inkAt(place, position);
               }) + doubleTapMs;
           });
}

Node& Input::pick(Point position) const {
    Node& hit = under(position);
    return deafAt(position, hit) ? stage_.root() : hit;
}

Node& Input::under(Point position) const {
    Node* hit = pickIn(stage_.root(), position, dragged());
    return hit ? *hit : stage_.root();
}

// Searches depth first and takes the point into each node's own coordinates on the way down. A
// node that is hidden, untouchable or cropped at the point rules out its whole branch.
Node* Input::pickIn(Node& node, Point inParent, const Node* carried) {
    if (!node.visible() || !node.touchable()) return nullptr;
    const Matrix matrix = node.matrix();
    // A node scaled to nothing cannot be hit; `inverted` would give the identity and test the
    // wrong point.
    if (!matrix.invertible()) return nullptr;
    const Point local = matrix.inverted().apply(inParent);
    if (node.crop() && !inside(*node.crop(), local)) return nullptr;
    const auto& children = node.children();
    // Backwards, because the last child is drawn on top and must win.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Node* hit = pickIn(**child, local, carried)) return hit;
    }
    // What is carried by its centre is under the pointer, even if it has a hole there.
    const bool heldThere = &node == carried && distance(local, {}) < 1;
    return heldThere || node.covers(local) ? &node : nullptr;
}

bool Input::wantsHandCursor() const {
    return std::ranges::any_of(underPointer_, [](const Handle<>& node) { return node && node->handCursor(); });
}

Node* Input::dragged() const {
    const auto drag = drag_.lock();
    // An ended drag may still be referenced by someone, so being alive is not enough: it must also
    // have an owner.
    return drag && drag->live() ? drag->node.get() : nullptr;
}

void Input::stopDrag() {
    if (const auto drag = drag_.lock()) drag->end();
}

std::shared_ptr<Job> Input::startDrag(Node& node, bool lockCentre) {
    stopDrag();
    const auto drag = std::make_shared<Drag>();
    drag->node = node.shared_from_this();
    // Taken before the node first follows the pointer, so that it does not jump. A node at (100,
    // 50) grabbed at (110, 55) in its parent's coordinates gets the grip (-10, -5).
    if (!lockCentre) drag->grip = node.position() - drag->inParent(position_);
    drag->follow(position_);
    // Only a weak reference is kept here; the caller must hold on to the returned job.
    drag_ = drag;
    return drag;
}

void Input::tick() {
    lapse();
    // A held-back move delivered now counts as the new frame's move, so further ones in that frame
    // wait again.
    movedThisFrame_ = std::exchange(moveHeldBack_, false);
    if (movedThisFrame_) {
        deliver(Pointer::Move, *pointAt(position_));
    } else if (seen_ && pickedAtRevision_ != stage_.revision()) {
        if (changeMayReachPointer()) {
            pointAt(position_);
        } else {
            // The picture changed out of the pointer's reach, so the revision is taken as seen
            // without the cost of picking.
            pickedAtRevision_ = stage_.revision();
            looked();
        }
    }
}

void Input::changing(Node& node, bool moving) {
    if (!seen_ || changesLost_ || node.changedAfterLook_ == looks_) return;
    // The bounds of a changed node hold what lies within it, before and after, while it stays there.
    for (const Node* outer = moving ? nullptr : node.parent(); outer; outer = outer->parent()) {
        // An ancestor already noted covers this node, unless the node leaves its parent and may
        // end up outside those bounds.
        if (outer->changedAfterLook_ == looks_) return;
    }
    node.changedAfterLook_ = looks_;
    // The 33rd change gives up on the list, and the next tick looks again in any case.
    if (changes_.size() == followedChanges) {
        changesLost_ = true;
        changes_.clear();
        return;
    }
    changes_.push_back({.node = Handle<>(node), .before = node.onStage() ? node.bounds() : Rect{}});
}

bool Input::changeMayReachPointer() const {
    if (changesLost_ || dragged()) return true;
    // Bounds hold all that a node and its children are drawn or touched in; the margin takes in rounding.
    const auto reaches = [&](const Rect& area) { return area.grown(1).contains(position_); };
    return std::ranges::any_of(changes_, [&](const Change& change) {
        // Both the old and the present area count, since a node can move away from the pointer as
        // well as under it.
        return reaches(change.before) || (change.node && change.node->onStage() && reaches(change.node->bounds()));
    });
}

void Input::looked() {
    // Raising the counter outdates the marks on all nodes at once, without visiting them.
    ++looks_;
    changes_.clear();
    changesLost_ = false;
}

std::shared_ptr<Node> Input::pointAt(Point position) {
    position_ = position;
    seen_ = true;
    // Before picking, so that the dragged node is found at its new place.
    if (dragged()) drag_.lock()->follow(position);
    // The shared pointer keeps the target alive while listeners run.
    auto target = under(position).shared_from_this();
    hover(*target);
    // Read after `hover`, so changes made by its listeners and button states do not cause another
    // look by themselves.
    pickedAtRevision_ = stage_.revision();
    looked();
    return target;
}

void Input::hover(Node& target) {
    // The pointer mostly stays over the same thing while the picture changes around it.
    if (!areLineageOf(underPointer_, target)) {
        const auto left = std::exchange(underPointer_, handlesOf(target.lineage()));
        for (const Handle<>& node : left) {
            // Only nodes that the pointer has left go to rest; ancestors common to both lineages
            // keep their state.
            if (node && !among(underPointer_, *node)) node->setButtonState(Node::ButtonState::Rest);
        }
    }
    showButtonStates();

    Node& thing = thingAround(target);
    if (&thing == hovered_.get()) return;
    // Updated before either event is sent, so a listener that causes another look compares with
    // the new thing.
    const Handle<> previous = std::exchange(hovered_, Handle<>(thing));
    if (previous) deliver(Pointer::Out, *previous);
    deliver(Pointer::Over, thing);
}

void Input::showButtonStates() {
    for (const Handle<>& node : underPointer_) {
        if (node)
            node->setButtonState(among(pressed_, *node) ? Node::ButtonState::Pressed : Node::ButtonState::Hovered);
    }
}

void Input::deliver(Pointer type, Node& target) {
    PointerEvent event(position_, target);
    deliver(type, event);
}

void Input::deliver(Pointer type, PointerEvent& event) {
    for (const auto& node : event.target.lineage()) {
        if (node->hooks_) node->hooks_->of(type).emit(event);
    }
}

}  // namespace engine
