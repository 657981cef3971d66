#pragma once

#include <string>

#include "engine/signal.h"

namespace promo {

struct RateLabels {
    std::string title;
    std::string message;
    std::string rateNow;
    std::string askMeLater;
    std::string neverAskAgain;
};

struct RateThresholds {
    int launches = 0;
    int events = 0;
    int days = 0;
    int daysBeforeAskingAgain = 0;
};

enum class RateOutcome { Shown, Rated, Later, Never, StoreUnreachable };

/// The device's rate-the-app facility. It counts, remembers the player's answer, and prompts only when asked to.
class RateExtension {
public:
    virtual ~RateExtension() = default;

    /// The rating page is to open inside the app, not in the store.
    virtual void enableInlineStoreView() = 0;
    virtual void countLaunch() = 0;
    virtual void incrementEventCounter() = 0;
    virtual bool areRatingConditionsMet(const RateThresholds& thresholds) const = 0;
    virtual bool didRateCurrentVersion() const = 0;
    virtual void showRatingDialog(const RateLabels& labels) = 0;

    engine::Signal<RateOutcome> happened;
};

}  // namespace promo
