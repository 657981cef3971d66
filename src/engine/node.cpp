/*
 * Keeps the display tree, its geometry and the look of each node. Parents own children through
 * shared pointers and children point back with raw ones, so the two are changed together, along
 * with the playing-clip counts of the ancestors. Setters go through one routine that tells the
 * stage before the value changes. Matrices compose from parent to child, and bounds are built the
 * same way down the tree.
 */
#include "engine/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/clip.h"
#include "engine/clip_library.h"
#include "engine/stage.h"
#include "engine/text_field.h"

namespace engine {
namespace {

// The check is what makes the callers' static_cast valid.
Node& ofKind(Node& node, Node::Kind kind, const char* what) {
    if (node.kind() != kind) throw std::logic_error("\"" + node.name() + "\" is not " + what);
    return node;
}

}  // namespace

std::string numbered(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

Node::Node(Stage& stage, Kind kind) : stage_(stage), kind_(kind), id_(stage.nextNodeId()) {
    ++stage_.census_.nodes;
}

Node::~Node() {
    --stage_.census_.nodes;
    // A child that someone else still holds outlives this node, and its raw parent pointer would
    // dangle.
    for (const auto& child : children_) child->parent_ = nullptr;
}

bool Node::onStage() const {
    return stage_.root().contains(*this);
}

bool Node::contains(const Node& other) const {
    return &other == this || (other.parent_ && contains(*other.parent_));
}

Node* Node::findDirect(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
    }
    // Direct children with the name win over any found inside a nameless child, whatever their
    // depths.
    for (const auto& child : children_) {
        if (Node* found = child->name_.empty() ? child->findDirect(name) : nullptr) return found;
    }
    return nullptr;
}

Node* Node::find(std::string_view path) const {
    const std::size_t dot = path.find('.');
    Node* first = findDirect(path.substr(0, dot));
    // Commits to the first match of the leading name: if the rest is missing there, a sibling of
    // the same name is not tried.
    return first && dot != std::string_view::npos ? first->find(path.substr(dot + 1)) : first;
}

Node& Node::child(std::string_view path) const {
    if (Node* found = find(path)) return *found;
    const std::string owner = kind_ == Kind::Clip ? static_cast<const Clip&>(*this).describe() : name_;
    throw std::logic_error("no child \"" + std::string(path) + "\" in " + owner);
}

Clip& Node::clip(std::string_view path) const {
    return static_cast<Clip&>(ofKind(child(path), Kind::Clip, "a clip"));
}

TextField& Node::field(std::string_view path) const {
    return static_cast<TextField&>(ofKind(child(path), Kind::Text, "a text field"));
}

Clip& Node::addClip(std::string_view document, const Params& params) {
    Clip& clip = make<Clip>(stage_.library().design(document, params));
    // The clip begins after `make` has put it in the tree, so its parent is already set.
    clip.begin(1);
    return clip;
}

void Node::add(Node& node) {
    insert(node, children_.size());
}

void Node::insert(Node& node, std::size_t depth) {
    // Keeps the node alive while the old parent's list, perhaps its last owner, lets go of it.
    const auto held = node.shared_from_this();
    stage_.changing(node, true);
    if (node.parent_) {
        // Widened before it is negated: 2 has to become -2, where an unsigned 32-bit negation
        // would wrap to 4294967294.
        node.parent_->countPlayingClips(-std::int64_t{node.playingClips_});
        std::erase(node.parent_->children_, held);
    }
    // Within one parent, `depth` counts the siblings without the node, as it has been erased by
    // now. In a, b, c, inserting a at 2 gives b, c, a. Too large a depth means the top.
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(depth, children_.size())), held);
    node.parent_ = this;
    countPlayingClips(node.playingClips_);
}

void Node::remove() {
    if (!parent_) return;
    const auto self = shared_from_this();
    stage_.changing(*this, true);
    stage_.retire(self);
    // Has to come before `parent_` is cleared, since the count is taken off along the chain of
    // ancestors.
    parent_->countPlayingClips(-std::int64_t{playingClips_});
    std::erase(parent_->children_, self);
    parent_ = nullptr;
}

void Node::countPlayingClips(std::int64_t change) {
    if (change == 0) return;
    for (Node* node = this; node; node = node->parent_)
        node->playingClips_ = static_cast<std::uint32_t>(node->playingClips_ + change);
}

void Node::removeChildren() {
    while (!children_.empty()) children_.back()->remove();
}

void Node::raise() {
    if (parent_) parent_->add(*this);
}

std::size_t Node::depth() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<std::size_t>(std::ranges::find(siblings, this, &std::shared_ptr<Node>::get) - siblings.begin());
}

std::vector<std::shared_ptr<Node>> Node::lineage() {
    std::vector<std::shared_ptr<Node>> nodes;
    for (Node* node = this; node; node = node->parent_) nodes.push_back(node->shared_from_this());
    return nodes;
}

template <class T>
void Node::change(T& member, const T& value) {
    // An equal value costs the stage nothing. Under a hidden parent the value changes without
    // notice; the node's own visibility is not asked, so that hiding or showing the node itself is
    // still reported.
    if (member == value) return;
    if (!parent_ || parent_->shown()) stage_.changing(*this);
    member = value;
}

void Node::set(Property property, double value) {
    const auto index = static_cast<std::size_t>(property);
    // Marked even when the value stays the same, so that keyframes leave the property alone from
    // here on.
    setByCode_[index] = true;
    change(values_[index], value);
}

void Node::setKeyed(Property property, double value) {
    const auto index = static_cast<std::size_t>(property);
    if (!setByCode_[index]) change(values_[index], value);
}

void Node::setKeyed(Color color) {
    if (!coloredByCode_) change(color_, std::optional(color));
}

void Node::moveTo(Point position) {
    setX(position.x);
    setY(position.y);
}

void Node::setScale(double scaleX, double scaleY) {
    set(Property::ScaleX, scaleX);
    set(Property::ScaleY, scaleY);
}

bool Node::shown() const {
    return visible_ && (!parent_ || parent_->shown());
}

void Node::setVisible(bool visible) {
    change(visible_, visible);
}

void Node::setColor(Color color) {
    coloredByCode_ = true;
    change(color_, std::optional(color));
}

void Node::setGlow(bool glowing) {
    change(glowing_, glowing);
}

void Node::erase(Circle hole) {
    const Matrix toLocal = stageMatrix().inverted();
    stage_.changing(*this);
    // The hole is kept in local coordinates and so moves with the node. At a stage scale of 2, a
    // radius of 10 is stored as 5. The horizontal scale alone decides the radius.
    erased_.push_back({toLocal.apply(hole.centre), hole.radius * toLocal.scaleX()});
}

void Node::clearErased() {
    stage_.changing(*this);
    erased_.clear();
}

Point Node::effectAnchor() const {
    // Anchors are numbered from 1, row by row in threes: number 6 gives index 5, row 1 and column
    // 2, hence the point (1, 0.5).
    const int index = static_cast<int>(anchor_) - 1;
    const int row = index / 3;
    return {(index % 3) / 2.0, row / 2.0};
}

void Node::beginTransition(const Transition& transition) {
    change(effect_, transition.effect);
    change(anchor_, transition.from);
    set(Property::Reveal, transition.out ? 1 : 0);
}

void Node::clearTransition() {
    change(effect_, Effect::None);
    set(Property::Reveal, 1);
}

void Node::killTweens() {
    // Goes through a copy, so the loop stays valid if cancelling alters the node's list.
    for (const auto& weak : std::vector(hooks().tweens)) Task(weak).cancel();
}

Point Node::flightOffset() const {
    const Point anchor = effectAnchor();
    // Maps the anchor's shares from 0..1 to -1..1: (1, 0.5) gives (1, 0), and at a Reveal of 0.25
    // the node is three quarters of a stage width to the right. The centre would give no
    // direction, so it flies in from the left.
    const Point direction = anchor_ == Anchor::Centre ? Point{-1, 0} : Point{2 * anchor.x - 1, 2 * anchor.y - 1};
    return Point{direction.x * stageArea.width, direction.y * stageArea.height} * (1 - get(Property::Reveal));
}

Matrix Node::matrix() const {
    // A Reveal below 0 would mirror the node, so the zoom stops at 0.
    const double zoom = effect_ == Effect::Zoom ? std::max(0.0, get(Property::Reveal)) : 1;
    const Point place = effect_ == Effect::Fly ? position() + flightOffset() : position();
    double angle = rotation();
    // Inside a parent turned by 30 degrees, an upright node with a rotation of 10 gets -20 here
    // and so appears at 10 on the stage.
    for (const Node* outer = upright_ ? parent_ : nullptr; outer; outer = outer->parent_) angle -= outer->rotation();
    return Matrix::placing(place, scaleX() * zoom, scaleY() * zoom, angle);
}

Matrix Node::stageMatrix() const {
    return parent_ ? parent_->stageMatrix() * matrix() : matrix();
}

// `matrix` already includes this node's own placement; each child's is multiplied on as the walk
// goes down. The crop comes last, so it limits the children as well.
Rect Node::boundsUnder(const Matrix& matrix) const {
    Rect all = matrix.apply(ownBounds());
    for (const auto& child : children_) all = all.united(child->boundsUnder(matrix * child->matrix()));
    return crop_ ? all.intersection(matrix.apply(crop_->rect)) : all;
}

void Node::setTouchable(bool touchable) {
    change(touchable_, touchable);
}

void Node::setButton(bool button) {
    change(button_, button);
}

void Node::setButtonState(ButtonState state) {
    // The state is recorded for a node that is no button too, but as `buttonState` reports Rest
    // for it, no change of look is announced.
    if (button_ && state != buttonState_) stage_.changing(*this);
    buttonState_ = state;
}

bool Node::listens(Pointer event) const {
    return hooks_ && hooks_->of(event).any();
}

Node::Hooks& Node::hooks() {
    if (!hooks_) hooks_ = std::make_unique<Hooks>();
    return *hooks_;
}

}  // namespace engine
