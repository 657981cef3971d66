#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "render/cairo.h"

namespace render {

/// Where and when a painter may run.
enum class Painting { OnAnyThread, OnThisThread, AfterAllOthers };

/// Something that can be rasterised. Equal keys give equal pictures.
struct Subject {
    std::uint64_t key = 0;
    engine::Rect bounds;
    std::function<Painter()> makePainter;
    Painting painting = Painting::OnThisThread;
};

/// A subject's pixels under one scale and rotation.
struct Raster {
    std::uint64_t serial = 0;
    Surface surface;
    engine::Matrix shape;
    /// Where the pixels lie around the subject's origin.
    engine::Rect box;
    /// Where every pixel is opaque, in the coordinates of `box`; empty where none is found.
    engine::Rect solid;
    /// Rectangles, in the coordinates of `box`, outside which every pixel is clear: rows of squares that hold ink.
    std::vector<engine::Rect> ink;
    /// What they span.
    engine::Rect inkBox;
    /// For each square of `fineInkSide` pixels, row by row, whether it or a square to its right or below holds ink:
    /// whether a pixel smoothed from its neighbours there may show.
    static constexpr int fineInkSide = 8;
    std::vector<std::uint8_t> nearInk;
    int fineInkColumns = 0;
    /// The cache's own bookkeeping.
    mutable std::uint64_t lastUse = 0;
    mutable bool kept = true;

    bool hasShape(const engine::Matrix& other) const;
};

/// Why painters failed: each reason is told once, however many rasters it leaves empty. Painters on any thread tell it.
class PainterFailures {
public:
    void tell(std::string_view reason);

private:
    std::mutex mutex_;
    std::set<std::string, std::less<>> told_;
};

/// Rasters by subject. New ones are blank until `paintNew`. Those used least recently are dropped when they exceed
/// the budget.
class RasterCache {
public:
    using Shared = std::shared_ptr<const Raster>;

    RasterCache();

    /// `shape` has no translation.
    Shared exact(const Subject& subject, const engine::Matrix& shape);
    /// The exact raster if it can be had without holding up the picture. Otherwise that is made in the
    /// background, or for a small one in a later picture, and a coarser one stands in meanwhile.
    Shared prompt(const Subject& subject, const engine::Matrix& shape);
    /// An upright raster that can be stretched to `shape` without showing it, so that a growing or turning
    /// thing needs no new raster for each frame. `resolution` is the output's own scale.
    Shared stretchable(const Subject& subject, const engine::Matrix& shape, engine::Point resolution);
    /// Counts a raster that it handed out before as used in this frame, if it still keeps it.
    bool use(const Raster& raster) const;
    /// Whether the frame being made uses the raster.
    bool usedNow(const Raster& raster) const { return raster.lastUse == frame_; }
    /// A raster's silhouette in white, spread by `radius` pixels.
    Shared halo(const Raster& raster, double radius);

    /// Paints the rasters that were handed out blank, on several threads when there are many.
    void paintNew();
    /// Takes in the rasters that the background has finished; with `wait`, all that it is making.
    void collect(bool wait);
    /// Ends a frame. Rasters that it used are kept, whatever the budget, and a little beside them.
    void trim(std::size_t budget);

private:
    struct Blank {
        std::shared_ptr<Raster> raster;
        Painter painter;
        Painting painting;
    };

    template <class Fits>
    Shared find(std::uint64_t key, Fits fits);
    Shared findExact(const Subject& subject, const engine::Matrix& shape);
    std::shared_ptr<Raster> keep(std::uint64_t key, Raster raster);
    void markUsed(const Raster& raster) const;
    /// Lets go of rasters, the large ones on another thread.
    void release(std::vector<std::shared_ptr<Raster>> dropped);

    /// Before the rasters in the making, whose painters tell it too, so that it outlives them.
    PainterFailures failures_;
    std::unordered_map<std::uint64_t, std::vector<std::shared_ptr<Raster>>> rasters_;
    std::unordered_map<std::uint64_t, std::future<Raster>> inTheMaking_;
    std::future<void> releasing_;
    std::vector<Blank> blanks_;
    double pixelsThisFrame_ = 0;
    std::size_t bytes_ = 0;
    /// Of them, those that the frame being made uses.
    mutable std::size_t bytesInUse_ = 0;
    std::uint64_t made_ = 0;
    std::uint64_t frame_ = 1;
};

/// Folds a value into a key.
std::uint64_t mixed(std::uint64_t key, std::uint64_t value);
/// Folds numbers into a key, bit for bit.
std::uint64_t mixed(std::uint64_t key, std::initializer_list<double> numbers);

}  // namespace render
