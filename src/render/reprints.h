#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "render/cairo.h"
#include "render/display_list.h"

namespace render {

/// Rectangles of the picture as they were painted, for what a looping animation brings back: a rectangle whose
/// items are all as they were a time before it came is copied from then, not painted again. Only what comes a
/// second time is kept, so that a thing moved by hand, which never comes back to the very same place, costs nothing.
class Reprints {
public:
    /// All that gives a rectangle its pixels, folded into 128 bits: the rectangle and, bottom first, everything of
    /// each item painted there that its painting reads.
    class Content {
    public:
        explicit Content(const engine::Rect& rect);
        void add(const Item& item);
        friend bool operator==(const Content&, const Content&) = default;

    private:
        friend class Reprints;
        void add(std::uint64_t word);
        void add(const engine::Rect& rect);

        std::uint64_t low_ = 0x5851f42d4c957f2d;
        std::uint64_t high_ = 0x14057b7ef767814f;
    };

    /// Forgets everything, and keeps at most `bytes` of pixels from now on.
    void reset(std::size_t bytes);
    /// Copies into the image what it showed in the rectangle when it was kept with this content; false where none
    /// is kept. `picture` counts the pictures.
    bool reprint(const Content& content, const engine::Rect& rect, cairo_surface_t* image, std::uint64_t picture);
    /// Tells what the image shows in the rectangle now, painted afresh.
    void painted(const Content& content, const engine::Rect& rect, cairo_surface_t* image, std::uint64_t picture);

private:
    struct Hash {
        std::size_t operator()(const Content& content) const { return content.low_; }
    };
    struct Kept {
        std::vector<std::uint32_t> pixels;
        std::uint64_t lastUse = 0;
    };

    /// Lets go of what no picture of the last while has used, so that what a page left behind makes room.
    void forgetOld(std::uint64_t picture);

    /// Contents seen once, and when.
    std::unordered_map<Content, std::uint64_t, Hash> seen_;
    std::unordered_map<Content, Kept, Hash> kept_;
    std::size_t budget_ = 0;
    std::size_t bytes_ = 0;
    std::uint64_t forgotAt_ = 0;
};

}  // namespace render
