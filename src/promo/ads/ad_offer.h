#pragma once

namespace promo {

/// What the stand-ins of the native services offer: rewarded videos only, everything, or nothing.
enum class AdOffer { Rewarded, All, Off };

}  // namespace promo
