#pragma once

#include <memory>
#include <string>

#include "play/services.h"
#include "shell/leave_ui.h"
#include "shell/page.h"
#include "shell/run_state.h"
#include "shell/settings.h"
#include "text/localization.h"

namespace promo {
class Promotion;
}

namespace shell {

/// The root: it owns the services of a run and the page that is shown.
class Recipe final : public play::Navigator {
public:
    /// Starts the services and shows the preloader.
    Recipe(engine::Stage& stage, device::Device& device, const Settings& settings);
    ~Recipe() override;

    void goTo(std::string_view label) override;

    /// The current page's; the preloader has none.
    std::string_view label() const { return label_; }
    std::string piece() const { return page_->piece(); }
    /// The icon label of the current language.
    std::string language() const;

    /// Holds the page. Dialogs and ads lie above it, directly on the stage.
    engine::Node& view() const { return view_; }
    play::Services& services() { return services_; }
    text::Localization& localization() { return localization_; }
    promo::Promotion& promotion() { return *promotion_; }
    LeaveUi& leaveUi() { return leaveUi_; }
    RunState& state() { return state_; }

private:
    engine::Node& view_;
    text::Localization localization_;
    play::SoundHub sound_;
    play::Progress progress_;
    std::unique_ptr<promo::Promotion> promotion_;
    std::unique_ptr<play::Ads> ads_;
    play::Services services_;
    LeaveUi leaveUi_;
    RunState state_;
    std::string_view label_;
    std::unique_ptr<Page> page_;
};

}  // namespace shell
