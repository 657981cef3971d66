#pragma once

#include <string_view>

namespace promo {

/// The store that a build was made for: "playstore", "appstore", "samsung" or "amazon".
std::string_view currentMarket(std::string_view manufacturer, std::string_view contentName);

}  // namespace promo
