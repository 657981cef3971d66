#pragma once

#include "engine/geometry.h"

namespace promo {

/// The thumbnails that a banner shows side by side.
inline constexpr int thumbnails = 3;

/// Where the parts of the promotion banner go in its host.
struct BannerLayout {
    /// A slot of an end screen, upright or lying by its shape. The inner measures are whole units.
    static BannerLayout ofSlot(const engine::Rect& bounds);
    static BannerLayout ofDialog(const engine::Rect& bounds);

    struct Placing {
        engine::Point at;
        double scale = 1;
    };

    /// Within the banner, for the alignment -1, 0 or 1.
    Placing carousel(int align) const;
    /// One of three, counted from 0, within the container.
    engine::Rect thumbnail(int index) const;
    /// The size at which a banner of this orientation is drawn.
    engine::Rect design() const;

    bool horizontal = true;
    engine::Rect banner;
    /// Within the banner.
    engine::Rect container;
    /// 0 leaves it to the container.
    double thumbSize = 0;
};

}  // namespace promo
