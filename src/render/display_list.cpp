/*
 * Flattens the node tree into a list of items in painting order, and compares two such lists to
 * find what must be painted again. flatten sets the values that hold for one list and calls visit,
 * which narrows a context on the way down and has addLeaf append an item for a leaf within the
 * limit. addLeaf names the content through subjectOf and gets its raster from rasterFor. The
 * histories carry a node's last shape, text key and raster from one list to the next, which spares
 * most of the work for things that stand still.
 */
#include "render/display_list.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "engine/leaves.h"
#include "engine/stage.h"
#include "render/side_by_side.h"

namespace render {
namespace {

using engine::Matrix;
using engine::Node;
using engine::Point;
using engine::Rect;

/// How long a node must keep its scale and rotation before it gets a raster of that very shape.
constexpr double restMs = 200;
constexpr double deepestSharpZoom = 1.25;
constexpr double glowRadius = 8;
constexpr std::uint64_t haloIdBit = 1ULL << 63;
/// The height of the bands of rows in which a turned raster is painted.
constexpr double inkBand = 16;

// Takes in every pixel the rect touches: 10.6 to 15.4 becomes 10 to 16, where nearestPixels gives
// 11 to 15.
Rect outerPixels(const Rect& rect) {
    const double left = std::floor(rect.x);
    const double top = std::floor(rect.y);
    return {left, top, std::ceil(rect.right()) - left, std::ceil(rect.bottom()) - top};
}

Rect nearestPixels(const Rect& rect) {
    const double left = std::round(rect.x);
    const double top = std::round(rect.y);
    return {left, top, std::round(rect.right()) - left, std::round(rect.bottom()) - top};
}

std::uint64_t withText(std::uint64_t key, const std::string& text) {
    return mixed(key, std::hash<std::string>{}(text));
}

// Fields that would look the same get the same key, and so can share a raster.
std::uint64_t keyOf(const engine::TextField& field) {
    // Spans are rare, and not worth comparing: such a field has rasters of its own.
    if (!field.spans().empty()) return mixed(field.id(), field.revision());
    const engine::TextStyle& style = field.style();
    const Rect& box = field.box();
    std::uint64_t key = mixed(1, {box.x, box.y, box.width, box.height, style.size, style.outlineWidth});
    key = mixed(mixed(key, style.color.rgb), style.outline ? style.outline->rgb : ~0U);
    // The flags take the bits below 8, so that combinations do not collide: an align of 1 with
    // bold and wrap gives 8 + 4 + 1 = 13.
    key = mixed(key, static_cast<unsigned>(style.align) * 8 + style.bold * 4U + style.middle * 2U + style.wrap);
    return withText(withText(key, field.text()), style.language);
}

const SvgArtwork& artworkOf(const Node& drawing) {
    return static_cast<const SvgArtwork&>(static_cast<const engine::Drawing&>(drawing).artwork());
}

Painter painterOf(const engine::Picture& picture) {
    return [&picture](cairo_t* canvas) {
        const Rect rect = picture.ownBounds();
        const engine::Image& image = picture.image();
        transform(canvas, Matrix::placing({rect.x, rect.y}, rect.width / image.width, rect.height / image.height, 0));
        cairo_set_source_surface(canvas, surfaceOf(image).get(), 0, 0);
        // Repeats the edge pixels, so that smoothing does not fade the picture's rim into clear.
        cairo_pattern_set_extend(cairo_get_source(canvas), CAIRO_EXTEND_PAD);
        cairo_paint(canvas);
    };
}

void collectUnmeasured(const Node& node, std::vector<const SvgArtwork*>& found) {
    if (!node.visible()) return;
    if (node.kind() == Node::Kind::Drawing) {
        const SvgArtwork& artwork = artworkOf(node);
        // Listed once however many drawings share it, so that no two of the calls made side by
        // side measure the same artwork.
        if (!artwork.measured() && std::ranges::count(found, &artwork) == 0) found.push_back(&artwork);
    }
    for (const auto& child : node.children()) collectUnmeasured(*child, found);
}

Matrix buttonLook(const Node& node) {
    switch (node.buttonState()) {
        case Node::ButtonState::Hovered: return {.a = 1.06, .d = 1.06};
        case Node::ButtonState::Pressed: return {.a = 0.94, .d = 0.94};
        default: return {};
    }
}

void addDamage(std::vector<Rect>& damage, Rect rect) {
    if (rect.empty()) return;
    for (std::size_t i = 0; i < damage.size();) {
        if (damage[i].overlaps(rect)) {
            rect = rect.united(damage[i]);
            damage.erase(damage.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    damage.push_back(rect);
}

}  // namespace

bool Item::covers(const Rect& pixels) const {
    // Errs towards false: a plain box, which has no raster, and a cut or turned item are not said
    // to cover, even where they do.
    if (!raster || raster->solid.empty() || alpha < 1 || cut || !toPixels.upright()) return false;
    // Stretched, a pixel takes in its neighbours, except beyond the edges of the box, which are drawn out.
    const bool blends = !aligned() && raster->solid != raster->box;
    const Rect solid = blends ? raster->solid.grown(-1) : raster->solid;
    // Only what is drawn hides: a crop or a wipe narrows the bounds, and leaves no cut.
    return !solid.empty() && nearestPixels(toPixels.apply(solid)).intersection(bounds).intersection(pixels) == pixels;
}

void Item::fitToInk() {
    if (!raster) return;
    // Nothing is drawn outside the ink: a drawing as large as the stage with a table at its foot is a table.
    bounds = bounds.intersection(outerPixels(toPixels.apply(raster->inkBox).grown(aligned() ? 0 : 1)));
    // The box of a turned raster is largely empty, so it is split into rows that lie on multiples
    // of 16 and are only as wide as their ink. Bounds from 20 to 50 give first = 1 and 3 - 1 + 1 =
    // 3 bands, starting at 16, 32 and 48.
    if (toPixels.upright() || bounds.empty()) return;
    const double first = std::floor(bounds.y / inkBand);
    const auto bands = static_cast<std::size_t>(std::floor((bounds.bottom() - 1) / inkBand) - first + 1);
    // Each span starts inside out, so the first ink sets both ends, and a band without ink keeps
    // its right end left of its left one and yields no row.
    std::vector<std::pair<double, double>> spans(bands, {bounds.right(), bounds.x});
    // Square by square: a long run of ink, turned, spans many rows in all of its length.
    const auto addInk = [&](const Rect& ink) {
        // A smoothed pixel takes in its neighbours.
        const Rect reach = toPixels.apply(ink).grown(1).intersection(bounds);
        if (reach.empty()) return;
        const auto top = static_cast<std::size_t>(std::floor(reach.y / inkBand) - first);
        const auto bottom = static_cast<std::size_t>(std::ceil(reach.bottom() / inkBand) - first);
        for (std::size_t band = top; band < std::min(bottom, bands); ++band) {
            auto& [left, right] = spans[band];
            left = std::min(left, reach.x);
            right = std::max(right, reach.right());
        }
    };
    for (const Rect& ink : raster->ink) {
        for (double x = ink.x; x < ink.right(); x += ink.height)
            addInk({x, ink.y, std::min(ink.height, ink.right() - x), ink.height});
    }
    for (std::size_t band = 0; band < bands; ++band) {
        const double left = std::floor(spans[band].first);
        const double right = std::ceil(spans[band].second);
        const Rect row{left, (first + static_cast<double>(band)) * inkBand, right - left, inkBand};
        if (right > left) inkRows.push_back(row.intersection(bounds));
    }
}

// Compares rasters by identity and cuts by key, without looking at pixels. The ink rows need no
// comparing, as they follow from the raster, the matrix and the bounds.
bool Item::looksLike(const Item& other) const {
    return raster == other.raster && rect == other.rect && radius == other.radius && toPixels == other.toPixels &&
           alpha == other.alpha && color == other.color && bounds == other.bounds &&
           (cut ? cut->key : 0) == (other.cut ? other.cut->key : 0);
}

std::vector<Rect> damageBetween(const DisplayList& before, const DisplayList& after) {
    const auto addReach = [](std::vector<Rect>& damage, const Item& item) {
        for (const Rect& rect : item.reach()) addDamage(damage, rect);
    };
    std::vector<Rect> damage;
    // Most lists keep the order of the last, and their common start needs no looking up.
    std::size_t same = 0;
    for (; same < std::min(before.size(), after.size()) && before[same].id == after[same].id; ++same) {
        if (after[same].looksLike(before[same])) continue;
        addReach(damage, before[same]);
        addReach(damage, after[same]);
    }
    std::unordered_map<std::uint64_t, std::size_t> unmatched;
    for (std::size_t i = same; i < before.size(); ++i) unmatched.emplace(before[i].id, i);
    std::size_t highest = same;
    // An item that changed its place in the order must be painted again even if it looks the same,
    // as it may now hide or be hidden. From A B C to A C B, C matches at index 2; B, at 1, is then
    // below the highest, so it is damaged here and, being left in unmatched, at its old reach as
    // well.
    for (std::size_t i = same; i < after.size(); ++i) {
        const Item& item = after[i];
        const auto old = unmatched.find(item.id);
        const bool inOrder = old != unmatched.end() && old->second >= highest;
        if (inOrder) highest = old->second;
        if (inOrder && item.looksLike(before[old->second])) {
            unmatched.erase(old);
        } else {
            addReach(damage, item);
        }
    }
    for (const auto& [id, index] : unmatched) addReach(damage, before[index]);
    return damage;
}

DisplayList Flattener::flatten(const Node& root, const Matrix& toPixels, const Rect& pixels, bool sharp) {
    ++lists_;
    cache_.collect(false);
    resolution_ = {toPixels.a, toPixels.d};
    now_ = root.stage().clock().now();
    sharp_ = sharp;
    provisional_ = false;
    // Drawings are measured once, so only a tree with new nodes in it can hold unmeasured ones.
    if (const std::uint64_t made = root.stage().nodesMade(); std::exchange(nodesMade_, made) != made) {
        std::vector<const SvgArtwork*> unmeasured;
        collectUnmeasured(root, unmeasured);
        sideBySide(unmeasured.size(), [&](std::size_t i) { unmeasured[i]->bounds(); });
    }
    // A list is about as long as the last one: growing it item by item would copy it many times over.
    list_.reserve(lastLength_);
    visit(root, {.toPixels = toPixels, .limit = pixels});
    lastLength_ = list_.size();
    // addLeaf stamps the histories it uses with this list's number. The others go, and with them
    // their hold on a raster.
    std::erase_if(histories_, [&](const auto& entry) { return entry.second.lastList != lists_; });
    return std::exchange(list_, {});
}

// The context is a copy, so what a node narrows, fades or colours holds for its subtree and not
// for its siblings.
void Flattener::visit(const Node& node, Context context) {
    context.alpha *= std::min(node.alpha(), 1.0);
    if (!node.visible() || context.alpha < 1.0 / 255) return;
    context.toPixels = context.toPixels * node.matrix() * buttonLook(node);
    if (node.color()) context.color = node.color();
    if (const auto& crop = node.crop())
        narrow(context, crop->oval ? Cut::Kind::InsideOval : Cut::Kind::InsideRect, crop->rect);
    for (const auto& [centre, radius] : node.erased())
        narrow(context, Cut::Kind::OutsideOval, Rect{centre.x, centre.y}.grown(radius));
    applyTransition(node, context);
    if (context.limit.empty() || !context.toPixels.invertible()) return;

    const std::size_t first = list_.size();
    addLeaf(node, context);
    for (const auto& child : node.children()) visit(*child, context);
    if (node.glowing()) addHalos(first, context);
}

void Flattener::narrow(Context& context, Cut::Kind kind, const Rect& rect) const {
    const Matrix& m = context.toPixels;
    // An upright rectangle needs no cut, only a smaller limit, which also leaves the item able to
    // cover others.
    if (kind == Cut::Kind::InsideRect && m.upright()) {
        context.limit = context.limit.intersection(nearestPixels(m.apply(rect)));
        return;
    }
    // Taking an oval out leaves pixels on all sides of it, so only the other kinds shrink the
    // limit.
    if (kind != Cut::Kind::OutsideOval)
        context.limit = rect.empty() ? Rect{} : context.limit.intersection(outerPixels(m.apply(rect)));
    // The outer cut's key is mixed in, so one number stands for the whole chain when items are
    // compared.
    const std::uint64_t key = mixed(mixed(context.cut ? context.cut->key : 1, static_cast<std::uint64_t>(kind)),
                                    {rect.x, rect.y, rect.width, rect.height, m.a, m.b, m.c, m.d, m.tx, m.ty});
    context.cut = std::make_shared<Cut>(Cut{kind, rect, m, context.cut, key});
}

void Flattener::applyTransition(const Node& node, Context& context) const {
    const double shown = std::max(0.0, node.get(engine::Property::Reveal));
    const bool iris = node.effect() == engine::Effect::Iris;
    if (shown >= 1 || (!iris && node.effect() != engine::Effect::Wipe)) return;
    // What lies off the stage takes no share of the reveal.
    const Rect area = node.localBounds().intersection(node.stageMatrix().inverted().apply(engine::stageArea));
    const Point anchor = node.effectAnchor();
    if (iris) {
        const Rect centre{area.x + area.width * anchor.x, area.y + area.height * anchor.y};
        const Point farthest{area.width * std::max(anchor.x, 1 - anchor.x),
                             area.height * std::max(anchor.y, 1 - anchor.y)};
        // The full radius reaches the corner farthest from the anchor. For 400 by 300 from the
        // middle that is the length of (200, 150), 250, so half shown gives 125.
        return narrow(context, Cut::Kind::InsideOval, centre.grown(distance(farthest, {}) * shown));
    }
    // A wipe from the middle of an edge keeps that edge's full length.
    const bool centred = anchor == Point{0.5, 0.5};
    // With the anchor at (0, 0.5) and a quarter shown, 400 by 300 becomes 100 by 300 at the left
    // edge; from (0.5, 0.5) both sides shrink, to 100 by 75.
    const double width = area.width * (anchor.x == 0.5 && !centred ? 1 : shown);
    const double height = area.height * (anchor.y == 0.5 && !centred ? 1 : shown);
    narrow(context, Cut::Kind::InsideRect,
           {area.x + (area.width - width) * anchor.x, area.y + (area.height - height) * anchor.y, width, height});
}

void Flattener::addLeaf(const Node& node, const Context& context) {
    const Node::Kind kind = node.kind();
    if (kind == Node::Kind::Group || kind == Node::Kind::Clip || kind == Node::Kind::Area) return;
    Item item{.id = node.id(),
              .rect = node.ownBounds(),
              .toPixels = context.toPixels,
              .alpha = context.alpha,
              .cut = context.cut};
    if (kind == Node::Kind::Box) {
        item.color = context.color.value_or(engine::Color{});
        item.radius = static_cast<const engine::Box&>(node).radius();
    } else {
        const Matrix& m = context.toPixels;
        const Matrix shape{m.a, m.b, m.c, m.d};
        History& history = histories_.try_emplace(node.id(), History{.shape = shape}).first->second;
        // The shape leaves out the translation, so a thing that merely slides stays at rest, while
        // each change of scale or rotation starts the wait afresh.
        if (std::exchange(history.shape, shape) != shape) history.restsFrom = now_ + restMs;
        history.lastList = lists_;
        const Subject subject = subjectOf(node, context, history);
        if (!m.apply(subject.bounds).overlaps(context.limit)) {
            // The cache is free to let go of it meanwhile.
            history.raster = nullptr;
            return;
        }

        item.raster = rasterFor(subject, shape, history);
        item.rect = item.raster->box;
        item.exact = item.raster->hasShape(shape);
        provisional_ |= !item.exact;
        // An exact raster lands on whole pixels and is not smoothed. For another, the raster's own
        // shape is undone first: made at scale 2 and shown at 3, it is stretched by 1.5.
        item.toPixels =
            item.exact ? Matrix{.tx = std::round(m.tx), .ty = std::round(m.ty)} : m * item.raster->shape.inverted();
    }
    item.bounds = outerPixels(item.toPixels.apply(item.rect).grown(item.aligned() ? 0 : 1)).intersection(context.limit);
    if (!item.bounds.empty()) list_.push_back(std::move(item));
}

void Flattener::addHalos(std::size_t first, const Context& context) {
    DisplayList halos;
    // Gathered apart and put in at first, the halos lie beneath all of the node's own items, so
    // none is laid over a neighbouring part.
    for (std::size_t i = first; i < list_.size(); ++i) {
        if (!list_[i].raster) continue;
        Item& halo = halos.emplace_back(list_[i]);
        halo.id = mixed(halo.id, first) | haloIdBit;
        halo.raster = cache_.halo(*halo.raster, glowRadius * resolution_.x);
        halo.rect = halo.raster->box;
        halo.bounds = outerPixels(halo.toPixels.apply(halo.rect)).intersection(context.limit);
    }
    list_.insert(list_.begin() + static_cast<std::ptrdiff_t>(first), halos.begin(), halos.end());
}

Subject Flattener::subjectOf(const Node& node, const Context& context, History& history) const {
    if (node.kind() == Node::Kind::Drawing) {
        const auto& drawing = static_cast<const engine::Drawing&>(node);
        const SvgArtwork& artwork = artworkOf(drawing);
        // A colour the artwork does not take stays out of the key, so that its drawings share a
        // raster under different colours.
        const auto color = artwork.takesColor() ? context.color : std::nullopt;
        const std::uint64_t key =
            mixed(withText(std::bit_cast<std::uintptr_t>(&artwork), drawing.fills()), color ? color->rgb : ~0U);
        // Small enough for the function to hold without an allocation, as it is made for every drawing every frame.
        return {key, artwork.paintedBounds(),
                [&drawing, color] { return artworkOf(drawing).painter(color, drawing.fills()); },
                Painting::OnAnyThread};
    }
    if (node.kind() == Node::Kind::Text) {
        const auto& field = static_cast<const engine::TextField&>(node);
        if (field.text().empty()) return {};
        // Text is measured and its key made only when the field's revision has changed.
        if (std::exchange(history.textRevision, field.revision()) != field.revision()) {
            history.textBounds = studio_.typesetter().inkBounds(field);
            history.textKey = keyOf(field);
        }
        return {history.textKey, history.textBounds, [this, &field] { return studio_.typesetter().painter(field); }};
    }
    const auto& picture = static_cast<const engine::Picture&>(node);
    return {mixed(2, picture.id()), picture.ownBounds(), [&picture] { return painterOf(picture); }};
}

RasterCache::Shared Flattener::rasterFor(const Subject& subject, const Matrix& shape, History& history) {
    const bool resting = now_ >= history.restsFrom;
    // A room that is zoomed into lies mostly off the screen, and would take many screens of memory.
    const bool room = subject.bounds.width > engine::stageArea.width / 2;
    // At a resolution of 2, a subject wider than half the stage goes by the stage's resolution
    // whenever it is changing shape, and even at rest once its scale passes 1.25 * 2 = 2.5.
    const bool asRoom = !sharp_ && room && (!resting || shape.scaleX() > deepestSharpZoom * resolution_.x);
    // Most things keep the raster of the frame before, which is then not worth looking up.
    const RasterCache::Shared& last = history.raster;
    // A shape still changing does not take this way even if the raster fits, nor does a room,
    // whose raster is made for the resolution and not for the shape.
    if (last && history.key == subject.key && last->hasShape(shape) && (sharp_ || resting) && !asRoom &&
        cache_.use(*last))
        return last;
    history.key = subject.key;
    if (sharp_) return history.raster = cache_.exact(subject, shape);
    if (asRoom) return history.raster = cache_.prompt(subject, {.a = resolution_.x, .d = resolution_.y});
    return history.raster = resting ? cache_.prompt(subject, shape) : cache_.stretchable(subject, shape, resolution_);
}

}  // namespace render
