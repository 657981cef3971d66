/*
 * Keeps launch counts, event counts and the player's answers in a store, and shows the prompt as a
 * clip over the game. areRatingConditionsMet reads what countLaunch, incrementEventCounter and
 * `answer` have written. showRatingDialog tests none of this, so its caller has to ask first. The
 * buttons and the key handler both end in `answer`, which closes the prompt and then saves and
 * reports the outcome.
 */
#include "promo/rating/stand_in_rating.h"

#include <ctime>
#include <utility>

#include "engine/stage.h"
#include "promo/device_dialog.h"
#include "promo/links.h"

namespace promo {
namespace {

constexpr int highestCount = 1'000'000;
constexpr double secondsADay = 24 * 60 * 60;
constexpr double latestTime = 1e12;

/// Days pass between runs, where the virtual clock does not reach.
double calendarSeconds() {
    return static_cast<double>(std::time(nullptr));
}

}  // namespace

StandInRating::StandInRating(engine::Stage& stage, device::Device& device, text::Localization& texts,
                             std::string version, std::string storeUrl)
    : device_(device),
      store_(device.stores().open("rating")),
      texts_(texts),
      version_(std::move(version)),
      storeUrl_(std::move(storeUrl)),
      whileOpen_(stage) {}

void StandInRating::countLaunch() {
    // Written once only: setting it again at each launch would restart the days that
    // areRatingConditionsMet waits for.
    if (!store_.has("firstLaunch")) store_.setNumber("firstLaunch", calendarSeconds());
    raise("launches");
}

bool StandInRating::areRatingConditionsMet(const RateThresholds& thresholds) const {
    // A player who never put the prompt off has no "putOff"; daysPassed then counts from time 0,
    // and that wait is long over. The rated version is not looked at here, so callers also ask
    // didRateCurrentVersion.
    return !store_.flag("never").value_or(false) && count("launches") >= thresholds.launches &&
           count("events") >= thresholds.events && daysPassed("firstLaunch", thresholds.days) &&
           daysPassed("putOff", thresholds.daysBeforeAskingAgain);
}

void StandInRating::showRatingDialog(const RateLabels& labels) {
    // A call while the prompt is up does nothing, and emits no second Shown.
    if (view_) return;
    view_ = whileOpen_.stage().root().addClip("promo/rating#prompt");
    view_->setName("rateBox");
    texts_.writeInArea(view_->field("title"), labels.title);
    texts_.writeInArea(view_->field("message"), labels.message, 3);
    const auto wire = [this](const char* name, const std::string& label, RateOutcome outcome) {
        engine::Node& button = view_->child(name);
        texts_.writeInArea(button.field("txt"), label, 2);
        whileOpen_.onClick(button, [this, outcome] { answer(outcome); });
    };
    wire("rate_btn", labels.rateNow, RateOutcome::Rated);
    wire("later_btn", labels.askMeLater, RateOutcome::Later);
    wire("never_btn", labels.neverAskAgain, RateOutcome::Never);
    // The device's prompt stands over the whole game, also over what the game puts up after it.
    whileOpen_.eachFrame([this] {
        if (view_->parent() && view_->parent()->children().back().get() != view_.get()) view_->raise();
    });
    takeTheKeys(whileOpen_, device_, [this] { answer(RateOutcome::Later); });
    happened.emit(RateOutcome::Shown);
}

void StandInRating::answer(RateOutcome outcome) {
    // The scope goes first, because its frame callback dereferences view_, which the next line
    // discards.
    whileOpen_.clear();
    view_.discard();
    if (outcome == RateOutcome::Later) store_.setNumber("putOff", calendarSeconds());
    if (outcome == RateOutcome::Never) store_.setFlag("never", true);
    if (outcome == RateOutcome::Rated) store_.setText("ratedVersion", version_);
    store_.flush();
    happened.emit(outcome);
    if (outcome != RateOutcome::Rated) return;
    // Rated has been emitted and the version stored by now, so a refused link gives listeners a
    // second outcome and didRateCurrentVersion stays true.
    isSafeLink(storeUrl_) ? device_.openLink(storeUrl_) : happened.emit(RateOutcome::StoreUnreachable);
}

int StandInRating::count(const char* key) const {
    return store_.integer(key, 0, highestCount).value_or(0);
}

void StandInRating::raise(const char* key) {
    // The cap is the upper bound that `count` reads with, so a full counter stays within its
    // range.
    store_.setInteger(key, std::min(count(key) + 1, highestCount));
}

bool StandInRating::daysPassed(const char* since, int days) const {
    // Put off at second 1,000 with days = 1, this turns true at second 87,400. With days = 0 it is
    // true from the moment stored.
    return calendarSeconds() - store_.number(since, 0, latestTime).value_or(0) >= days * secondsADay;
}

}  // namespace promo
