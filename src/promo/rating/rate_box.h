#pragma once

#include "device/device.h"
#include "promo/rating/rate_extension.h"
#include "text/localization.h"

namespace promo {

/// Sets the rate extension up with the game's thresholds, and with labels in the language of the start.
/// The start and every return to the foreground count as a launch.
class RateBoxExample {
public:
    RateBoxExample(engine::Stage& stage, device::Device& device, const text::Localization& texts,
                   RateExtension& extension);

    void enableInlineStoreView();
    /// Prompts if it is time to, and then counts the entry.
    void onTitleEntry();

private:
    RateExtension& extension_;
    RateLabels labels_;
    engine::Scope scope_;
};

}  // namespace promo
