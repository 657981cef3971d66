#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/signal.h"

namespace engine {

class ClipLibrary;
class Graphics;

/// What lives on a stage at a moment. Leaving a page should bring every figure back to what it was before.
struct Census {
    std::int64_t nodes = 0;
    /// Pointer, call and signal listeners, and per-frame callbacks.
    std::int64_t listeners = 0;
    /// Delays, intervals and tweens.
    std::int64_t timers = 0;
    /// Everything else that scopes own: drags, cleanups, requests.
    std::int64_t otherJobs = 0;

    bool operator==(const Census&) const = default;
};

/// The world of one running app: the display tree, its clock, its pointer and its chance.
/// It must outlive every scope on it.
class Stage {
public:
    Stage(ClipLibrary& library, std::uint32_t seed);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// The top of the tree. Its listeners hear every pointer event that nobody stopped.
    Node& root() const { return *root_; }
    Clock& clock() { return clock_; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    ClipLibrary& library() const { return library_; }
    Graphics& graphics() const;

    /// Keeps an object until the current event is over, so that it can be let go from within its own callback.
    void retire(std::shared_ptr<void> object) { retired_.push_back(std::move(object)); }
    /// Destroys what was retired. For those who deliver events, once nothing is on the call stack.
    void settle();

    /// Grows whenever the picture may have changed.
    std::uint64_t revision() const { return revision_; }
    /// Tells that the node, or what lies within it, is about to change; `moving` where it is to leave its parent.
    void changing(Node& node, bool moving = false) {
        ++revision_;
        input_.changing(node, moving);
    }
    std::uint64_t nextNodeId() { return ++nodesMade_; }
    /// How many nodes have been made so far.
    std::uint64_t nodesMade() const { return nodesMade_; }
    const Census& census() const { return census_; }

    Signal<> frameEntered;
    /// A clip on the stage has reached a `sound` cue.
    Signal<const std::string&> soundCued;
    /// A field has been given a label, and waits for its text.
    Signal<TextField&> labelMade;

private:
    friend class Node;
    friend class Scope;
    void tick();

    ClipLibrary& library_;
    std::uint64_t revision_ = 1;
    std::uint64_t nodesMade_ = 0;
    Census census_;
    Random random_;
    Clock clock_;
    Input input_;
    std::shared_ptr<Node> root_;
    std::vector<std::shared_ptr<void>> retired_;
};

}  // namespace engine
