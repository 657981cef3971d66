/*
 * Builds the services once, then swaps pages by label. A change closes the old page and hands it
 * to the stage to retire, trims the clip library, makes the new page and ignores input for the
 * span of a double tap. Pages reach goTo through the navigator in services_.
 */
#include "shell/recipe.h"

#include "engine/clip_library.h"
#include "play/ad_caller.h"
#include "shell/page_table.h"

namespace shell {

// ads_ gets a lambda over leaveUi_, which is made later, so the lambda must not run before
// leaveUi_ exists.
Recipe::Recipe(engine::Stage& stage, device::Device& device, const Settings& settings)
    : view_(stage.root().make()),
      localization_(stage, device, text::Catalogue::Game),
      sound_(stage, device),
      progress_(device.stores()),
      promotion_(std::make_unique<promo::Promotion>(
          stage, device, localization_,
          promo::Promotion::Options{
              .ads = settings.ads, .publisherUrl = settings.publisherUrl, .siteUrl = settings.siteUrl})),
      ads_(
          std::make_unique<play::AdCaller>(stage, device, *promotion_, sound_, [this] { return leaveUi_.resumeOn(); })),
      services_{stage, device, sound_, progress_, *ads_, *this},
      leaveUi_(services_) {
    goTo("");
}

Recipe::~Recipe() {
    if (page_) page_->close();
    services_.stage.settle();
}

void Recipe::goTo(std::string_view label) {
    const PageEntry& entry = pageEntry(label);
    // A redirecting entry restarts the lookup while the current page is still untouched.
    if (entry.passTo) return goTo(entry.passTo(*this));
    if (page_) {
        page_->close();
        services_.stage.retire(std::move(page_));
    }
    services_.stage.library().trim();
    // Set before the page is made, so a page's constructor already finds its own label here.
    label_ = entry.label;
    page_ = entry.make(*this);
    engine::Stage& stage = services_.stage;
    // A child's double tap on a button that changes the page must not act on what the new page puts under it.
    stage.input().deafen(view_, stage.clock().now() + engine::Input::doubleTapMs);
}

std::string Recipe::language() const {
    return std::string(localization_.language().iconLabel);
}

}  // namespace shell
