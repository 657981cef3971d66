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
/// Cells all around what a coarse painting found, that hold what is too faint to leave a trace in one.
constexpr int faintCells = 2;
/// Of the colours and fills that a drawing is painted in, how many keep their parsed documents.
constexpr std::size_t keptDocuments = 4;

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

/// A block of cells of a grid: columns [left, right) and rows [top, bottom).
struct Cells {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool empty() const { return left >= right || top >= bottom; }
    Cells widened(int by) const { return {left - by, top - by, right + by, bottom + by}; }
    Cells within(const Cells& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
};

/// A grid of cells laid over a drawing's geometry, at most `mostCells` along its longer side.
struct Grid {
    Grid(const engine::Rect& measured, double mostCells)
        : over(measured),
          scale(std::min(1.0, mostCells / std::max(measured.width, measured.height))),
          width(static_cast<int>(std::ceil(measured.width * scale))),
          height(static_cast<int>(std::ceil(measured.height * scale))) {}
    Cells all() const { return {0, 0, width, height}; }
    /// The cells of this grid that cover those of `other`.
    Cells covering(const Cells& cells, const Grid& other) const {
        const double ratio = scale / other.scale;
        return Cells{static_cast<int>(std::floor(cells.left * ratio)), static_cast<int>(std::floor(cells.top * ratio)),
                     static_cast<int>(std::ceil(cells.right * ratio)),
                     static_cast<int>(std::ceil(cells.bottom * ratio))}
            .within(all());
    }

    engine::Rect over;
    double scale;
    int width;
    int height;
};

/// The cells among `block` where a painting of the drawing leaves a trace; empty where it leaves none.
Cells traceOn(RsvgHandle* svg, const Grid& grid, const Cells& block, const std::string& name) {
    if (block.empty()) return {};
    const Surface surface = makeSurface(block.right - block.left, block.bottom - block.top, CAIRO_FORMAT_A8);
    const Canvas canvas(cairo_create(surface.get()));
    cairo_translate(canvas.get(), -block.left, -block.top);
    cairo_scale(canvas.get(), grid.scale, grid.scale);
    cairo_translate(canvas.get(), -grid.over.x, -grid.over.y);
    GError* error = nullptr;
    const gboolean painted = rsvg_handle_render_document(svg, canvas.get(), &viewport, &error);
    check(painted, error, name);
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    Cells trace{block.right, block.bottom, block.left, block.top};
    for (int y = block.top; y < block.bottom; ++y) {
        const unsigned char* row = data + std::ptrdiff_t{y - block.top} * stride;
        for (int x = block.left; x < block.right; ++x) {
            if (row[x - block.left] == 0) continue;
            trace.left = std::min(trace.left, x);
            trace.right = std::max(trace.right, x + 1);
            trace.top = std::min(trace.top, y);
            trace.bottom = std::max(trace.bottom, y + 1);
        }
    }
    return trace.empty() ? Cells{} : trace;
}

/// The trace that a whole painting on the fine grid finds, found by painting only the strips along the edges of
/// the coarse grid's trace: a coarse painting costs a fraction of a fine one, and a strip little beyond what any
/// painting costs.
Cells fineEdges(RsvgHandle* svg, const Grid& coarse, const Cells& rough, const Grid& fine, const std::string& name) {
    const Cells reach = rough.widened(faintCells);
    const auto strip = [&](Cells cells) {
        return traceOn(svg, fine, fine.covering(cells.within(reach), coarse), name);
    };
    const Cells left = strip({reach.left, reach.top, rough.left + 1, reach.bottom});
    const Cells right = strip({rough.right - 1, reach.top, reach.right, reach.bottom});
    const Cells top = strip({reach.left, reach.top, reach.right, rough.top + 1});
    const Cells bottom = strip({reach.left, rough.bottom - 1, reach.right, reach.bottom});
    // What the coarse cells hold may be too faint for the fine ones where it spreads over many.
    if (left.empty() || right.empty() || top.empty() || bottom.empty()) return traceOn(svg, fine, fine.all(), name);
    return {left.left, top.top, right.right, bottom.bottom};
}

}  // namespace

/// The parsed documents of a drawing in one colour and fills: as many as have been painted at the same time, since
/// librsvg paints from one handle on one thread at a time.
class SvgArtwork::Parsed {
public:
    Parsed(std::optional<engine::Color> color, std::string fills, std::string document, std::string name)
        : color_(color), fills_(std::move(fills)), document_(std::move(document)), name_(std::move(name)) {}

    bool holds(std::optional<engine::Color> color, const std::string& fills) const {
        return color_ == color && fills_ == fills;
    }

    /// Runs `use` with a handle that no other thread uses meanwhile.
    template <class Use>
    decltype(auto) with(Use use) {
        Svg svg = take();
        struct GiveBack {
            Parsed& parsed;
            Svg& svg;
            ~GiveBack() { parsed.giveBack(std::move(svg)); }
        } giveBack{*this, svg};
        return use(svg.get());
    }

    void paint(cairo_t* canvas) {
        with([&](RsvgHandle* svg) {
            GError* error = nullptr;
            const gboolean painted = rsvg_handle_render_document(svg, canvas, &viewport, &error);
            check(painted, error, name_);
        });
    }

    std::size_t count() const {
        const std::lock_guard lock(mutex_);
        return free_.size();
    }

private:
    Svg take() {
        {
            const std::lock_guard lock(mutex_);
            if (!free_.empty()) {
                Svg svg = std::move(free_.back());
                free_.pop_back();
                return svg;
            }
        }
        return parse(document_, name_);
    }

    void giveBack(Svg svg) {
        const std::lock_guard lock(mutex_);
        free_.push_back(std::move(svg));
    }

    std::optional<engine::Color> color_;
    std::string fills_;
    std::string document_;
    std::string name_;
    mutable std::mutex mutex_;
    std::vector<Svg> free_;
};

SvgArtwork::SvgArtwork(Sheets& sheets, std::string name)
    : sheets_(sheets),
      name_(std::move(name)),
      takesColor_(sheets.definitions(name_).find("currentColor") != std::string::npos),
      clipped_(sheets.definitions(name_).find("clip-path") != std::string::npos) {}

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
        // Not kept: most drawings are measured ahead, and far fewer are painted.
        const Svg svg = parse(document({}, ""), name_);
        RsvgRectangle ink{};
        RsvgRectangle logical{};
        GError* error = nullptr;
        const gboolean measured =
            rsvg_handle_get_geometry_for_layer(svg.get(), "#drawing", &viewport, &ink, &logical, &error);
        check(measured, error, name_);
        const engine::Rect geometry{ink.x, ink.y, ink.width, ink.height};
        // The geometry counts whole where a clip path cuts most of it away.
        bounds_ = Bounds{geometry, clipped_ ? shownPart(svg.get(), geometry) : geometry};
    } catch (const engine::AssetError& error) {
        // Told once, since a drawing is measured once; with no bounds it is painted as nothing, and ends no game.
        engine::debugLine(fmt::format("{}, and shows as nothing", error.what()));
        bounds_ = Bounds{};
    }
}

engine::Rect SvgArtwork::shownPart(RsvgHandle* svg, const engine::Rect& measured) const {
    if (measured.empty()) return measured;
    const Grid fine(measured, 1024);
    const Grid coarse(measured, 128);
    const Cells rough = traceOn(svg, coarse, coarse.all(), name_);
    Cells ink = rough.empty() ? traceOn(svg, fine, fine.all(), name_) : fineEdges(svg, coarse, rough, fine, name_);
    if (ink.empty()) return {};
    ink = ink.widened(faintCells);
    return measured.intersection({measured.x + ink.left / fine.scale, measured.y + ink.top / fine.scale,
                                  (ink.right - ink.left) / fine.scale, (ink.bottom - ink.top) / fine.scale});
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
    return [parsed = parsed(color, fills)](cairo_t* canvas) { parsed->paint(canvas); };
}

std::shared_ptr<SvgArtwork::Parsed> SvgArtwork::parsed(std::optional<engine::Color> color,
                                                       const std::string& fills) const {
    const std::lock_guard lock(parsedMutex_);
    auto found = std::ranges::find_if(parsed_, [&](const auto& parsed) { return parsed->holds(color, fills); });
    if (found == parsed_.end()) {
        // Painters in flight keep the documents that are let go of here until they are done.
        if (parsed_.size() == keptDocuments) parsed_.pop_back();
        parsed_.push_back(std::make_shared<Parsed>(color, fills, document(color, fills), name_));
        found = std::prev(parsed_.end());
    }
    std::rotate(parsed_.begin(), found, std::next(found));
    return parsed_.front();
}

std::size_t SvgArtwork::parsedCount() const {
    const std::lock_guard lock(parsedMutex_);
    std::size_t count = 0;
    for (const auto& parsed : parsed_) count += parsed->count();
    return count;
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
