#include "render/renderer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <span>
#include <utility>

#include "engine/stage.h"
#include "render/compositing.h"
#include "render/raster_cache.h"

namespace render {
namespace {

using engine::Rect;

constexpr engine::Color backdrop{0xfffaf0};
constexpr double cachedScreens = 2;
/// The pixels of rectangles kept for copying, as screens.
constexpr double reprintedScreens = 1;
constexpr double pi = std::numbers::pi;

void addOval(cairo_t* canvas, const Rect& rect) {
    transform(canvas, engine::Matrix::placing(rect.centre(), rect.width / 2, rect.height / 2, 0));
    cairo_new_sub_path(canvas);
    cairo_arc(canvas, 0, 0, 1, 0, 2 * pi);
}

void addRoundedRect(cairo_t* canvas, const Rect& rect, double radius) {
    radius = std::min({radius, rect.width / 2, rect.height / 2});
    if (radius <= 0) return addRect(canvas, rect);
    const Rect inner = rect.grown(-radius);
    cairo_arc(canvas, inner.right(), inner.bottom(), radius, 0, pi / 2);
    cairo_arc(canvas, inner.x, inner.bottom(), radius, pi / 2, pi);
    cairo_arc(canvas, inner.x, inner.y, radius, pi, 1.5 * pi);
    cairo_arc(canvas, inner.right(), inner.y, radius, 1.5 * pi, 2 * pi);
}

/// Rectangles of pixels that do not overlap.
using Parts = std::vector<Rect>;

/// Adds where the rectangles of one list meet those of another.
void addOverlaps(std::span<const Rect> some, std::span<const Rect> others, Parts& into) {
    for (const Rect& one : some) {
        for (const Rect& other : others) {
            if (const Rect both = one.intersection(other); !both.empty()) into.push_back(both);
        }
    }
}

void clipTo(cairo_t* canvas, const Parts& parts) {
    for (const Rect& part : parts) addRect(canvas, part);
    cairo_clip(canvas);
}

/// The whole pixels within `area` that a chain of cuts leaves.
Rect regionOf(const Cut* cut, Rect area) {
    for (; cut; cut = cut->outer.get()) {
        if (cut->kind == Cut::Kind::OutsideOval) continue;
        const Rect reach = cut->toPixels.apply(cut->rect);
        const double left = std::floor(reach.x);
        const double top = std::floor(reach.y);
        area = area.intersection({left, top, std::ceil(reach.right()) - left, std::ceil(reach.bottom()) - top});
    }
    return area;
}

/// Adds the outline of what a cut leaves, to be filled by the even-odd rule; false where it leaves all of `whole`.
bool addCut(cairo_t* canvas, const Cut& cut, const Rect& whole) {
    if (cut.kind == Cut::Kind::OutsideOval) {
        if (!cut.toPixels.apply(cut.rect).overlaps(whole)) return false;
        addRect(canvas, whole);
    }
    transform(canvas, cut.toPixels);
    cut.kind == Cut::Kind::InsideRect ? addRect(canvas, cut.rect) : addOval(canvas, cut.rect);
    cairo_identity_matrix(canvas);
    return true;
}

/// How much of each pixel of `whole` its cuts leave, times what a box covers. The smoothed edge of a cut comes out
/// the same only when it is worked out over the same pixels, whatever part of them is to be painted.
Surface maskOf(const Item& item, const Rect& whole) {
    Surface mask = makeSurface(static_cast<int>(whole.width), static_cast<int>(whole.height), CAIRO_FORMAT_A8);
    cairo_surface_set_device_offset(mask.get(), -whole.x, -whole.y);
    const Canvas canvas(cairo_create(mask.get()));
    cairo_t* const on = canvas.get();
    cairo_set_fill_rule(on, CAIRO_FILL_RULE_EVEN_ODD);
    const Cut* cut = item.cut.get();
    if (!item.raster) {
        cairo_set_source_rgba(on, 0, 0, 0, item.alpha);
        transform(on, item.toPixels);
        addRoundedRect(on, item.rect, item.radius);
        cairo_identity_matrix(on);
        cairo_fill(on);
    } else if (cut) {
        // A raster's coverage is its cuts' alone: the innermost is filled, which costs only for the pixels that it
        // touches, and the outer ones cut that down.
        addCut(on, *cut, whole) ? cairo_fill(on) : cairo_paint(on);
        cut = cut->outer.get();
    } else {
        cairo_paint(on);
    }
    cairo_set_operator(on, CAIRO_OPERATOR_DEST_IN);
    for (; cut; cut = cut->outer.get()) {
        if (addCut(on, *cut, whole)) cairo_fill(on);
    }
    return mask;
}

enum class Share { None, Some, All };

/// How much of `square` a cut leaves, told by its corners where the square meets the cut's box: an oval and a
/// rectangle hold a square wholly when they hold its four corners.
Share shareOf(const Cut& cut, const Rect& square) {
    const bool inside = cut.kind != Cut::Kind::OutsideOval;
    if (cut.rect.empty() || !cut.toPixels.apply(cut.rect).overlaps(square)) return inside ? Share::None : Share::All;
    const engine::Matrix toCut = cut.toPixels.inverted();
    const engine::Point centre = cut.rect.centre();
    const auto holds = [&](engine::Point corner) {
        const engine::Point at = toCut.apply(corner);
        const double across = (at.x - centre.x) / (cut.rect.width / 2);
        const double down = (at.y - centre.y) / (cut.rect.height / 2);
        return cut.kind == Cut::Kind::InsideRect ? std::abs(across) <= 1 && std::abs(down) <= 1
                                                 : across * across + down * down <= 1;
    };
    const bool held = holds({square.x, square.y}) && holds({square.right(), square.y}) &&
                      holds({square.x, square.bottom()}) && holds({square.right(), square.bottom()});
    if (!held) return Share::Some;
    return inside ? Share::All : Share::None;
}

Share shareOf(const Cut* cut, const Rect& square) {
    Share share = Share::All;
    for (; cut && share != Share::None; cut = cut->outer.get()) share = std::min(share, shareOf(*cut, square));
    return share;
}

/// A raster's coverage is made in rows of squares. Where the cuts leave a run of squares wholly, the raster is
/// painted there as it is, and where they leave none of it, not at all: only along their edges is a mask needed.
Coverage coverageOf(const Item& item, const Rect& whole) {
    Coverage made;
    if (!item.raster) {
        made.edges.emplace_back(whole, maskOf(item, whole));
        return made;
    }
    constexpr double side = 32;
    for (double y = whole.y; y < whole.bottom(); y += side) {
        double from = whole.x;
        Share running = Share::None;
        const auto endRun = [&](double to) {
            const Rect run = Rect{from, y, to - from, side}.intersection(whole);
            if (running == Share::All) made.wholly.push_back(run);
            if (running == Share::Some) made.edges.emplace_back(run, maskOf(item, run));
            from = to;
        };
        for (double x = whole.x; x < whole.right(); x += side) {
            const Share share = shareOf(item.cut.get(), Rect{x, y, side, side}.intersection(whole));
            if (share != running) {
                endRun(x);
                running = share;
            }
        }
        endRun(whole.right());
    }
    return made;
}

/// Paints through a coverage: for a raster, that of its cuts alone, which all the rasters that they cut share.
void paintCutItem(cairo_t* canvas, const Item& item, const Parts& parts, const Coverage& coverage) {
    cairo_save(canvas);
    clipTo(canvas, parts);
    const bool faded = item.raster && item.alpha < 1;
    if (faded) cairo_push_group(canvas);
    if (item.raster) {
        if (!item.inkRows.empty()) clipTo(canvas, item.inkRows);
        transform(canvas, item.toPixels);
        cairo_set_source_surface(canvas, item.raster->surface.get(), item.rect.x, item.rect.y);
        cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_BILINEAR);
        cairo_identity_matrix(canvas);
    } else {
        setColor(canvas, item.color);
    }
    Parts shown;
    addOverlaps(parts, coverage.wholly, shown);
    if (!shown.empty()) {
        cairo_save(canvas);
        clipTo(canvas, shown);
        cairo_paint(canvas);
        cairo_restore(canvas);
    }
    for (const auto& [rect, mask] : coverage.edges) {
        if (std::ranges::any_of(parts, [&](const Rect& part) { return part.overlaps(rect); }))
            cairo_mask_surface(canvas, mask.get(), 0, 0);
    }
    if (faded) {
        cairo_pop_group_to_source(canvas);
        cairo_paint_with_alpha(canvas, item.alpha);
    }
    cairo_restore(canvas);
}

/// A turned raster is painted only in the rows of its ink: stretching costs for every pixel that it covers.
void paintTurnedItem(cairo_t* canvas, const Item& item, const Parts& parts, Parts& boxes) {
    boxes.clear();
    addOverlaps(parts, item.reach(), boxes);
    paintTurned(cairo_get_target(canvas), *item.raster,
                (item.toPixels * engine::Matrix{.tx = item.rect.x, .ty = item.rect.y}).inverted(), boxes, item.alpha);
}

void paintRaster(cairo_t* canvas, const Item& item, const Parts& parts) {
    cairo_save(canvas);
    clipTo(canvas, parts);
    transform(canvas, item.toPixels);
    cairo_set_source_surface(canvas, item.raster->surface.get(), item.rect.x, item.rect.y);
    cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_BILINEAR);
    if (std::ranges::all_of(parts, [&](const Rect& part) { return item.covers(part); })) {
        cairo_pattern_set_extend(cairo_get_source(canvas), CAIRO_EXTEND_PAD);
        cairo_set_operator(canvas, CAIRO_OPERATOR_SOURCE);
    }
    cairo_paint_with_alpha(canvas, item.alpha);
    cairo_restore(canvas);
}

/// Whether an item's smoothed edges come out the same only when they are worked out over all of its pixels at once:
/// a cut thing's, a rounded box's and a turned box's do.
bool smoothedOverItsPixels(const Item& item) {
    return item.cut || item.radius > 0 || (!item.raster && !item.toPixels.upright());
}

/// A run of whole pixels along one axis, and how much of each of them a box covers.
struct Span {
    double from;
    double to;
    double share;
};

/// The pixels from `start` to `end`: the first and the last in part, and those between wholly.
std::vector<Span> spansOf(double start, double end) {
    const double first = std::floor(start);
    const double last = std::ceil(end);
    if (last - first <= 1) return {{first, last, end - start}};
    std::vector<Span> spans{{first, first + 1, first + 1 - start}};
    if (last - first > 2) spans.push_back({first + 1, last - 1, 1});
    spans.push_back({last - 1, last, end - (last - 1)});
    return spans;
}

/// An upright box is painted as up to nine rectangles of whole pixels, each as opaque as the box covers its pixels:
/// cairo smooths a box's edges otherwise, by a pixel or two, where it is cut by several rectangles at once.
void paintBox(cairo_t* canvas, const Item& item, const Parts& parts) {
    const Rect box = item.toPixels.apply(item.rect);
    const std::vector<Span> across = spansOf(box.x, box.right());
    for (const Span& down : spansOf(box.y, box.bottom())) {
        for (const Span& along : across) {
            const Rect pixels{along.from, down.from, along.to - along.from, down.to - down.from};
            bool any = false;
            for (const Rect& part : parts) {
                if (const Rect shown = pixels.intersection(part); !shown.empty()) {
                    addRect(canvas, shown);
                    any = true;
                }
            }
            if (!any) continue;
            setColor(canvas, item.color, item.alpha * along.share * down.share);
            cairo_fill(canvas);
        }
    }
}

}  // namespace

Renderer::Renderer(const Studio& studio, int width, int height)
    : image_(makeSurface(width, height, CAIRO_FORMAT_RGB24)), flattener_(studio, cache_) {
    reprints_.reset(static_cast<std::size_t>(width * height * 4 * reprintedScreens));
}

void Renderer::retarget(unsigned char* pixels, int width, int height, int stride) {
    image_.reset(cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, width, height, stride));
    reprints_.reset(static_cast<std::size_t>(width * height * 4 * reprintedScreens));
    revision_ = 0;
}

std::vector<Rect> Renderer::draw(const engine::Node& root, Quality quality, const Rect& view) {
    const std::uint64_t drawn = std::exchange(revision_, root.stage().revision());
    if (drawn == revision_ && !flattener_.provisional()) return {};

    const Rect pixels = area();
    const engine::Matrix scale{.a = pixels.width / view.width, .d = pixels.height / view.height};
    DisplayList list = flattener_.flatten(root, scale * engine::Matrix{.tx = -view.x, .ty = -view.y}, pixels,
                                          quality == Quality::Sharp);
    // The last picture's rasters that this one does not use are let go of before the new ones are painted, which
    // would otherwise be made while those are still held. A stand-in keeps the two pictures' items apart.
    static const RasterCache::Shared letGo = std::make_shared<const Raster>();
    for (Item& item : shown_) {
        if (item.raster && !cache_.usedNow(*item.raster)) item.raster = letGo;
    }
    cache_.trim(static_cast<std::size_t>(pixels.width * pixels.height * 4 * cachedScreens));
    cache_.paintNew();
    for (Item& item : list) item.fitToInk();
    const std::vector<Rect> damage = drawn == 0 ? std::vector{pixels} : damageBetween(shown_, list);
    ++work_.lists;
    work_.pictures += !damage.empty();
    shown_ = std::move(list);
    if (!damage.empty()) repaint(damage);
    keepCoveragesShown();
    cairo_surface_flush(image());
    return damage;
}

std::vector<std::uint64_t> Renderer::stretched() const {
    std::vector<std::uint64_t> found;
    for (const Item& item : shown_) {
        if (!item.exact) found.push_back(item.id);
    }
    return found;
}

std::vector<Rect> Renderer::boundsOf(const std::vector<std::uint64_t>& things) const {
    std::vector<Rect> found;
    for (const Item& item : shown_) {
        if (std::ranges::count(things, item.id) > 0) found.push_back(item.bounds);
    }
    return found;
}

Renderer::CoverageKey Renderer::coverageKeyOf(const Item& item) const {
    const Rect whole = item.raster ? regionOf(item.cut.get(), area()) : item.bounds;
    std::uint64_t key = mixed(item.cut ? item.cut->key : 1, {whole.x, whole.y, whole.width, whole.height});
    const engine::Matrix& m = item.toPixels;
    if (!item.raster)
        key = mixed(key, {item.alpha, item.rect.x, item.rect.y, item.rect.width, item.rect.height, item.radius, m.a,
                          m.b, m.c, m.d, m.tx, m.ty});
    return {key, whole};
}

const Coverage& Renderer::coverage(const Item& item) const {
    const auto [key, whole] = coverageKeyOf(item);
    auto [known, made] = coverages_.try_emplace(key);
    if (made) known->second = coverageOf(item, whole);
    return known->second;
}

void Renderer::keepCoveragesShown() {
    // A mask lasts while the picture shows its item, painted or not: a thing that something passes over is
    // painted again in only some pictures.
    const Cut* lastCut = nullptr;
    for (const Item& item : shown_) {
        if (!smoothedOverItsPixels(item)) continue;
        // The rasters that one cut cuts share its coverage, and often follow each other.
        if (item.raster && std::exchange(lastCut, item.cut.get()) == item.cut.get()) continue;
        if (const auto known = coverages_.find(coverageKeyOf(item).key); known != coverages_.end())
            known->second.lastList = work_.lists;
    }
    std::erase_if(coverages_, [&](const auto& entry) { return entry.second.lastList != work_.lists; });
}

engine::Color Renderer::pixel(int x, int y) const {
    const unsigned char* row =
        cairo_image_surface_get_data(image()) + std::ptrdiff_t{y} * cairo_image_surface_get_stride(image());
    return {reinterpret_cast<const std::uint32_t*>(row)[x] & 0xffffff};
}

bool Renderer::writePng(const std::string& path) const {
    return cairo_surface_write_to_png(image(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

Rect Renderer::area() const {
    return {0, 0, static_cast<double>(cairo_image_surface_get_width(image())),
            static_cast<double>(cairo_image_surface_get_height(image()))};
}

std::vector<Renderer::Layers> Renderer::layersOf(const std::vector<Rect>& damage) const {
    std::vector<Layers> layers;
    for (const Rect& rect : damage) {
        const auto cover =
            std::find_if(shown_.rbegin(), shown_.rend(), [&](const Item& item) { return item.covers(rect); });
        layers.push_back(cover == shown_.rend()
                             ? Layers{.lowest = 0, .onBackdrop = true}
                             : Layers{.lowest = static_cast<std::size_t>(shown_.rend() - cover) - 1});
    }
    return layers;
}

void Renderer::repaint(const std::vector<Rect>& damage) {
    const std::vector<Layers> layers = layersOf(damage);
    std::vector<Reprints::Content> contents(damage.begin(), damage.end());
    for (std::size_t index = 0; index < shown_.size(); ++index) {
        for (std::size_t rect = 0; rect < damage.size(); ++rect) {
            if (index >= layers[rect].lowest && shown_[index].bounds.overlaps(damage[rect]))
                contents[rect].add(shown_[index]);
        }
    }
    // What a looping animation shows again is copied.
    std::vector<bool> painting(damage.size());
    for (std::size_t rect = 0; rect < damage.size(); ++rect) {
        painting[rect] = !reprints_.reprint(contents[rect], damage[rect], image(), work_.lists);
        work_.reprinted += !painting[rect];
    }
    if (std::ranges::none_of(painting, std::identity{})) return;
    paint(damage, layers, painting);
    for (std::size_t rect = 0; rect < damage.size(); ++rect) {
        if (painting[rect]) reprints_.painted(contents[rect], damage[rect], image(), work_.lists);
    }
}

void Renderer::paint(const std::vector<Rect>& damage, const std::vector<Layers>& layers,
                     const std::vector<bool>& painting) const {
    const Canvas canvas(cairo_create(image()));
    Parts bare;
    for (std::size_t rect = 0; rect < damage.size(); ++rect) {
        if (painting[rect] && layers[rect].onBackdrop) bare.push_back(damage[rect]);
    }
    if (!bare.empty()) {
        setColor(canvas.get(), backdrop);
        for (const Rect& rect : bare) addRect(canvas.get(), rect);
        cairo_fill(canvas.get());
    }
    // Each item is painted once, in all the rectangles that show it: a painting costs much beside its pixels.
    Parts parts;
    Parts boxes;
    for (std::size_t index = 0; index < shown_.size(); ++index) {
        parts.clear();
        for (std::size_t rect = 0; rect < damage.size(); ++rect) {
            const Rect part = shown_[index].bounds.intersection(damage[rect]);
            if (painting[rect] && index >= layers[rect].lowest && !part.empty()) parts.push_back(part);
        }
        if (parts.empty()) continue;
        if (const Item& item = shown_[index]; smoothedOverItsPixels(item)) {
            paintCutItem(canvas.get(), item, parts, coverage(item));
        } else if (!item.raster) {
            paintBox(canvas.get(), item, parts);
        } else if (!item.toPixels.upright()) {
            paintTurnedItem(canvas.get(), item, parts, boxes);
        } else {
            paintRaster(canvas.get(), item, parts);
        }
    }
}

}  // namespace render
