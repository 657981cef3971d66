/*
 * Picks the store by substring: "iOS" in the manufacturer wins, then "amazon" before "samsung" in
 * the lower-cased content name, and "playstore" is left for the rest.
 */
#include "promo/rating/market.h"

#include "text/casing.h"

namespace promo {

std::string_view currentMarket(std::string_view manufacturer, std::string_view contentName) {
    if (manufacturer.find("iOS") != std::string_view::npos) return "appstore";
    const std::string name = text::applyCase(contentName, text::CaseMode::Low);
    for (const std::string_view market : {"amazon", "samsung"}) {
        if (name.find(market) != std::string::npos) return market;
    }
    return "playstore";
}

}  // namespace promo
