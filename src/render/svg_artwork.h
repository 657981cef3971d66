#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics.h"
#include "render/cairo.h"
#include "render/sheets.h"

namespace render {

/// A drawing of a sheet. It is measured when first asked, and keeps no parsed SVG between uses.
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

private:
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
    engine::Rect shownPart(const engine::Rect& measured) const;
    std::string document(std::optional<engine::Color> color, const std::string& fills) const;
    InkMap mapInk() const;

    Sheets& sheets_;
    std::string name_;
    bool takesColor_;
    bool clipped_;
    mutable std::optional<Bounds> bounds_;
    mutable std::optional<InkMap> ink_;
};

}  // namespace render
