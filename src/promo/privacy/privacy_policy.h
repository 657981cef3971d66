#pragma once

#include "device/device.h"
#include "promo/privacy/consent_bar.h"
#include "promo/privacy/policy_panel.h"

namespace promo {

/// The developer's privacy rules: the policy, fetched at the start and kept on the device, and the consent bar.
/// Without the site's address no request leaves.
class PrivacyPolicy {
public:
    PrivacyPolicy(engine::Stage& stage, device::Device& device, const std::string& siteAddress);

    void show() { panel_.show(); }
    /// Asks the site whether to show the consent bar. When `page` ends, the policy is no longer retried.
    void EUzone(engine::Scope& page);
    /// Also refuses the bar to an answer that is still on its way.
    void hideBar();

private:
    void fetchPage();
    void countDownRetry();
    void onConsentAnswer(const std::string& json);
    void learnMore();
    void saveAgree();
    bool hasAgreed() const;

    device::Http& http_;
    std::string site_;
    std::string pagePath_;
    std::string agreementPath_;
    PolicyPanel panel_;
    PrivacyBottomBar bar_;
    bool barWanted_ = false;
    std::string learnMoreLink_;
    int framesWithoutPage_ = 0;
    engine::Task retrying_;
    engine::Scope scope_;
};

}  // namespace promo
