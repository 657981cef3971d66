/*
 * Connects the game to a RateExtension, which holds the counts and shows the prompt. The
 * constructor copies the labels and counts the start, onTitleEntry decides whether to prompt, and
 * the outcomes come back through `happened` into the debug log.
 */
#include "promo/rating/rate_box.h"

#include "engine/log.h"
#include "promo/or_else.h"
#include "text/keys.h"

namespace promo {
namespace {

constexpr RateThresholds thresholds{.launches = 2, .events = 1, .days = 0, .daysBeforeAskingAgain = 1};

void log(const char* line) {
    engine::debugLine(std::string("[RBExample] ") + line);
}

// One prompt can log several lines: StandInRating emits Shown, then Rated, and then
// StoreUnreachable if its link is refused.
void logOutcome(RateOutcome outcome) {
    switch (outcome) {
        case RateOutcome::Shown: return log("Prompt is showing");
        case RateOutcome::Rated: return log("User did rate!");
        case RateOutcome::Later: return log("user declined to rate.");
        case RateOutcome::Never: return log("user will never rate!");
        case RateOutcome::StoreUnreachable: return log("Prompt could not be shown (internet connection?)");
    }
}

// The result owns its strings, so a later change of language in `texts` does not reach labels
// already taken.
RateLabels labelsOf(const text::Localization& texts) {
    const auto label = [&](std::string_view key, const char* otherwise) {
        return orElse(texts.getTxt(key), otherwise);
    };
    return {.title = label(text::keys::IDS_TR_RATE_US, "RATE US"),
            .message = label(text::keys::IDS_TR_RATE_AND_COMMENT, "Rate and/or Comment this game if you like it!"),
            .rateNow = label(text::keys::IDS_TR_RATE_NOW, "Rate Now"),
            .askMeLater = label(text::keys::IDS_TR_NOT_NOW, "Not Now"),
            .neverAskAgain = label(text::keys::IDS_TR_DO_NOT_ASK_AGAIN, "Don't ask again")};
}

}  // namespace

RateBoxExample::RateBoxExample(engine::Stage& stage, device::Device& device, const text::Localization& texts,
                               RateExtension& extension)
    : extension_(extension), labels_(labelsOf(texts)), scope_(stage) {
    extension_.countLaunch();
    scope_.listen(device.activated, [this] { extension_.countLaunch(); });
    scope_.listen(extension_.happened, logOutcome);
}

void RateBoxExample::enableInlineStoreView() {
    extension_.enableInlineStoreView();
    log("Will use inline store view.");
}

void RateBoxExample::onTitleEntry() {
    // The test comes before the count. With StandInRating and events = 1, the first entry on a new
    // store finds 0 and does not prompt; the second finds 1, and prompts once two launches are
    // counted.
    if (extension_.areRatingConditionsMet(thresholds) && !extension_.didRateCurrentVersion()) {
        log("Showing dialog...");
        extension_.showRatingDialog(labels_);
    }
    extension_.incrementEventCounter();
    log("incremented event count.");
}

}  // namespace promo
