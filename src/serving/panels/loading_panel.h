#pragma once

#include "serving/shop.h"

namespace serving {

/// Follows a purchase of time in a level that is already won. `goOn` runs at the press on its Play button.
void showLoadingPanel(const Shop& shop, engine::Scope& scope, engine::Action goOn);

}  // namespace serving
