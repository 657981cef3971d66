/*
 * Fills the policy panel, first from the copy on the device and then from the site, and runs the
 * consent bar. The constructor connects the bar's signals, starts the retry countdown and sends
 * the first request. EUzone asks the site about consent, and its answer reaches the bar only when
 * no agreement is stored and barWanted_ still holds. Agreeing writes the file that hasAgreed reads
 * when a later answer comes.
 */
#include "promo/privacy/privacy_policy.h"

#include <cstdlib>

#include "engine/log.h"
#include "promo/json_reader.h"
#include "promo/links.h"
#include "promo/privacy/policy_page.h"
#include "promo/text_file.h"

namespace promo {
namespace {

using device::HttpResponse;

constexpr const char* pageRoute = "/privacy.mobile.html";
constexpr const char* consentRoute = "/cookie.privacy.php";
constexpr const char* storeFolder = "/privacyPolicyTarnsilva";
constexpr int policyRetryFrames = 240;
constexpr int mostRetries = 5;
constexpr std::size_t largestPage = 128 << 10;
constexpr std::size_t longestMessage = 1200;
constexpr std::size_t longestLabel = 100;

}  // namespace

// scope_ is the last member, so it is destroyed first, before the panel and the bar that its
// callbacks reach through this.
PrivacyPolicy::PrivacyPolicy(engine::Stage& stage, device::Device& device, const std::string& siteAddress)
    : http_(device.http()),
      site_(withoutTrailingSlash(siteAddress)),
      pagePath_(device.folders().storage + storeFolder + "/privacypolicy.ptx"),
      agreementPath_(device.folders().storage + storeFolder + "/agree.ptx"),
      panel_(stage),
      bar_(stage),
      scope_(stage) {
    scope_.listen(bar_.learnMoreAsked, [this] { learnMore(); });
    scope_.listen(bar_.agreed, [this] {
        saveAgree();
        hideBar();
    });
    retrying_ = scope_.eachFrame([this] { countDownRetry(); });
    // Only whole pages are kept, though cleaning may have made one short.
    if (auto cached = readTextFile(pagePath_)) panel_.setPage(PolicyPage::of(std::move(*cached)));
    fetchPage();
}

void PrivacyPolicy::fetchPage() {
    if (site_.empty()) return;
    const auto arrived = [this](std::optional<PolicyPage> page) {
        if (!page) return;
        retrying_.cancel();
        // A page without blocks still ends the retries, but it does not overwrite the kept copy.
        // The write comes before the move, which gives the html away.
        if (!page->blocks.empty()) writeTextFile(pagePath_, page->html);
        panel_.setPage(std::move(*page));
    };
    http_.fetch<PolicyPage>(scope_, {.url = site_ + pageRoute, .mostBytes = largestPage}, PolicyPage::ofAnswer,
                            arrived);
}

void PrivacyPolicy::countDownRetry() {
    // The count moves only while the panel has no page, so a cached policy is not retried.
    // Otherwise requests follow at frames 240, 480, 720, 960 and 1200, and the last of these ends
    // the countdown.
    if (panel_.hasPage() || ++framesWithoutPage_ % policyRetryFrames != 0) return;
    if (framesWithoutPage_ == mostRetries * policyRetryFrames) retrying_.cancel();
    fetchPage();
}

void PrivacyPolicy::EUzone(engine::Scope& page) {
    barWanted_ = true;
    page.onEnd([retrying = retrying_]() mutable { retrying.cancel(); });
    if (site_.empty()) return;
    http_.send(scope_, {.url = site_ + consentRoute, .mostBytes = largestAnswer}, [this](const HttpResponse& response) {
        if (!response.ok) return engine::debugLine("[errorPrivacyEUzone]:" + site_ + consentRoute);
        // Agreement is checked when the answer comes, so one given while the request was under way
        // also counts.
        if (hasAgreed()) return engine::debugLine("[PrivacyEUzone]: Users agreed");
        onConsentAnswer(response.body);
    });
}

void PrivacyPolicy::hideBar() {
    barWanted_ = false;
    bar_.hide();
}

void PrivacyPolicy::onConsentAnswer(const std::string& json) try {
    const JsonReader answer(json);
    if (!answer.flag("ans") || !barWanted_) return;
    const ConsentTexts texts{.message = answer.line("text_msg", longestMessage),
                             .learnMore = answer.line("learn_more_msg", longestLabel),
                             .okay = answer.line("okay_button_msg", longestLabel)};
    learnMoreLink_ = answer.text("learn_more_link");
    bar_.show(texts);
} catch (const BadAnswer& fault) {
    engine::debugLine(std::string("[errorPrivacyEUzone]:") + fault.what());
}

void PrivacyPolicy::learnMore() {
    panel_.show();
    if (!isWebAddress(learnMoreLink_)) return;
    http_.send(scope_, {.url = learnMoreLink_}, [link = learnMoreLink_](const HttpResponse& response) {
        engine::debugLine(response.ok ? "[LEAR_MORE_CLICK]:" + link : "[errorLEAR_MORE_CLICK]:");
    });
}

void PrivacyPolicy::saveAgree() {
    writeTextFile(agreementPath_, "1");
}

bool PrivacyPolicy::hasAgreed() const {
    // A missing file reads as an empty string, which strtol turns into 0, so the player has not
    // agreed. The 1 from saveAgree gives true.
    return std::strtol(readTextFile(agreementPath_).value_or("").c_str(), nullptr, 10) != 0;
}

}  // namespace promo
