#include "render/reprints.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace render {
namespace {

/// Pictures after which what was not used again is let go of: a loop longer than this is painted each time.
constexpr std::uint64_t forgetAfter = 480;
/// Contents seen once that are remembered at most, some 400 KiB: where more come, nothing comes back.
constexpr std::size_t mostSeen = 8192;
/// The share of the budget that one rectangle may take at most.
constexpr std::size_t largestShare = 8;

/// Whole pixels within the image, or an empty rectangle.
engine::Rect pixelsOf(const engine::Rect& rect, cairo_surface_t* image) {
    const bool whole = rect.x == std::floor(rect.x) && rect.y == std::floor(rect.y) &&
                       rect.width == std::floor(rect.width) && rect.height == std::floor(rect.height);
    const engine::Rect area{0, 0, static_cast<double>(cairo_image_surface_get_width(image)),
                            static_cast<double>(cairo_image_surface_get_height(image))};
    return whole && area.intersection(rect) == rect ? rect : engine::Rect{};
}

/// Calls `row` with each row of the rectangle's pixels in the image, and where it goes in a block of them.
template <class Row>
void eachRow(cairo_surface_t* image, const engine::Rect& rect, Row row) {
    unsigned char* const data = cairo_image_surface_get_data(image);
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(image);
    const auto width = static_cast<std::size_t>(rect.width);
    for (std::size_t y = 0; y < static_cast<std::size_t>(rect.height); ++y) {
        auto* at = reinterpret_cast<std::uint32_t*>(data + (static_cast<std::ptrdiff_t>(rect.y) + y) * stride) +
                   static_cast<std::ptrdiff_t>(rect.x);
        row(at, y * width, width);
    }
}

std::uint64_t bitsOf(double number) {
    return std::bit_cast<std::uint64_t>(number);
}

}  // namespace

Reprints::Content::Content(const engine::Rect& rect) {
    add(rect);
}

void Reprints::Content::add(std::uint64_t word) {
    // Two lanes with their own constants, each a multiply and rotate as in the common fast hashes.
    low_ = std::rotl((low_ ^ word) * 0x9e3779b97f4a7c15, 29) * 0xbf58476d1ce4e5b9;
    high_ = std::rotl((high_ ^ word) * 0xc2b2ae3d27d4eb4f, 31) * 0x94d049bb133111eb;
    low_ ^= low_ >> 32;
    high_ ^= high_ >> 29;
}

void Reprints::Content::add(const engine::Rect& rect) {
    for (const double number : {rect.x, rect.y, rect.width, rect.height}) add(bitsOf(number));
}

void Reprints::Content::add(const Item& item) {
    // A raster's serial is never given twice, and its pixels do not change once it is painted.
    add(item.raster ? item.raster->serial : 0);
    add(item.rect);
    add(item.bounds);
    const engine::Matrix& m = item.toPixels;
    for (const double number : {m.a, m.b, m.c, m.d, m.tx, m.ty, item.alpha, item.radius}) add(bitsOf(number));
    add(item.color.rgb);
    add(item.cut ? item.cut->key : 0);
}

void Reprints::reset(std::size_t bytes) {
    seen_.clear();
    kept_.clear();
    budget_ = bytes;
    bytes_ = 0;
}

bool Reprints::reprint(const Content& content, const engine::Rect& rect, cairo_surface_t* image,
                       std::uint64_t picture) {
    const auto known = kept_.find(content);
    if (known == kept_.end() || pixelsOf(rect, image).empty()) return false;
    known->second.lastUse = picture;
    const std::uint32_t* const from = known->second.pixels.data();
    eachRow(image, rect, [&](std::uint32_t* row, std::size_t at, std::size_t width) {
        std::memcpy(row, from + at, width * sizeof(std::uint32_t));
    });
    cairo_surface_mark_dirty_rectangle(image, static_cast<int>(rect.x), static_cast<int>(rect.y),
                                       static_cast<int>(rect.width), static_cast<int>(rect.height));
    return true;
}

void Reprints::painted(const Content& content, const engine::Rect& rect, cairo_surface_t* image,
                       std::uint64_t picture) {
    forgetOld(picture);
    if (pixelsOf(rect, image).empty()) return;
    const std::size_t bytes = static_cast<std::size_t>(rect.width * rect.height) * sizeof(std::uint32_t);
    // A large rectangle is a page coming or going, which seldom comes back the same soon, and would fill the budget.
    if (bytes > budget_ / largestShare || kept_.contains(content)) return;
    const auto [seen, first] = seen_.try_emplace(content, picture);
    if (first) return;
    seen_.erase(seen);
    if (bytes_ + bytes > budget_) return;
    Kept& kept = kept_[content];
    kept.lastUse = picture;
    kept.pixels.resize(bytes / sizeof(std::uint32_t));
    cairo_surface_flush(image);
    eachRow(image, rect, [&](const std::uint32_t* row, std::size_t at, std::size_t width) {
        std::memcpy(kept.pixels.data() + at, row, width * sizeof(std::uint32_t));
    });
    bytes_ += bytes;
}

void Reprints::forgetOld(std::uint64_t picture) {
    if (picture < forgotAt_ + forgetAfter / 8) return;
    forgotAt_ = picture;
    const auto old = [&](std::uint64_t lastUse) { return lastUse + forgetAfter < picture; };
    std::erase_if(seen_, [&](const auto& entry) { return old(entry.second); });
    if (seen_.size() > mostSeen) seen_.clear();
    std::erase_if(kept_, [&](const auto& entry) {
        if (!old(entry.second.lastUse)) return false;
        bytes_ -= entry.second.pixels.size() * sizeof(std::uint32_t);
        return true;
    });
}

}  // namespace render
