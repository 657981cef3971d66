/*
 * Runs timelines. `enter` moves a clip to a frame: `arrange` first makes, updates or removes the
 * children by their spans, then the frame's cues run. Cues and new children can send the same clip
 * elsewhere in the middle of this, so `entries_` and `frame_` are compared along the way to drop
 * work for a frame already left. Child clips with a sync other than Free get their position from
 * the parent through `follow` and `arrange`, which runs no cues of theirs.
 */
#include "engine/clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/design.h"
#include "engine/leaves.h"
#include "engine/stage.h"

namespace engine {
namespace {

double between(double from, double to, double share) {
    return std::lerp(from, to, share);
}

Color between(Color from, Color to, double share) {
    return from.mixed(to, share);
}

// Needs at least one key, sorted by frame. Outside the keys the nearest value holds; between two,
// the ease of the later one applies. With value 0 at frame 1 and 10 at frame 5, position 2 gives a
// share of 1/4 before easing, so 2.5 if the ease is linear.
template <class T>
T valueAt(const std::vector<Key<T>>& keys, double position) {
    const auto next = std::ranges::find_if(keys, [&](const Key<T>& key) { return key.frame > position; });
    if (next == keys.begin()) return next->value;
    const Key<T>& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return between(last.value, next->value, eased(next->ease, (position - last.frame) / (next->frame - last.frame)));
}

// For a child of 4 frames on a span from 11 to 20, position 16 is 5 frames in: Loop gives 1 + 5
// mod 4 = 2, Same gives 16, and the last case stretches the child over the span, 1 + 5 * 3 / 9 =
// 2.67. A span of one frame shows the child's end, which also avoids a division by zero.
double syncedPosition(const ChildDesign& design, const FrameSpan& span, double position) {
    const int frames = design.clip->frames;
    const double into = position - span.first;
    if (design.sync == Sync::Loop) return 1 + std::fmod(into, frames);
    if (design.sync == Sync::Same) return position;
    if (span.last == span.first) return frames;
    return std::min<double>(frames, 1 + into * (frames - 1) / (span.last - span.first));
}

std::shared_ptr<Node> instantiate(Stage& stage, const ChildDesign& design) {
    switch (design.kind) {
        case Node::Kind::Drawing: return std::make_shared<Drawing>(stage, *design.artwork, design.fills);
        case Node::Kind::Area: return std::make_shared<Area>(stage, design.rect);
        case Node::Kind::Box: return std::make_shared<Box>(stage, design.rect, design.radius);
        case Node::Kind::Text: return std::make_shared<TextField>(stage, design.rect, design.text->style);
        default: return std::make_shared<Clip>(stage, design.clip);
    }
}

// A clip due to move, held alive while the cues of earlier ones run, with its `entries_` at the
// time of collecting.
struct PlayingClip {
    std::shared_ptr<Clip> clip;
    unsigned entries;
};

}  // namespace

// `frame_` is still 0 here, so the first `enter` cannot be mistaken for a visit to the current
// frame.
Clip::Clip(Stage& stage, std::shared_ptr<const ClipDesign> design)
    : Node(stage, Kind::Clip), design_(std::move(design)), placed_(design_->children.size()) {}

int Clip::frameCount() const {
    return design_->frames;
}

int Clip::frameOf(std::string_view label) const {
    const auto found = design_->labels.find(label);
    return found == design_->labels.end() ? 0 : found->second;
}

std::string Clip::describe() const {
    return design_->name + " on frame " + std::to_string(frame_);
}

void Clip::gotoAndStop(int frame) {
    stop();
    enter(frame);
}

void Clip::gotoAndPlay(int frame) {
    play();
    enter(frame);
}

bool Clip::gotoAndStop(std::string_view label) {
    const int frame = frameOf(label);
    if (frame != 0) gotoAndStop(frame);
    return frame != 0;
}

bool Clip::gotoAndPlay(std::string_view label) {
    const int frame = frameOf(label);
    if (frame != 0) gotoAndPlay(frame);
    return frame != 0;
}

void Clip::advanceAll(Node& root) {
    std::vector<PlayingClip> clips;
    const auto collect = [&clips](const auto& self, Node& node) -> void {
        // Skips whole subtrees, so `playingClips_` must also count the playing clips further down,
        // not just the node itself.
        if (node.frozen() || node.playingClips_ == 0) return;
        if (node.kind() == Kind::Clip) {
            auto& clip = static_cast<Clip&>(node);
            if (clip.playing_ && clip.frameCount() > 1) {
                clips.push_back({std::static_pointer_cast<Clip>(clip.shared_from_this()), clip.entries_});
            }
        }
        for (const auto& child : node.children()) self(self, *child);
    };
    collect(collect, root);

    // An earlier clip's cue may have stopped, moved or removed a later one.
    for (const auto& [clip, entries] : clips) {
        if (clip->playing_ && clip->entries_ == entries && root.contains(*clip)) {
            // The last frame wraps to the first: of 5 frames, 5 % 5 + 1 = 1, while 3 leads to 4.
            clip->enter(clip->frame_ % clip->frameCount() + 1);
        }
    }
}

void Clip::setPlaying(bool playing) {
    // The count moves only on a real change, or it would drift. A clip of one frame records the
    // state but is not counted, as it has nowhere to go.
    if (std::exchange(playing_, playing) != playing && frameCount() > 1) countPlayingClips(playing ? 1 : -1);
}

void Clip::begin(int frame) {
    setPlaying(!design_->still);
    enter(frame);
}

void Clip::enter(int frame) {
    frame = std::clamp(frame, 1, frameCount());
    if (frame == frame_) return;
    // Taken before `arrange`, because a new child's cues may already send this clip to another
    // frame.
    const unsigned entry = ++entries_;
    arrange(frame);
    const auto cues = design_->cues.find(frame);
    if (cues == design_->cues.end()) return;
    for (const Cue& cue : cues->second) {
        // With the cues Goto 7 and Stop on frame 3, the Goto enters frame 7 and raises `entries_`,
        // so the Stop of frame 3 is dropped. A Goto to the current frame enters nothing, and the
        // Stop still runs.
        if (entries_ == entry) run(cue);
    }
}

void Clip::run(const Cue& cue) {
    switch (cue.kind) {
        case Cue::Kind::Stop: return stop();
        case Cue::Kind::Play: return play();
        case Cue::Kind::Goto: return enter(cue.frame);
        case Cue::Kind::Sound:
            if (onStage()) stage().soundCued.emit(cue.argument);
            return;
        case Cue::Kind::Call:
            for (const auto& node : lineage()) {
                if (node->hooks_) node->hooks_->calls.emit(*this, cue.argument);
            }
            return;
        case Cue::Kind::Show:
            if (Node* node = find(cue.argument)) node->show();
            return;
    }
}

void Clip::arrange(double position) {
    // A synced clip may stand between frames: the whole part picks the children, while tracks use
    // the full position. The small addend keeps a rounding error such as 2.9999999999 from showing
    // frame 2.
    const int frame = frame_ = static_cast<int>(position + 1e-9);
    // Stops short if a new child's first cue has sent this clip elsewhere.
    for (std::size_t index = 0; index < placed_.size() && frame_ == frame; ++index) {
        const ChildDesign& design = design_->children[index];
        const auto span = std::ranges::find_if(
            design.spans, [&](const FrameSpan& frames) { return frame >= frames.first && frame <= frames.last; });
        // A child that code has moved elsewhere keeps its slot until its span ends, so no second
        // instance appears meanwhile. It is neither updated nor removed from its new parent.
        std::shared_ptr<Node>& node = placed_[index];
        if (span == design.spans.end()) {
            if (node && node->parent() == this) node->remove();
            if (node) stage().retire(std::move(node));
        } else if (!node) {
            place(index, *span, position);
        } else if (node->parent() == this) {
            follow(*node, design, *span, position);
        }
    }
}

void Clip::place(std::size_t index, const FrameSpan& span, double position) {
    const ChildDesign& design = design_->children[index];
    const auto node = instantiate(stage(), design);
    node->name_ = design.name;
    for (const auto& [property, value] : design.pose) node->values_[static_cast<std::size_t>(property)] = value;
    node->color_ = design.color;
    node->crop_ = design.crop;
    node->visible_ = design.visible;
    node->touchable_ = design.touchable;
    node->button_ = design.button;
    node->upright_ = design.upright;
    insert(*node, depthFor(index));
    // Must come before the child's first cues below: they may send this clip on and arrange it
    // again, and an empty slot would then get a second instance.
    placed_[index] = node;
    follow(*node, design, span, position);

    if (design.text) {
        auto& field = static_cast<TextField&>(*node);
        field.setText(design.text->value);
        if (!design.text->label.key.empty()) field.setLabel(design.text->label);
    } else if (design.clip && design.sync == Sync::Free) {
        auto& clip = static_cast<Clip&>(*node);
        design.heldFrame != 0 ? clip.gotoAndStop(design.heldFrame) : clip.begin(1);
    }
}

/// Beneath the lowest child that belongs above it: a later one of the design, or one that code has added.
std::size_t Clip::depthFor(std::size_t index) const {
    // With A and C of the design and X added by code in the order A, X, C, placing B, which comes
    // between A and C in the design, stops at X and gives depth 1. If all children are earlier
    // ones, the new child goes on top.
    const auto earlier = placed_.begin() + static_cast<std::ptrdiff_t>(index);
    const auto above = std::ranges::find_if(
        children(), [&](const auto& child) { return std::find(placed_.begin(), earlier, child) == earlier; });
    return static_cast<std::size_t>(above - children().begin());
}

void Clip::follow(Node& node, const ChildDesign& design, const FrameSpan& span, double position) {
    for (const Track& track : design.tracks) node.setKeyed(track.property, valueAt(track.keys, position));
    if (!design.colorKeys.empty()) node.setKeyed(valueAt(design.colorKeys, position));
    // The cast relies on the design giving a sync other than Free to clips alone. Synced clips
    // inside the child follow in the same call.
    if (design.sync != Sync::Free) static_cast<Clip&>(node).arrange(syncedPosition(design, span, position));
}

}  // namespace engine
