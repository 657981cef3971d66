#pragma once

#include <memory>
#include <vector>

#include "engine/job.h"
#include "engine/node.h"
#include "engine/pointer.h"

namespace engine {

/// The pointer: a mouse or a finger. It picks targets, delivers events and carries the dragged node.
class Input {
public:
    explicit Input(Stage& stage);

    /// Listeners hear at most one move a frame, the latest; the dragged node follows every one.
    void move(Point position);
    void press(Point position);
    /// Unheard after a press that was not taken or was cancelled.
    void release(Point position);
    /// Lifts the finger where it is, as a phone cancels a touch: the press ends as a release that reaches nothing,
    /// which only the stage's root hears, marked `cancelled`. The finger's own release comes later, unheard.
    void cancel();
    /// Until `untilMs` on the clock, a press that would reach `branch` is not taken, and a release there reaches
    /// nothing.
    void deafen(Node& branch, double untilMs);
    /// Whether a press on the node would not be taken now, for that reason.
    bool deaf(const Node& node) const;

    Point position() const { return position_; }
    bool down() const { return down_; }
    /// The innermost node that a press at this point would reach; the root where there is nothing.
    Node& pick(Point position) const;
    bool wantsHandCursor() const;

    Node* dragged() const;
    void stopDrag();

private:
    friend class Scope;
    friend class Stage;

    struct Drag;

    std::shared_ptr<Job> startDrag(Node& node, bool lockCentre);
    /// Delivers a held-back move, and notices what has come under the resting pointer.
    void tick();
    /// Moves the pointer and the dragged node, sends over and out, and gives the target.
    std::shared_ptr<Node> pointAt(Point position);
    /// The innermost node under the point, deaf or not.
    Node& under(Point position) const;
    Node* pickIn(Node& node, Point inParent) const;
    /// Ends the press with a release to the target, and gives what the press reached.
    std::vector<Handle<>> lift(Node& target, bool cancelled);
    void hover(Node& target);
    void showButtonStates();
    void deliver(Pointer type, Node& target, bool cancelled = false);

    Stage& stage_;
    Point position_;
    bool seen_ = false;
    bool down_ = false;
    bool releaseUnheard_ = false;
    bool movedThisFrame_ = false;
    bool moveHeldBack_ = false;
    std::uint64_t pickedAtRevision_ = 0;
    std::vector<Handle<>> pressed_;
    std::vector<Handle<>> underPointer_;
    Handle<> hovered_;
    Handle<> deafBranch_;
    double deafUntil_ = 0;
    std::weak_ptr<Drag> drag_;
};

}  // namespace engine
