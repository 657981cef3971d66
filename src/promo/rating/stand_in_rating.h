#pragma once

#include "device/device.h"
#include "engine/clip.h"
#include "promo/rating/rate_extension.h"
#include "text/localization.h"

namespace promo {

/// The rate prompt of a desktop: a card of the game's own, with its counts in the store "rating".
class StandInRating final : public RateExtension {
public:
    /// `storeUrl` is the page that opens when the player agrees to rate; it may be empty.
    StandInRating(engine::Stage& stage, device::Device& device, text::Localization& texts, std::string version,
                  std::string storeUrl);

    /// A desktop has no store to show inside the game: the page opens in the browser all the same.
    void enableInlineStoreView() override {}
    void countLaunch() override;
    void incrementEventCounter() override { raise("events"); }
    bool areRatingConditionsMet(const RateThresholds& thresholds) const override;
    bool didRateCurrentVersion() const override { return store_.text("ratedVersion") == version_; }
    void showRatingDialog(const RateLabels& labels) override;

private:
    int count(const char* key) const;
    void raise(const char* key);
    bool daysPassed(const char* since, int days) const;
    void answer(RateOutcome outcome);

    device::Device& device_;
    device::Store& store_;
    text::Localization& texts_;
    std::string version_;
    std::string storeUrl_;
    engine::Handle<engine::Clip> view_;
    engine::Scope whileOpen_;
};

}  // namespace promo
