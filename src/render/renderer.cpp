#include "render/renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/stage.h"

namespace render {
namespace {

using engine::Rect;

constexpr engine::Color backdrop{0xfffaf0};
constexpr double cachedScreens = 2;
constexpr double pi = std::numbers::pi;
/// The height of the strips in which a turned raster is painted.
constexpr double inkBand = 16;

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

void applyCuts(cairo_t* canvas, const Cut* cut, const Rect& within) {
    cairo_set_fill_rule(canvas, CAIRO_FILL_RULE_EVEN_ODD);
    for (; cut; cut = cut->outer.get()) {
        if (cut->kind == Cut::Kind::OutsideOval) {
            if (!cut->toPixels.apply(cut->rect).overlaps(within)) continue;
            addRect(canvas, within);
        }
        transform(canvas, cut->toPixels);
        cut->kind == Cut::Kind::InsideRect ? addRect(canvas, cut->rect) : addOval(canvas, cut->rect);
        cairo_identity_matrix(canvas);
        cairo_clip(canvas);
    }
}

/// Narrows the painting of a turned raster to bands of rows, each as wide as the ink that falls in it: stretching
/// costs for every pixel that it covers, and a turned drawing leaves much of its bounding box clear.
void clipToInk(cairo_t* canvas, const Item& item, const Rect& within) {
    const auto bands = static_cast<std::size_t>(std::ceil(within.height / inkBand));
    std::vector<std::pair<double, double>> spans(bands, {within.right(), within.x});
    for (const Rect& ink : item.raster->ink()) {
        // A smoothed pixel takes in its neighbours.
        const Rect reach = item.toPixels.apply(ink).grown(1);
        const double first = std::max(0.0, std::floor((reach.y - within.y) / inkBand));
        const double last = std::min(static_cast<double>(bands) - 1, std::floor((reach.bottom() - within.y) / inkBand));
        for (auto band = static_cast<std::size_t>(first); static_cast<double>(band) <= last; ++band) {
            auto& [left, right] = spans[band];
            left = std::min(left, reach.x);
            right = std::max(right, reach.right());
        }
    }
    for (std::size_t band = 0; band < bands; ++band) {
        const double left = std::floor(std::max(within.x, spans[band].first));
        const double right = std::ceil(std::min(within.right(), spans[band].second));
        const double top = within.y + static_cast<double>(band) * inkBand;
        if (right > left) addRect(canvas, {left, top, right - left, std::min(inkBand, within.bottom() - top)});
    }
    cairo_clip(canvas);
}

void paintItem(cairo_t* canvas, const Item& item, const Rect& within) {
    cairo_save(canvas);
    addRect(canvas, within);
    cairo_clip(canvas);
    if (item.raster && !item.toPixels.upright()) clipToInk(canvas, item, within);
    applyCuts(canvas, item.cut.get(), within);
    transform(canvas, item.toPixels);
    if (item.raster) {
        cairo_set_source_surface(canvas, item.raster->surface.get(), item.rect.x, item.rect.y);
        cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_BILINEAR);
        if (item.covers(within)) {
            cairo_pattern_set_extend(cairo_get_source(canvas), CAIRO_EXTEND_PAD);
            cairo_set_operator(canvas, CAIRO_OPERATOR_SOURCE);
        }
        cairo_paint_with_alpha(canvas, item.alpha);
    } else {
        setColor(canvas, item.color, item.alpha);
        addRoundedRect(canvas, item.rect, item.radius);
        cairo_fill(canvas);
    }
    cairo_restore(canvas);
}

}  // namespace

Renderer::Renderer(const Studio& studio, int width, int height)
    : image_(makeSurface(width, height, CAIRO_FORMAT_RGB24)), flattener_(studio, cache_) {}

void Renderer::retarget(unsigned char* pixels, int width, int height, int stride) {
    image_.reset(cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, width, height, stride));
    revision_ = 0;
}

std::vector<Rect> Renderer::draw(const engine::Node& root, Quality quality, const Rect& view) {
    const std::uint64_t drawn = std::exchange(revision_, root.stage().revision());
    if (drawn == revision_ && !flattener_.provisional()) return {};

    const Rect pixels = area();
    const engine::Matrix scale{.a = pixels.width / view.width, .d = pixels.height / view.height};
    DisplayList list = flattener_.flatten(root, scale * engine::Matrix{.tx = -view.x, .ty = -view.y}, pixels,
                                          quality == Quality::Sharp);
    const std::vector<Rect> damage = drawn == 0 ? std::vector{pixels} : damageBetween(shown_, list);
    ++work_.lists;
    work_.pictures += !damage.empty();
    shown_ = std::move(list);
    cache_.trim(static_cast<std::size_t>(pixels.width * pixels.height * 4 * cachedScreens));
    cache_.paintNew();
    for (const Rect& rect : damage) repaint(rect);
    cairo_surface_flush(image());
    return damage;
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

void Renderer::repaint(const Rect& rect) const {
    const Canvas canvas(cairo_create(image()));
    const auto cover =
        std::find_if(shown_.rbegin(), shown_.rend(), [&](const Item& item) { return item.covers(rect); });
    if (cover == shown_.rend()) {
        setColor(canvas.get(), backdrop);
        addRect(canvas.get(), rect);
        cairo_fill(canvas.get());
    }
    for (auto item = cover == shown_.rend() ? shown_.begin() : std::prev(cover.base()); item != shown_.end(); ++item) {
        if (const Rect part = item->bounds.intersection(rect); !part.empty()) paintItem(canvas.get(), *item, part);
    }
}

}  // namespace render
