/*
 * Turns the YAML values of one clip into a tree of `ClipDesign` and `ChildDesign` objects. The
 * work begins in `readDocument`, which reads the content first, then the labels, then the cues,
 * because labels are checked against the frame count and cues look up both labels and children.
 * `readKind` goes back to `readDocument` for a clip written in place and to `readContent` for
 * groups and looks, which is how the tree grows. Entries with `each` are turned into plain copies
 * before they are read. A value that does not fit throws through `Value::fail`, so no half-filled
 * design is returned.
 */
#include "engine/design_reader.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/clip_library.h"

namespace engine {
namespace {

using Pose = std::vector<std::pair<Property, double>>;

// The keys that `readKind` accepts for a child of whatever kind, on top of the kind's own. A new
// shared key must be added here, or `expectKeys` refuses the document before the key is read.
const std::initializer_list<std::string_view> commonKeys = {
    "name", "at",      "x",     "y",      "scale", "rotate",    "alpha", "color", "frames",
    "keys", "visible", "touch", "button", "crop",  "crop_oval", "each",  "step",  "upright"};

// Compares the text with the names in turn and returns the value paired with the match. An unknown
// word fails at its own line in the document, so a misspelling never falls back to a default.
template <class T>
T choose(const Value& value, std::initializer_list<std::pair<std::string_view, T>> choices) {
    for (const auto& [name, choice] : choices) {
        if (value.asText() == name) return choice;
    }
    value.fail("\"" + value.text + "\" means nothing here");
}

// Collects just the properties the map mentions, so a missing one can be told from one set to 0.
// The same function serves a child's resting pose and each of its key frames.
Pose readPose(const Value& map) {
    Pose pose;
    const auto pair = [&](Property first, Property second, Point point) {
        pose.insert(pose.end(), {{first, point.x}, {second, point.y}});
    };
    if (const Value* at = map.find("at")) pair(Property::X, Property::Y, at->asPoint());
    // A list scales the axes separately, while a single number serves both: `scale: 2` gives
    // ScaleX 2 and ScaleY 2.
    if (const Value* scale = map.find("scale")) {
        pair(Property::ScaleX, Property::ScaleY, scale->isList() ? scale->asPoint() : Point{1, 1} * scale->asNumber());
    }
    for (const auto& [key, property] : {std::pair{"x", Property::X},
                                        {"y", Property::Y},
                                        {"rotate", Property::Rotation},
                                        {"alpha", Property::Alpha}}) {
        if (const Value* value = map.find(key)) pose.emplace_back(property, value->asNumber());
    }
    return pose;
}

// A key without `ease` is linear. The names cover a part of the `Ease` values, so curves such as
// CubicIn cannot be asked for in a document.
Ease readEase(const Value& key) {
    const Value* ease = key.find("ease");
    if (!ease) return Ease::Linear;
    return choose<Ease>(*ease, {{"linear", Ease::Linear},
                                {"in", Ease::QuadIn},
                                {"out", Ease::QuadOut},
                                {"in_out", Ease::QuadInOut},
                                {"back", Ease::BackOut},
                                {"elastic", Ease::ElasticOut},
                                {"hold", Ease::Hold}});
}

// Splits key frames, which are written by frame, into tracks, which are kept by property. For
// example, `1: {at: [0, 0]}` and `10: {x: 50}` give an X track with keys on frames 1 and 10 and a
// Y track with one key on frame 1. Colours go to `colorKeys`, as a `Track` holds plain numbers.
void readKeys(const Value& keys, ChildDesign& child) {
    keys.expectMap();
    for (std::size_t i = 0; i < keys.keys.size(); ++i) {
        const int frame = keys.keys[i].asInteger();
        const Value& key = keys.items[i];
        key.expectKeys({"at", "x", "y", "scale", "rotate", "alpha", "color", "ease"});
        const Ease ease = readEase(key);
        for (const auto& [property, value] : readPose(key)) {
            auto track = std::ranges::find(child.tracks, property, &Track::property);
            // The first key for a property opens its track. `insert` may move the vector's
            // contents, so the iterator it returns has to replace the old one.
            if (track == child.tracks.end()) track = child.tracks.insert(track, {property, {}});
            track->keys.push_back({frame, value, ease});
        }
        if (const Value* color = key.find("color")) child.colorKeys.push_back({frame, color->asColor(), ease});
    }
    // The document may list its frames in any order, but the tracks leave here in rising order.
    // The sort is stable, so keys on the same frame stay as they were written.
    for (Track& track : child.tracks) std::ranges::stable_sort(track.keys, {}, &Key<double>::frame);
    std::ranges::stable_sort(child.colorKeys, {}, &Key<Color>::frame);
}

/// "7", "6-15" or "6-".
FrameSpan readSpan(const Value& value, int frames) {
    const char* end = value.asText().data() + value.text.size();
    // These starting values carry the special cases, because `from_chars` leaves its target alone
    // when it finds no number. A text without a leading number keeps `first` at 0 and is refused
    // below, and in "6-" the missing end keeps `last` at the final frame.
    FrameSpan span{0, frames};
    const char* rest = std::from_chars(value.text.data(), end, span.first).ptr;
    if (rest == end) {
        span.last = span.first;
    } else if (*rest == '-') {
        rest = std::from_chars(rest + 1, end, span.last).ptr;
    }
    // `rest` short of the end means that something unread follows, as in "6-15x". With 20 frames,
    // "6-15" passes, while "0", "15-6" and "6-21" fail.
    if (rest != end || span.first < 1 || span.first > span.last || span.last > frames) {
        value.fail("\"" + value.text + "\" is not within the frames 1-" + std::to_string(frames));
    }
    return span;
}

// A label wins over a number, so a label named "7" hides frame 7. Without a matching label the
// text is read as a span and its first frame is taken. The design's `frames` and `labels` must
// therefore be filled in before this is called.
int readFrame(const Value& value, const ClipDesign& design) {
    const auto label = design.labels.find(value.asText());
    return label != design.labels.end() ? label->second : readSpan(value, design.frames).first;
}

// Keys that are missing leave the defaults of `TextDesign` and `TextStyle` in place.
std::shared_ptr<const TextDesign> readText(const Value& map) {
    auto text = std::make_shared<TextDesign>();
    TextStyle& style = text->style;
    if (const Value* value = map.find("value")) text->value = value->asText();
    if (const Value* value = map.find("key")) text->label.key = value->asText();
    if (const Value* value = map.find("lines")) text->label.lines = value->asInteger();
    if (const Value* value = map.find("case")) text->label.caseMode = value->asText();
    if (const Value* value = map.find("size")) style.size = value->asNumber();
    if (const Value* value = map.find("bold")) style.bold = value->asFlag();
    if (const Value* value = map.find("color")) style.color = value->asColor();
    if (const Value* value = map.find("outline")) style.outline = value->asColor();
    if (const Value* value = map.find("outline_width")) style.outlineWidth = value->asNumber();
    if (const Value* value = map.find("wrap")) style.wrap = value->asFlag();
    if (const Value* value = map.find("valign"))
        style.middle = choose<bool>(*value, {{"top", false}, {"middle", true}});
    if (const Value* value = map.find("align")) {
        style.align =
            choose<Align>(*value, {{"left", Align::Left}, {"center", Align::Centre}, {"right", Align::Right}});
    }
    return text;
}

// Builds one style rule pair per entry: `skin: "#f00"` becomes
// `.skin{fill:#f00;stop-color:#f00}.skin-line{stroke:#f00}`. An entry without a value adds no
// rule.
std::string readFills(const Value& fills) {
    fills.expectMap();
    std::string css;
    for (std::size_t i = 0; i < fills.keys.size(); ++i) {
        if (fills.items[i].isNull()) continue;
        // The colour is parsed for the check alone and its result dropped. The rule keeps the text
        // as written, and "none" is let through because `asColor` would refuse it.
        if (fills.items[i].asText() != "none") fills.items[i].asColor();
        const std::string& name = fills.keys[i].asText();
        const std::string& color = fills.items[i].text;
        css += "." + name + "{fill:" + color + ";stop-color:" + color + "}." + name + "-line{stroke:" + color + "}";
    }
    return css;
}

/// The values of `$n`: a range such as 7-12 gives its own, and a list or a count starts at 1.
FrameSpan readNumbering(const Value& each) {
    // An empty list gives the span 1 to 0, which `readRows` turns into no rows at all.
    if (each.isList()) return {1, static_cast<int>(each.items.size())};
    const std::size_t dash = each.asText().find('-');
    // A dash counts as a range sign only between other characters. "7-12" is a range, whereas "-3"
    // goes to `asInteger` and is raised to 0, which means no copies.
    const bool range = dash != std::string::npos && dash > 0 && dash + 1 < each.text.size();
    return range ? readSpan(each, std::numeric_limits<int>::max()) : FrameSpan{1, std::max(0, each.asInteger())};
}

/// The parameters of each copy of a repeated child.
std::vector<Value::Bindings> readRows(const Value& each) {
    const auto [first, last] = readNumbering(each);
    // Both ends are included: 7-12 makes 12 - 7 + 1 = 6 rows, with `$n` running from 7 to 12.
    std::vector<Value::Bindings> rows(last - first + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string number = std::to_string(first + i);
        rows[i]["n"] = {.kind = Value::Kind::Text, .line = each.line, .file = each.file, .text = number};
        if (!each.isList()) continue;
        const Value& row = each.items[i];
        row.expectMap();
        // The row's keys are stored after `n`, so a row with its own `n` replaces the running
        // number.
        for (std::size_t k = 0; k < row.keys.size(); ++k) rows[i][row.keys[k].text] = row.items[k];
    }
    return rows;
}

// Moves the resting pose and the key frames alike, so that an animated copy is displaced along its
// whole path. A property without a pose entry counts as 0. The new sum is appended to the pose and
// the earlier entry stays in the list.
void shift(ChildDesign& child, Property property, double by) {
    const auto posed = std::ranges::find(child.pose, property, &Pose::value_type::first);
    child.pose.emplace_back(property, by + (posed == child.pose.end() ? 0 : posed->second));
    for (Track& track : child.tracks) {
        for (Key<double>& key : track.keys) key.value += track.property == property ? by : 0;
    }
}

// Looks up a dotted path, one name per level: "door.handle" needs a child "door" whose clip has a
// child "handle". A child without a name uses up no part of the path and its clip is searched with
// the whole of it, so wrapping children in an unnamed group does not change their paths.
bool hasChild(const ClipDesign& design, std::string_view path) {
    const std::size_t dot = path.find('.');
    return std::ranges::any_of(design.children, [&](const ChildDesign& child) {
        if (child.name.empty()) return child.clip && hasChild(*child.clip, path);
        if (child.name != path.substr(0, dot)) return false;
        return dot == std::string_view::npos || (child.clip && hasChild(*child.clip, path.substr(dot + 1)));
    });
}

// Holds what stays the same during one read. `name_` goes into each design made here, so clips
// written in place, groups and looks carry the name of the document around them.
class Reader {
public:
    Reader(ClipLibrary& library, std::string name) : library_(library), name_(std::move(name)) {}

    std::shared_ptr<const ClipDesign> readDocument(const Value& document) {
        document.expectKeys({"params", "frames", "labels", "children", "looks", "cues"});
        const Value* frames = document.find("frames");
        if (frames && frames->asInteger() < 1) frames->fail("a clip has at least one frame");
        // Content comes first because looks can raise the frame count, and the labels below are
        // checked against the final count.
        auto design = readContent(document, frames ? frames->asInteger() : 1);
        if (const Value* labels = document.find("labels")) {
            labels->expectMap();
            for (std::size_t i = 0; i < labels->keys.size(); ++i) {
                // Labels are stored one by one, so a label may refer to one that stands above it.
                design->labels[labels->keys[i].asText()] = readFrame(labels->items[i], *design);
            }
        }
        // Cues come last: `goto` needs the labels and `show` needs the children.
        if (const Value* cues = document.find("cues")) readCues(*cues, *design);
        return design;
    }

private:
    /// The `children` and `looks` of a document or a child.
    std::shared_ptr<ClipDesign> readContent(const Value& map, int frames) {
        auto design = std::make_shared<ClipDesign>();
        std::vector<Value> looks;
        // Looks are expanded before the frame count is set, since each copy takes a frame of its
        // own.
        if (const Value* list = map.find("looks")) looks = repeated(*list);
        design->name = name_;
        // Must be settled before children are read, because their spans are checked against it.
        // Five looks in a clip of one frame make it five frames long.
        design->frames = std::max(frames, static_cast<int>(looks.size()));
        design->still = !looks.empty();
        if (const Value* children = map.find("children")) {
            for (const Value* child : children->flattened()) addChild(*child, *design);
        }
        for (int frame = 1; const Value& look : looks) {
            // An empty look still uses up its frame: `[a, ~, b]` shows a on frame 1, nothing on 2
            // and b on 3. The span set here replaces one that the look gave itself.
            if (!look.isNull()) design->children.emplace_back(readChild(look, design->frames)).spans = {{frame, frame}};
            ++frame;
        }
        return design;
    }

    /// The entries of a list, with a copy for each row of those that have `each`.
    static std::vector<Value> repeated(const Value& list) {
        std::vector<Value> copies;
        for (const Value* entry : list.flattened()) {
            const Value* each = entry->find("each");
            if (!each) {
                copies.push_back(*entry);
                continue;
            }
            Value pattern = *entry;
            // Emptying `each` makes the copy an ordinary entry. If it stayed, `expanded` would
            // take `$n` and the row's keys out of the bindings as belonging to an inner
            // repetition, and they would not be filled in. `find` returns a pointer into `items`,
            // so the subtraction gives the index.
            pattern.items[static_cast<std::size_t>(each - entry->items.data())] = {};
            for (const Value::Bindings& row : readRows(*each)) copies.push_back(pattern.expanded(row));
        }
        return copies;
    }

    // An empty entry is skipped, which lets a parameter leave a child out.
    void addChild(const Value& value, ClipDesign& design) {
        if (value.isNull()) return;
        if (!value.find("each")) return design.children.push_back(readChild(value, design.frames));
        for (int index = 0; const Value& copy : repeated(value)) {
            ChildDesign& child = design.children.emplace_back(readChild(copy, design.frames));
            // The first copy stays in place and the others move on by whole steps: `step: [40, 0]`
            // with `each: 3` shifts the copies by 0, 40 and 80. `step` is read from the expanded
            // copy, so it may use the row's values.
            if (const Value* step = copy.find("step")) {
                shift(child, Property::X, step->asPoint().x * index);
                shift(child, Property::Y, step->asPoint().y * index);
            }
            ++index;
        }
    }

    // A child is present on all frames of its parent unless `frames` narrows that. A bare text is
    // short for a drawing of that name with default settings.
    ChildDesign readChild(const Value& value, int frames) {
        ChildDesign child{.spans = {{1, frames}}};
        if (value.isText()) {
            readArt(value, child);
            return child;
        }
        // Goes first, so that unknown keys are refused before the shared ones are read.
        readKind(value, frames, child);
        child.pose = readPose(value);
        if (const Value* name = value.find("name")) child.name = name->asText();
        if (const Value* color = value.find("color")) child.color = color->asColor();
        if (const Value* keys = value.find("keys")) readKeys(*keys, child);
        if (const Value* visible = value.find("visible")) child.visible = visible->asFlag();
        if (const Value* touch = value.find("touch")) child.touchable = touch->asFlag();
        if (const Value* button = value.find("button")) child.button = button->asFlag();
        if (const Value* upright = value.find("upright")) child.upright = upright->asFlag();
        if (const Value* crop = value.find("crop")) child.crop = Crop{crop->asRect(), false};
        if (const Value* crop = value.find("crop_oval")) child.crop = Crop{crop->asRect(), true};
        if (const Value* spans = value.find("frames")) {
            // The full span has to go before the written ones are added. `frames: [1-5, 10-]`
            // leaves two spans with a gap from 6 to 9.
            child.spans.clear();
            for (const Value* span : spans->flattened()) child.spans.push_back(readSpan(*span, frames));
        }
        return child;
    }

    // The first key with a value decides the kind, and `expectKeys` then refuses the keys of other
    // kinds, so a child with both `art` and `clip` fails. `find` treats `~` as missing, which is
    // how an empty `art` or `clip` reaches the last branch.
    void readKind(const Value& map, int frames, ChildDesign& child) {
        if (const Value* art = map.find("art")) {
            map.expectKeys(commonKeys, {"art", "fills"});
            readArt(*art, child);
            if (const Value* fills = map.find("fills")) child.fills = readFills(*fills);
        } else if (const Value* clip = map.find("clip")) {
            map.expectKeys(commonKeys, {"clip", "with", "frame", "sync"});
            // A map is a clip written in place, with frames, labels and cues of its own. Other
            // values are handed to the library along with the `with` parameters, which are null
            // when not given.
            child.clip = clip->isMap() ? readDocument(*clip) : library_.design(*clip, map.find("with"));
            readPlayback(map, child);
        } else if (map.find("looks")) {
            map.expectKeys(commonKeys, {"looks", "children", "frame", "sync"});
            child.clip = readContent(map, 1);
            readPlayback(map, child);
        } else if (const Value* area = map.find("area")) {
            map.expectKeys(commonKeys, {"area"});
            child.kind = Node::Kind::Area;
            child.rect = area->asRect();
        } else if (const Value* box = map.find("box")) {
            map.expectKeys(commonKeys, {"box", "radius"});
            child.kind = Node::Kind::Box;
            child.rect = box->asRect();
            if (const Value* radius = map.find("radius")) child.radius = radius->asNumber();
        } else if (const Value* text = map.find("text")) {
            map.expectKeys(commonKeys, {"text", "value", "key", "lines", "case", "size", "bold", "outline",
                                        "outline_width", "align", "valign", "wrap"});
            child.kind = Node::Kind::Text;
            // The `text` key holds the rectangle. The words come from `value` or `key`, read by
            // `readText`.
            child.rect = text->asRect();
            child.text = readText(map);
        } else {
            // A group. One whose drawing or clip is `~` is empty, which lets a parameter leave a part out.
            map.expectKeys(commonKeys, {"children", "art", "fills", "clip", "with", "frame", "sync"});
            // The group takes over the parent's frame count and follows its timeline, so the spans
            // and keys of its children are counted in the parent's frames.
            child.clip = readContent(map, frames);
            child.sync = Sync::Same;
        }
    }

    void readArt(const Value& name, ChildDesign& child) {
        child.kind = Node::Kind::Drawing;
        child.artwork = library_.graphics().artwork(name.asText());
        if (!child.artwork) name.fail("no drawing \"" + name.text + "\"");
    }

    // Needs `child.clip` to be set, because `frame` may be a label of that clip and is checked
    // against its length, not the parent's. Without `sync` the child stays `Sync::Free`.
    static void readPlayback(const Value& map, ChildDesign& child) {
        if (const Value* frame = map.find("frame")) child.heldFrame = readFrame(*frame, *child.clip);
        if (const Value* sync = map.find("sync"))
            child.sync = choose<Sync>(*sync, {{"stretch", Sync::Stretch}, {"loop", Sync::Loop}});
    }

    void readCues(const Value& cues, ClipDesign& design) {
        cues.expectMap();
        for (std::size_t i = 0; i < cues.keys.size(); ++i) {
            // A label and a number can mean the same frame. Their cues then share one list, in the
            // order of the document.
            auto& onFrame = design.cues[readFrame(cues.keys[i], design)];
            for (const Value* cue : cues.items[i].flattened()) {
                if (cue->isText())
                    onFrame.push_back(
                        {choose<Cue::Kind>(*cue, {{"stop", Cue::Kind::Stop}, {"play", Cue::Kind::Play}})});
                // A text has no keys, so this loop runs for the map form, such as `goto: 5`. A
                // verb without a value is skipped, which lets a parameter switch a cue off.
                for (std::size_t k = 0; k < cue->keys.size(); ++k) {
                    if (!cue->items[k].isNull()) onFrame.push_back(readCue(cue->keys[k], cue->items[k], design));
                }
            }
        }
    }

    // `goto` is resolved to a frame number here, while the other verbs leave `frame` at 0. Sounds
    // and child paths are checked now, so a wrong name fails when the document is read. The
    // argument of `call` is kept without a check.
    Cue readCue(const Value& verb, const Value& argument, const ClipDesign& design) {
        using enum Cue::Kind;
        Cue cue{choose<Cue::Kind>(verb, {{"goto", Goto}, {"sound", Sound}, {"call", Call}, {"show", Show}}),
                argument.asText()};
        if (cue.kind == Goto) cue.frame = readFrame(argument, design);
        if (cue.kind == Sound && !library_.hasSound(cue.argument)) argument.fail("no sound \"" + cue.argument + "\"");
        if (cue.kind == Show && !hasChild(design, cue.argument)) argument.fail("no child \"" + cue.argument + "\"");
        return cue;
    }

    ClipLibrary& library_;
    std::string name_;
};

}  // namespace

std::shared_ptr<const ClipDesign> readDesign(ClipLibrary& library, const std::string& name, const Value& document) {
    return Reader(library, name).readDocument(document);
}

}  // namespace engine
