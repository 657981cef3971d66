#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "engine/pointer.h"
#include "engine/signal.h"
#include "engine/tween.h"

namespace engine {

class Clip;
class Stage;
class TextField;

/// What tweens and keyframes move. `Reveal` is how far a transition has brought a node in.
enum class Property { X, Y, ScaleX, ScaleY, Rotation, Alpha, Reveal };
inline constexpr std::size_t propertyCount = 7;

/// A window in a node's own coordinates, outside which it is neither seen nor touched.
struct Crop {
    Rect rect;
    bool oval = false;
};

/// Values for a clip document's parameters, each as it would be written in the document.
using Params = std::vector<std::pair<std::string, std::string>>;

/// "item" and 3 give "item3".
std::string numbered(std::string_view prefix, int number);

/// A thing in the display tree. Its parent owns it; once removed, it lives until the current event is over.
/// So a reference is good for as long as the node stays in the tree, and `Handle` serves for longer.
class Node : public std::enable_shared_from_this<Node> {
public:
    enum class Kind { Group, Clip, Drawing, Area, Box, Text, Picture };
    enum class ButtonState { Rest, Hovered, Pressed };

    explicit Node(Stage& stage, Kind kind = Kind::Group);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    Kind kind() const { return kind_; }
    Stage& stage() const { return stage_; }
    /// Never used twice in a run.
    std::uint64_t id() const { return id_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // The tree.

    Node* parent() const { return parent_; }
    bool onStage() const;
    /// Whether `other` is this node or lies inside it.
    bool contains(const Node& other) const;
    /// From bottom to top.
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    /// Follows instance names such as "machine.press1.cr1", looking through children that have no name.
    Node* find(std::string_view path) const;
    /// As `find`; these three throw when there is no such child of that kind.
    Node& child(std::string_view path) const;
    Clip& clip(std::string_view path) const;
    TextField& field(std::string_view path) const;

    /// Makes the clip "folder/file#name" on top of the children.
    Clip& addClip(std::string_view document, const Params& params = {});
    /// Makes a node of any other kind on top of the children.
    template <class T = Node, class... Args>
    T& make(Args&&... args) {
        const auto node = std::make_shared<T>(stage_, std::forward<Args>(args)...);
        add(*node);
        return *node;
    }
    /// Takes `node` from wherever it is and puts it on top. It keeps its coordinates.
    void add(Node& node);
    void insert(Node& node, std::size_t depth);
    /// Harmless when it has no parent.
    void remove();
    void removeChildren();
    /// Puts it on top of its siblings.
    void raise();
    /// Its place among its siblings, 0 at the bottom.
    std::size_t depth() const;

    // Place and look. Whatever code sets, keyframes leave alone from then on.

    double get(Property property) const { return values_[static_cast<std::size_t>(property)]; }
    void set(Property property, double value);
    double x() const { return get(Property::X); }
    double y() const { return get(Property::Y); }
    Point position() const { return {x(), y()}; }
    double scaleX() const { return get(Property::ScaleX); }
    double scaleY() const { return get(Property::ScaleY); }
    double rotation() const { return get(Property::Rotation); }
    double alpha() const { return get(Property::Alpha); }
    void setX(double x) { set(Property::X, x); }
    void setY(double y) { set(Property::Y, y); }
    void moveTo(Point position);
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);
    void setRotation(double degrees) { set(Property::Rotation, degrees); }
    void setAlpha(double alpha) { set(Property::Alpha, alpha); }

    bool visible() const { return visible_; }
    /// Whether it and all its ancestors are visible.
    bool shown() const;
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    /// The `currentColor` of every drawing inside that has no colour of its own.
    std::optional<Color> color() const { return color_; }
    void setColor(Color color);
    /// A white glow around everything inside.
    bool glowing() const { return glowing_; }
    void setGlow(bool glowing);
    const std::optional<Crop>& crop() const { return crop_; }
    /// Cuts a round hole, given on the stage, through everything inside. Holes do not affect input.
    void erase(Circle hole);
    void clearErased();
    /// In its own coordinates.
    const std::vector<Circle>& erased() const { return erased_; }

    Effect effect() const { return effect_; }
    /// The point that an iris, wipe or flight starts from, as shares of an area's width and height.
    Point effectAnchor() const;
    void beginTransition(const Transition& transition);
    void clearTransition();
    /// Ends its tweens where they stand, whoever started them; their completions never run.
    void killTweens();

    /// Holds every timeline inside where it is, without changing what plays.
    void setFrozen(bool frozen) { frozen_ = frozen; }
    bool frozen() const { return frozen_; }

    // Geometry. Bounds take in hidden children and hit areas.

    /// From its own coordinates to its parent's.
    Matrix matrix() const;
    /// From its own coordinates to the stage's.
    Matrix stageMatrix() const;
    Point toStage(Point local = {}) const { return stageMatrix().apply(local); }
    Point fromStage(Point onStage) const { return stageMatrix().inverted().apply(onStage); }
    /// On the stage.
    Rect bounds() const { return boundsUnder(stageMatrix()); }
    Rect localBounds() const { return boundsUnder({}); }
    Rect boundsUnder(const Matrix& matrix) const;
    /// The drop test: whether the two bounding boxes overlap on the stage.
    bool overlaps(const Node& other) const { return bounds().overlaps(other.bounds()); }
    /// What the node itself covers, without its children.
    virtual Rect ownBounds() const { return {}; }
    virtual bool covers(Point local) const { return ownBounds().contains(local); }

    // Input.

    /// An untouchable node and all inside it let input through.
    bool touchable() const { return touchable_; }
    void setTouchable(bool touchable);
    bool handCursor() const { return handCursor_ || button_; }
    void setHandCursor(bool handCursor) { handCursor_ = handCursor; }
    /// A button has the hand cursor, and is drawn larger under the pointer and smaller while pressed.
    bool isButton() const { return button_; }
    void setButton(bool button);
    ButtonState buttonState() const { return button_ ? buttonState_ : ButtonState::Rest; }
    bool listens(Pointer event) const;

private:
    friend class Clip;
    friend class Input;
    friend class Scope;
    friend class TweenJob;

    using Calls = Signal<Clip&, std::string_view>;

    /// Few nodes have any of these, so they are made on demand.
    struct Hooks {
        std::array<Signal<PointerEvent&>, pointerEventCount> pointer;
        Calls calls;
        std::vector<std::weak_ptr<Job>> tweens;

        Signal<PointerEvent&>& of(Pointer event) { return pointer[static_cast<std::size_t>(event)]; }
    };

    Hooks& hooks();
    Node* findDirect(std::string_view name) const;
    /// It and its ancestors, innermost first.
    std::vector<std::shared_ptr<Node>> lineage();
    Point flightOffset() const;
    template <class T>
    void change(T& member, const T& value);
    void setKeyed(Property property, double value);
    void setKeyed(Color color);
    void setButtonState(ButtonState state);
    /// Counts `change` more playing clips in its tree and those of its ancestors.
    void countPlayingClips(std::int64_t change);

    // What every walk through the tree reads comes first, so that a walk touches few lines of memory a node: the
    // tree is walked several times a frame, and between frames the processor forgets it.
    Stage& stage_;
    Kind kind_;
    Effect effect_ = Effect::None;
    Anchor anchor_ = Anchor::Centre;
    ButtonState buttonState_ = ButtonState::Rest;
    bool coloredByCode_ = false;
    bool visible_ = true;
    bool glowing_ = false;
    bool frozen_ = false;
    bool touchable_ = true;
    bool handCursor_ = false;
    bool button_ = false;
    /// Takes back the rotations of everything around it.
    bool upright_ = false;
    std::uint64_t id_;
    /// The playing clips of more than one frame in its tree, itself among them, which the frame's advance visits.
    std::uint32_t playingClips_ = 0;
    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::array<double, propertyCount> values_{0, 0, 1, 1, 0, 1, 1};
    std::optional<Color> color_;
    std::bitset<propertyCount> setByCode_;
    std::string name_;
    std::optional<Crop> crop_;
    std::vector<Circle> erased_;
    std::unique_ptr<Hooks> hooks_;
    /// The last look of the pointer that it changed after.
    std::uint64_t changedAfterLook_ = 0;
};

/// A reference that knows when its node is gone.
template <class T = Node>
class Handle {
public:
    Handle() = default;
    Handle(T& node) : node_(node.weak_from_this()) {}

    T* get() const { return static_cast<T*>(node_.lock().get()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return !node_.expired(); }
    void reset() { node_.reset(); }
    /// Takes the node, if there is one, out of the tree and forgets it.
    void discard() {
        if (const auto node = std::exchange(node_, {}).lock()) node->remove();
    }

private:
    std::weak_ptr<Node> node_;
};

}  // namespace engine
