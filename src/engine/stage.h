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
    void touch() { ++revision_; }
    std::uint64_t nextNodeId() { return ++nodesMade_; }
    /// How many nodes have been made so far.
    std::uint64_t nodesMade() const { return nodesMade_; }

    Signal<> frameEntered;
    /// A clip on the stage has reached a `sound` cue.
    Signal<const std::string&> soundCued;
    /// A field has been given a label, and waits for its text.
    Signal<TextField&> labelMade;

private:
    void tick();

    ClipLibrary& library_;
    std::uint64_t revision_ = 1;
    std::uint64_t nodesMade_ = 0;
    Random random_;
    Clock clock_;
    Input input_;
    std::shared_ptr<Node> root_;
    std::vector<std::shared_ptr<void>> retired_;
};

}  // namespace engine
