#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/node.h"
#include "render/display_list.h"
#include "render/reprints.h"

namespace render {

/// How much of each of its pixels a cut item covers, by rectangles: where it covers them wholly, no mask is needed,
/// which in a large cut is most of it.
struct Coverage {
    /// Where it covers every pixel.
    std::vector<engine::Rect> wholly;
    /// Where it covers some in part, and how much.
    std::vector<std::pair<engine::Rect, Surface>> edges;
    std::uint64_t lastList = 0;
};

/// Composes a display tree into one image, redrawing only what has changed since the last time.
class Renderer {
public:
    enum class Quality {
        Fast,  ///< Stretches rasters while their nodes grow or turn, and while large ones are being made.
        Sharp,
    };

    /// Draws into an image of its own.
    Renderer(const Studio& studio, int width, int height);

    /// Draws into 32-bit RGB pixels that the caller keeps, from scratch.
    void retarget(unsigned char* pixels, int width, int height, int stride);
    /// Stretches the part `view` of the tree over the image, and gives the rectangles of pixels that changed.
    std::vector<engine::Rect> draw(const engine::Node& root, Quality quality = Quality::Fast,
                                   const engine::Rect& view = engine::stageArea);

    /// Waits for the rasters that are being made in the background; for those who run faster than real time.
    void catchUp() { cache_.collect(true); }

    /// What the renderer has done so far, for those who measure it.
    struct Work {
        /// Times it flattened the tree and compared the list with the last one.
        std::uint64_t lists = 0;
        /// Pictures in which it painted any pixels.
        std::uint64_t pictures = 0;
        /// Rectangles that it copied from an earlier picture, as shown there, rather than painted.
        std::uint64_t reprinted = 0;
    };
    const Work& work() const { return work_; }
    /// The things that the last picture drew from a raster of another shape, as a picture in fast quality does while
    /// they grow or turn: elsewhere it equals a fresh picture in sharp quality.
    std::vector<std::uint64_t> stretched() const;
    /// Where the last picture drew these things.
    std::vector<engine::Rect> boundsOf(const std::vector<std::uint64_t>& things) const;

    cairo_surface_t* image() const { return image_.get(); }
    engine::Color pixel(int x, int y) const;
    bool writePng(const std::string& path) const;

private:
    engine::Rect area() const;
    /// What is painted in a rectangle of the damage.
    struct Layers {
        /// The topmost item that hides all beneath it there, if any.
        std::size_t lowest = 0;
        /// Whether the backdrop shows beneath: no item hides it.
        bool onBackdrop = false;
    };
    std::vector<Layers> layersOf(const std::vector<engine::Rect>& damage) const;
    /// Paints the rectangles, which do not overlap, afresh, or copies them from an earlier picture.
    void repaint(const std::vector<engine::Rect>& damage);
    /// Paints afresh the rectangles marked for painting.
    void paint(const std::vector<engine::Rect>& damage, const std::vector<Layers>& layers,
               const std::vector<bool>& painting) const;
    /// Kept while the pictures show the item.
    const Coverage& coverage(const Item& item) const;
    struct CoverageKey {
        std::uint64_t key;
        engine::Rect whole;
    };
    /// What a cut item's coverage depends on, and the pixels that it spans.
    CoverageKey coverageKeyOf(const Item& item) const;
    /// Lets go of the coverages that no item of the picture shown needs.
    void keepCoveragesShown();

    Surface image_;
    RasterCache cache_;
    Flattener flattener_;
    DisplayList shown_;
    Reprints reprints_;
    /// The stage's revision when it was last drawn; 0 while the image holds nothing.
    std::uint64_t revision_ = 0;
    Work work_;
    mutable std::unordered_map<std::uint64_t, Coverage> coverages_;
};

}  // namespace render
