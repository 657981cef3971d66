#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics.h"
#include "render/cairo.h"
#include "render/sheets.h"

using RsvgHandle = struct _RsvgHandle;

namespace render {

/// A drawing of a sheet. It is measured when first asked, and keeps the SVG that it parsed for the colours and fills
/// that it was painted in lately, to paint it again without parsing it again.
class SvgArtwork final : public engine::Artwork {
public:
    SvgArtwork(Sheets& sheets, std::string name);

    /// Different drawings may be measured on different threads. A drawing that cannot be read has none.
    engine::Rect bounds() const override;
    /// Where its pixels may be other than clear: within its bounds, and less where a clip path cuts it.
    engine::Rect paintedBounds() const;
    bool measured() const { return bounds_.has_value(); }
    bool hasInkAt(engine::Point point) const override;
    /// Whether the colour that a clip gives makes any difference.
    bool takesColor() const { return takesColor_; }
    /// Whether a clip path cuts it, so that measuring it takes a few coarse paintings.
    bool clipped() const { return clipped_; }
    /// Paints it in its own coordinates. The painter needs nothing else, so it may run on any thread.
    Painter painter(std::optional<engine::Color> color, const std::string& fills) const;

    /// Parsed documents of this drawing that are kept, for tests of what it holds on to.
    std::size_t parsedCount() const;

private:
    class Parsed;

    /// A coarse map of where there is ink, which makes thin things a little easier to touch.
    struct InkMap {
        double scale = 1;
        int width = 0;
        std::vector<bool> cells;
    };

    struct Bounds {
        engine::Rect geometry;
        engine::Rect painted;
    };

    void measure() const;
    /// Where a drawing cut by a clip path leaves ink, within what its geometry spans.
    engine::Rect shownPart(RsvgHandle* svg, const engine::Rect& measured) const;
    std::string document(std::optional<engine::Color> color, const std::string& fills) const;
    /// The parsed documents of one colour and fills, made where there are none yet.
    std::shared_ptr<Parsed> parsed(std::optional<engine::Color> color, const std::string& fills) const;
    InkMap mapInk() const;

    Sheets& sheets_;
    std::string name_;
    bool takesColor_;
    bool clipped_;
    mutable std::optional<Bounds> bounds_;
    mutable std::optional<InkMap> ink_;
    mutable std::mutex parsedMutex_;
    /// The most recently painted first.
    mutable std::vector<std::shared_ptr<Parsed>> parsed_;
};

}  // namespace render
