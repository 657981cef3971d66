#include "render/svg_artwork.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

#include "engine/document.h"
#include "engine/log.h"

namespace render {
namespace {

using Svg = engine::Owned<RsvgHandle, g_object_unref>;

/// The document's viewport reaches this far from the origin each way, so that it cuts nothing off.
constexpr double reach = 4096;
constexpr RsvgRectangle viewport{-reach, -reach, 2 * reach, 2 * reach};
constexpr engine::Color defaultColor{0xff8fb1};

/// Throws where librsvg would not measure or paint a drawing that it has read, with its reason.
void check(gboolean done, GError* error, const std::string& name) {
    const engine::Owned<GError, g_error_free> owned(error);
    if (!done) throw engine::AssetError("art/" + name + ": " + (error ? error->message : "refused by the renderer"));
}

Svg parse(const std::string& document, const std::string& name) {
    Svg svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), nullptr));
    if (!svg) throw engine::AssetError("art/" + name + ": cannot be read as SVG");
    return svg;
}

}  // namespace

SvgArtwork::SvgArtwork(Sheets& sheets, std::string name)
    : sheets_(sheets),
      name_(std::move(name)),
      takesColor_(sheets.definitions(name_).find("currentColor") != std::string::npos) {}

engine::Rect SvgArtwork::bounds() const {
    if (!bounds_) measure();
    return bounds_->geometry;
}

engine::Rect SvgArtwork::paintedBounds() const {
    if (!bounds_) measure();
    return bounds_->painted;
}

void SvgArtwork::measure() const {
    const std::string definitions = sheets_.definitions(name_);
    // Of a sheet that cannot be read, which has been told.
    if (definitions.empty()) {
        bounds_ = Bounds{};
        return;
    }
    try {
        RsvgRectangle ink{};
        RsvgRectangle logical{};
        GError* error = nullptr;
        const gboolean measured = rsvg_handle_get_geometry_for_layer(parse(document({}, ""), name_).get(), "#drawing",
                                                                     &viewport, &ink, &logical, &error);
        check(measured, error, name_);
        const engine::Rect geometry{ink.x, ink.y, ink.width, ink.height};
        // The geometry counts whole where a clip path cuts most of it away.
        const bool clipped = definitions.find("clip-path") != std::string::npos;
        bounds_ = Bounds{geometry, clipped ? shownPart(geometry) : geometry};
    } catch (const engine::AssetError& error) {
        // Told once, since a drawing is measured once; with no bounds it is painted as nothing, and ends no game.
        engine::debugLine(fmt::format("{}, and shows as nothing", error.what()));
        bounds_ = Bounds{};
    }
}

engine::Rect SvgArtwork::shownPart(const engine::Rect& measured) const {
    constexpr double mostCells = 1024;
    // Two cells all around hold what is too faint to leave a trace in one.
    constexpr int margin = 2;
    if (measured.empty()) return measured;
    const double scale = std::min(1.0, mostCells / std::max(measured.width, measured.height));
    const int width = static_cast<int>(std::ceil(measured.width * scale));
    const int height = static_cast<int>(std::ceil(measured.height * scale));
    const Surface surface = makeSurface(width, height, CAIRO_FORMAT_A8);
    const Canvas canvas(cairo_create(surface.get()));
    cairo_scale(canvas.get(), scale, scale);
    cairo_translate(canvas.get(), -measured.x, -measured.y);
    GError* error = nullptr;
    const gboolean painted =
        rsvg_handle_render_document(parse(document({}, ""), name_).get(), canvas.get(), &viewport, &error);
    check(painted, error, name_);
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    int left = width;
    int right = 0;
    int top = height;
    int bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (data[std::ptrdiff_t{y} * stride + x] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (left >= right) return {};
    const engine::Rect cells{static_cast<double>(left - margin), static_cast<double>(top - margin),
                             static_cast<double>(right - left + 2 * margin),
                             static_cast<double>(bottom - top + 2 * margin)};
    return measured.intersection(
        {measured.x + cells.x / scale, measured.y + cells.y / scale, cells.width / scale, cells.height / scale});
}

bool SvgArtwork::hasInkAt(engine::Point point) const {
    const engine::Rect box = bounds();
    if (!box.contains(point)) return false;
    if (!ink_) ink_ = mapInk();
    const auto column = static_cast<std::size_t>((point.x - box.x) * ink_->scale);
    const auto row = static_cast<std::size_t>((point.y - box.y) * ink_->scale);
    return ink_->cells[row * ink_->width + column];
}

Painter SvgArtwork::painter(std::optional<engine::Color> color, const std::string& fills) const {
    if (bounds().empty()) return [](cairo_t*) {};
    // Where librsvg refuses to paint what measuring it did not refuse, the raster shows as nothing, and is told.
    return [svg = document(color, fills), name = name_](cairo_t* canvas) {
        GError* error = nullptr;
        const gboolean painted = rsvg_handle_render_document(parse(svg, name).get(), canvas, &viewport, &error);
        check(painted, error, name);
    };
}

std::string SvgArtwork::document(std::optional<engine::Color> color, const std::string& fills) const {
    return fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='{0} {0} {1} {1}'><style>{2}</style><defs>{3}</defs>"
        "<use id='drawing' href='#{4}' color='#{5:06x}'/></svg>",
        -reach, 2 * reach, fills, sheets_.definitions(name_), Sheets::idOf(name_), color.value_or(defaultColor).rgb);
}

SvgArtwork::InkMap SvgArtwork::mapInk() const {
    constexpr double finestScale = 0.2;
    constexpr double mostCells = 96;
    const engine::Rect box = bounds();
    InkMap map{.scale = std::min(finestScale, mostCells / std::max(box.width, box.height))};
    map.width = static_cast<int>(box.width * map.scale) + 1;
    const int height = static_cast<int>(box.height * map.scale) + 1;

    const Surface surface = makeSurface(map.width, height);
    const Canvas canvas(cairo_create(surface.get()));
    cairo_scale(canvas.get(), map.scale, map.scale);
    cairo_translate(canvas.get(), -box.x, -box.y);
    try {
        painter({}, "")(canvas.get());
    } catch (const engine::AssetError&) {
        // No ink to touch; it is told where it is painted.
        map.cells.assign(static_cast<std::size_t>(map.width) * height, false);
        return map;
    }
    cairo_surface_flush(surface.get());
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    for (int i = 0; i < map.width * height; ++i) map.cells.push_back(pixels[i] != 0);
    return map;
}

}  // namespace render
