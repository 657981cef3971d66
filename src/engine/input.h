#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/job.h"
#include "engine/node.h"
#include "engine/pointer.h"

namespace engine {

/// The pointer: a mouse or a finger. It picks targets, delivers events and carries the dragged node.
class Input {
public:
    /// How long after a tap a child's second tap may come, and land on whatever the first one uncovered.
    static constexpr double doubleTapMs = 300;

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
    /// A layer goes away on a press: at once, or by `leaving`, a tween or transition of it. So that a child's second
    /// tap does nothing, the layer takes no press while `leaving` runs, and what lay beneath it within the bounds
    /// that it has now takes none at a point until a double tap's time after the layer has left that point. What
    /// shows there later, the layer shown again among it, takes presses as if nothing had gone.
    void uncover(Node& layer, Task leaving = {});
    /// Whether a press on some part of the node would not be taken now, for those reasons.
    bool deaf(const Node& node) const;

    Point position() const { return position_; }
    bool down() const { return down_; }
    /// The innermost node that a press at this point would reach; the root where there is nothing.
    Node& pick(Point position) const;
    /// The innermost node under the point, deaf or not.
    Node& under(Point position) const;
    bool wantsHandCursor() const;

    Node* dragged() const;
    void stopDrag();

private:
    friend class Scope;
    friend class Stage;

    struct Drag;
    /// A branch that takes no press for a while.
    struct Deafness {
        Handle<> branch;
        double untilMs = 0;
    };
    /// A layer that went away on a press, and what lay beneath it then.
    struct Uncovering {
        Handle<> layer;
        /// Its bounds then.
        Rect area;
        Task leaving;
        /// Its ancestors, and the branches beside them that were shown below it within the area.
        std::vector<Handle<>> ancestors;
        std::vector<Handle<>> below;
        /// Where it was drawn on the stage then and on each frame while it left; nowhere while it was not drawn.
        std::vector<std::pair<double, std::optional<Matrix>>> places;
        /// When it stopped leaving.
        std::optional<double> leftMs;

        /// Notes where it is, until it has stopped leaving.
        void follow(double now);
        /// Whether the node is part of the layer while it leaves.
        bool moving(const Node& node) const;
        bool beneath(const Node& node) const;
        /// Since when it has not been drawn where `over` tells that a place of it lies over what is asked about.
        double leftWhere(const std::function<bool(const Matrix& place)>& over) const;
        bool inkAt(const Matrix& place, Point position) const;
    };

    /// A node that changed since the pointer last looked, and where it lay before.
    struct Change {
        Handle<> node;
        Rect before;
    };
    /// Beyond this many changed nodes, a resting pointer looks again whatever changed.
    static constexpr std::size_t followedChanges = 32;

    std::shared_ptr<Job> startDrag(Node& node, bool lockCentre);
    /// Notes where a node lies before it changes: a resting pointer looks again only if a change may have reached it.
    /// `moving` where the node leaves its parent.
    void changing(Node& node, bool moving);
    bool changeMayReachPointer() const;
    /// Starts a new look of the pointer, after which changes count.
    void looked();
    /// Delivers a held-back move, and notices what has come under the resting pointer.
    void tick();
    /// Moves the pointer and the dragged node, sends over and out, and gives the target.
    std::shared_ptr<Node> pointAt(Point position);
    /// `carried` is what is dragged, if anything.
    static Node* pickIn(Node& node, Point inParent, const Node* carried);
    /// Ends the press with a release to the target, and gives what the press reached.
    std::vector<Handle<>> lift(Node& target, bool cancelled);
    void hover(Node& target);
    void showButtonStates();
    void deliver(Pointer type, Node& target);
    void deliver(Pointer type, PointerEvent& event);
    /// Forgets the deafness that is over, and notes where the layers that are leaving are.
    void lapse();
    /// Whether a press at the point, which reaches the target, is not taken now.
    bool deafAt(Point position, const Node& target) const;
    bool deafened(const Node& node) const;

    Stage& stage_;
    Point position_;
    bool seen_ = false;
    bool down_ = false;
    bool releaseUnheard_ = false;
    bool movedThisFrame_ = false;
    bool moveHeldBack_ = false;
    std::uint64_t pickedAtRevision_ = 0;
    std::uint64_t looks_ = 1;
    std::vector<Change> changes_;
    bool changesLost_ = false;
    std::vector<Handle<>> pressed_;
    std::vector<Handle<>> underPointer_;
    Handle<> hovered_;
    std::vector<Deafness> deafness_;
    std::vector<Uncovering> uncovered_;
    std::weak_ptr<Drag> drag_;
};

}  // namespace engine
