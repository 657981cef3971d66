#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace engine {

struct ChildDesign;
struct ClipDesign;
struct Cue;
struct FrameSpan;

/// A node with a timeline of frames, counted from 1. Entering a frame makes and removes its children and then
/// runs its cues, before the call that sent it there returns. Going to the current frame does neither, and a
/// frame out of range stands for the nearest one.
class Clip final : public Node {
public:
    Clip(Stage& stage, std::shared_ptr<const ClipDesign> design);

    int frame() const { return frame_; }
    int frameCount() const;
    bool atEnd() const { return frame_ == frameCount(); }
    bool playing() const { return playing_; }
    /// The frame that bears a label, or 0.
    int frameOf(std::string_view label) const;
    /// Its document and frame, for messages.
    std::string describe() const;

    void play() { setPlaying(true); }
    void stop() { setPlaying(false); }
    /// The stop or play comes first, so that a cue of the frame wins over it.
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    /// An unknown label changes nothing and gives false.
    bool gotoAndStop(std::string_view label);
    bool gotoAndPlay(std::string_view label);
    /// One frame on, and stops. On the last frame it stays.
    void nextFrame() { gotoAndStop(frame_ + 1); }
    /// As `nextFrame`, but the first frame follows the last.
    void cycle() { gotoAndStop(frame_ % frameCount() + 1); }
    /// Plays from the next frame, which it enters at once.
    void playOn() { gotoAndPlay(frame_ + 1); }

    /// Moves every playing clip in the tree of `root` one frame on.
    static void advanceAll(Node& root);

private:
    friend class Node;

    void setPlaying(bool playing);
    void begin(int frame);
    void enter(int frame);
    void run(const Cue& cue);
    void arrange(double position);
    void place(std::size_t index, const FrameSpan& span, double position);
    std::size_t depthFor(std::size_t index) const;
    static void follow(Node& node, const ChildDesign& design, const FrameSpan& span, double position);

    std::shared_ptr<const ClipDesign> design_;
    /// For each child of the design, its instance while it exists.
    std::vector<std::shared_ptr<Node>> placed_;
    int frame_ = 0;
    /// Counts the frames entered, so that a jump made by a cue's listener can be noticed.
    unsigned entries_ = 0;
    bool playing_ = false;
};

}  // namespace engine
