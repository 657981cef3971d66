#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class TextField;

/// One drawing of a sheet.
class Artwork {
public:
    virtual ~Artwork() = default;
    virtual Rect bounds() const = 0;
    virtual bool hasInkAt(Point point) const = 0;
};

/// Rows of premultiplied ARGB pixels.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

struct Size {
    double width = 0;
    double height = 0;
};

/// What the display tree must know of drawings, type and pictures. The renderer provides it.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// The drawing "folder/sheet#id", which lives as long as this object; null when there is none.
    virtual const Artwork* artwork(std::string_view name) = 0;
    virtual Size measure(const TextField& field) = 0;
    /// The same, for a text that no screen shows yet: its fonts are let go of entirely at `releaseFonts`.
    virtual Size measureInPassing(const TextField& field) = 0;
    /// The byte of the field's text that is drawn at a point of its own coordinates, or -1.
    virtual int textIndexAt(const TextField& field, Point local) = 0;
    /// Lets go of every font. Each is loaded again when a text needs it.
    virtual void releaseFonts() = 0;
    /// Measures up to `count` drawings ahead of their use, so that the first picture of a page has less to do.
    /// False once every drawing is measured.
    virtual bool measureAhead(std::size_t count) = 0;
    /// Null unless the bytes are a PNG or JPEG picture of a sane size. A side that is longer than `longestSide` is
    /// shrunk to that. It may be called on any thread.
    virtual std::shared_ptr<const Image> decodePicture(std::string_view bytes, int longestSide) = 0;
    virtual std::string encodePng(const Image& image) = 0;
};

}  // namespace engine
