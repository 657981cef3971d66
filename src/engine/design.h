#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ease.h"
#include "engine/node.h"
#include "engine/text_field.h"

namespace engine {

struct ClipDesign;

struct Cue {
    enum class Kind { Stop, Play, Goto, Sound, Call, Show };

    Kind kind = Kind::Stop;
    std::string argument;
    int frame = 0;
};

template <class T>
struct Key {
    int frame = 1;
    T value{};
    Ease ease = Ease::Linear;
};

struct Track {
    Property property = Property::X;
    std::vector<Key<double>> keys;
};

struct FrameSpan {
    int first = 1;
    int last = 1;
};

/// How a child clip's timeline follows its parent's.
enum class Sync { Free, Same, Stretch, Loop };

struct TextDesign {
    TextStyle style;
    std::string value;
    Label label;
};

struct ChildDesign {
    Node::Kind kind = Node::Kind::Clip;
    std::string name;
    std::vector<FrameSpan> spans;
    std::vector<std::pair<Property, double>> pose;
    std::optional<Color> color;
    std::vector<Track> tracks;
    std::vector<Key<Color>> colorKeys;
    std::optional<Crop> crop;
    bool visible = true;
    bool touchable = true;
    bool button = false;
    bool upright = false;

    std::shared_ptr<const ClipDesign> clip;
    Sync sync = Sync::Free;
    /// The frame on which a clip is held; 0 lets it play.
    int heldFrame = 0;
    const Artwork* artwork = nullptr;
    std::string fills;
    Rect rect;
    double radius = 0;
    std::shared_ptr<const TextDesign> text;
};

/// A clip document with its parameters filled in and everything checked. Clips share it and never change it.
struct ClipDesign {
    std::string name;
    int frames = 1;
    /// Whether it stands still when it appears.
    bool still = false;
    std::map<std::string, int, std::less<>> labels;
    std::vector<ChildDesign> children;
    std::map<int, std::vector<Cue>> cues;
};

}  // namespace engine
