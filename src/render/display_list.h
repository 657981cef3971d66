#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/node.h"
#include "render/raster_cache.h"
#include "render/studio.h"

namespace render {

/// A shape that cuts what is drawn and that a rectangle of pixels cannot stand for.
struct Cut {
    enum class Kind { InsideRect, InsideOval, OutsideOval };

    Kind kind;
    engine::Rect rect;
    engine::Matrix toPixels;
    std::shared_ptr<const Cut> outer;
    std::uint64_t key = 0;
};

/// One raster, or one plain box, at its place in the picture.
struct Item {
    std::uint64_t id = 0;
    RasterCache::Shared raster;
    /// In the coordinates that `toPixels` starts from.
    engine::Rect rect;
    engine::Matrix toPixels;
    double alpha = 1;
    engine::Color color;
    double radius = 0;
    /// The whole pixels that it may touch.
    engine::Rect bounds;
    std::shared_ptr<const Cut> cut;
    /// Whether its raster has its very shape, and not a coarser or another one stretched to it.
    bool exact = true;
    /// For a turned raster, bands of rows within `bounds`, on a grid across the picture, each as wide as the ink in
    /// it: it paints nothing outside them, and a turned drawing leaves much of its bounding box clear.
    std::vector<engine::Rect> inkRows;

    /// Whether its pixels go one to one onto the picture's.
    bool aligned() const { return toPixels.a == 1 && toPixels.d == 1 && toPixels.upright(); }
    /// Whether nothing shows through it anywhere within these pixels.
    bool covers(const engine::Rect& pixels) const;
    bool looksLike(const Item& other) const;
    /// Once its raster is painted, narrows its bounds to the ink, and finds the ink rows of a turned one.
    void fitToInk();
    /// The rectangles outside which it paints nothing.
    std::span<const engine::Rect> reach() const { return inkRows.empty() ? std::span(&bounds, 1) : inkRows; }
};

using DisplayList = std::vector<Item>;

/// The rectangles in which two pictures differ. They do not overlap.
std::vector<engine::Rect> damageBetween(const DisplayList& before, const DisplayList& after);

/// Turns a display tree into a list of items, bottom first, choosing a raster for each leaf.
class Flattener {
public:
    Flattener(const Studio& studio, RasterCache& cache) : studio_(studio), cache_(cache) {}

    /// With `sharp`, even things in motion get a raster of their exact shape.
    DisplayList flatten(const engine::Node& root, const engine::Matrix& toPixels, const engine::Rect& pixels,
                        bool sharp);
    /// Whether the last list stretched a raster in place of one that is still to be made.
    bool provisional() const { return provisional_; }

private:
    struct Context {
        engine::Matrix toPixels;
        engine::Rect limit;
        double alpha = 1;
        std::optional<engine::Color> color;
        std::shared_ptr<const Cut> cut;
    };

    /// What is remembered of a leaf from one list to the next.
    struct History {
        engine::Matrix shape;
        double restsFrom = 0;
        std::uint64_t lastList = 0;
        unsigned textRevision = 0;
        engine::Rect textBounds;
        std::uint64_t textKey = 0;
        /// The raster that the last list gave it, and the key of its subject then.
        RasterCache::Shared raster;
        std::uint64_t key = 0;
    };

    void visit(const engine::Node& node, Context context);
    void narrow(Context& context, Cut::Kind kind, const engine::Rect& rect) const;
    void applyTransition(const engine::Node& node, Context& context) const;
    void addLeaf(const engine::Node& node, const Context& context);
    void addHalos(std::size_t first, const Context& context);
    Subject subjectOf(const engine::Node& node, const Context& context, History& history) const;
    RasterCache::Shared rasterFor(const Subject& subject, const engine::Matrix& shape, History& history);

    const Studio& studio_;
    RasterCache& cache_;
    std::unordered_map<std::uint64_t, History> histories_;
    DisplayList list_;
    std::size_t lastLength_ = 0;
    std::uint64_t lists_ = 0;
    /// The stage's count of nodes made when the last list looked for drawings to measure.
    std::uint64_t nodesMade_ = 0;
    engine::Point resolution_;
    double now_ = 0;
    bool sharp_ = false;
    bool provisional_ = false;
};

}  // namespace render
