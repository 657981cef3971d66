/*
 * Writes the level's sums to the view and counts the occasions for interstitials.
 */
#include "serving/shop.h"

#include "engine/text_field.h"

namespace serving {

void Shop::showNumber(std::string_view field, int number) const {
    view.field(field).setText(std::to_string(number));
}

void Shop::showCoins() const {
    showNumber("score_txt", till.score());
    showNumber("fn_txt", till.total());
}

void Shop::passAdOccasion(engine::Scope& scope, engine::Action goOn) const {
    constexpr int adCadence = 3;
    // The count is kept in the career, so it runs on from level to level.
    services.ads.showInterstitialAt(++career.adOccasions, adCadence, scope, std::move(goOn));
}

}  // namespace serving
