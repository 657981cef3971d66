/*
 * Computes where the banner's container, carousel and thumbnails go, by stretching one of two
 * fixed designs to the host's bounds. ofSlot and ofDialog build a layout, and carousel and
 * thumbnail then place the parts from its measures. A lying banner sets its thumbnails along the
 * width, an upright one along the height.
 */
#include "promo/publisher/banner_layout.h"

#include <algorithm>
#include <cmath>

namespace promo {
namespace {

using engine::Rect;

constexpr BannerLayout lying{
    .horizontal = true, .banner = {0, 0, 780, 300}, .container = {20, 20, 742, 264}, .thumbSize = 242};
constexpr BannerLayout upright{
    .horizontal = false, .banner = {0, 0, 300, 780}, .container = {18, 28, 264, 742}, .thumbSize = 242};

constexpr double carouselWidth = 290;
constexpr double carouselHeight = 240;
constexpr double carouselOverhang = 1.15;
constexpr double leastSpace = 5;

// Widths and heights stretch separately, so proportions may change. The lying design in bounds of
// 390 by 150 gives a container at 10, 10 of 371 by 132, and a thumbSize of 121.
BannerLayout stretched(const BannerLayout& design, const Rect& bounds) {
    const auto across = [&](double length) { return length * bounds.width / design.banner.width; };
    const auto down = [&](double length) { return length * bounds.height / design.banner.height; };
    const auto [x, y, width, height] = design.container;
    return {.horizontal = design.horizontal,
            .banner = bounds,
            .container = {across(x), down(y), across(width), down(height)},
            .thumbSize = down(design.thumbSize)};
}

}  // namespace

BannerLayout BannerLayout::ofSlot(const Rect& bounds) {
    // A square slot counts as upright.
    BannerLayout layout = stretched(bounds.width > bounds.height ? lying : upright, bounds);
    Rect& inner = layout.container;
    for (double* length : {&inner.x, &inner.y, &inner.width, &inner.height, &layout.thumbSize})
        *length = std::floor(*length);
    return layout;
}

BannerLayout BannerLayout::ofDialog(const Rect& bounds) {
    BannerLayout layout = stretched(lying, bounds);
    layout.thumbSize = lying.thumbSize * bounds.width / lying.banner.width;
    return layout;
}

BannerLayout::Placing BannerLayout::carousel(int align) const {
    // Alignments -1, 0 and 1 become shares 0, 0.5 and 1 of the free space.
    const double share = (std::clamp(align, -1, 1) + 1) / 2.0;
    if (horizontal) {
        const double scale = carouselOverhang * container.height / carouselHeight;
        const double width = carouselWidth * scale;
        return {.at = {width / 2 + (banner.width - width) * share, 0}, .scale = scale};
    }
    const double scale = container.width / carouselWidth;
    return {.at = {banner.width / 2, (banner.height - carouselHeight * scale) * share}, .scale = scale};
}

Rect BannerLayout::thumbnail(int index) const {
    const double length = horizontal ? container.width : container.height;
    const double breadth = horizontal ? container.height : container.width;
    const bool fits = thumbSize > 0 && thumbnails * thumbSize <= length;
    // In the lying design 3 * 242 = 726 fits into 742, so the gap is 16 / 4 = 4 and the thumbnails
    // begin at 4, 250 and 496. With thumbSize 0 the size is (742 - 5) / 3, about 245.7, which
    // leaves gaps of 1.25.
    const double size = std::min(fits ? thumbSize : (length - leastSpace) / thumbnails, breadth);
    const double gap = (length - thumbnails * size) / (thumbnails + 1);
    const double along = gap + (size + gap) * index;
    const double aside = (breadth - size) / 2;
    return horizontal ? Rect{along, aside, size, size} : Rect{aside, along, size, size};
}

Rect BannerLayout::design() const {
    return (horizontal ? lying : upright).banner;
}

}  // namespace promo
