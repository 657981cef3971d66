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
    void release(Point position);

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
    Node* pickIn(Node& node, Point inParent) const;
    void hover(Node& target);
    void showButtonStates();
    void deliver(Pointer type, Node& target);

    Stage& stage_;
    Point position_;
    bool seen_ = false;
    bool down_ = false;
    bool movedThisFrame_ = false;
    bool moveHeldBack_ = false;
    std::uint64_t pickedAtRevision_ = 0;
    std::vector<Handle<>> pressed_;
    std::vector<Handle<>> underPointer_;
    Handle<> hovered_;
    std::weak_ptr<Drag> drag_;
};

}  // namespace engine
