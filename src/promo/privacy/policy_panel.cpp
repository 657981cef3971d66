#include "promo/privacy/policy_panel.h"

#include <algorithm>
#include <utility>

#include "engine/stage.h"
#include "promo/privacy/policy_page.h"

namespace promo {
namespace {

constexpr const char* connectMessage = "Please connect to Internet to read our Privacy Rules";
constexpr double connectMessageSize = 35;
constexpr double startY = -340;
constexpr double endY = 400;
constexpr double spaceBelow = 140;
constexpr double thumbTop = -260;
constexpr double thumbTravel = 555;

/// The first block goes into `field`, and the others into fields that hang below it. Gives the whole height.
double stackBlocks(engine::TextField& field, std::vector<engine::RichText> blocks) {
    const engine::Rect box = field.box();
    double height = 0;
    for (engine::RichText& block : blocks) {
        auto& part = &block == &blocks.front() ? field : field.make<engine::TextField>(box, field.style());
        part.setRichText(std::move(block));
        const double partHeight = part.textSize().height;
        part.setBox({box.x, box.y + height, box.width, partHeight});
        height += partHeight;
    }
    return height;
}

}  // namespace

void PolicyPanel::setPage(std::string html) {
    if (html == html_) return;
    html_ = std::move(html);
    scrolled_ = 0;
    if (!view_) return;
    hide();
    show();
}

void PolicyPanel::show() {
    if (view_) return view_->raise();
    engine::Node& stage = whileOpen_.stage().root();
    view_ = stage.addClip("promo/privacy#panel");
    view_->setName("privacyPolicy");
    view_->moveTo(engine::stageArea.centre());
    layOut();
    whileOpen_.on(*view_, engine::Pointer::Press, [this](engine::PointerEvent& event) {
        event.stopPropagation();
        if (hasPage()) lastFingerY_ = event.position.y;
    });
    whileOpen_.onPress(view_->child("btnClose"), [this] { hide(); });
    whileOpen_.onRelease(stage, [this] { lastFingerY_.reset(); });
    whileOpen_.eachFrame([this] { followFinger(); });
}

void PolicyPanel::hide() {
    whileOpen_.clear();
    lastFingerY_.reset();
    if (view_) std::exchange(view_, {})->remove();
}

void PolicyPanel::layOut() {
    engine::TextField& field = view_->field("txt");
    view_->child("offline").setVisible(!hasPage());
    for (const char* name : {"track", "btnScroll"}) view_->child(name).setVisible(hasPage());
    if (hasPage()) {
        const double height = stackBlocks(field, policyBlocks(html_)) + spaceBelow;
        travel_ = std::max(0.0, startY - (endY - height));
        return scrollBy(0);
    }
    engine::TextStyle style = field.style();
    style.size = connectMessageSize;
    style.align = engine::Align::Centre;
    field.setStyle(style);
    field.setText(connectMessage);
    field.setY(0);
}

void PolicyPanel::followFinger() {
    if (!lastFingerY_) return;
    const double fingerY = whileOpen_.stage().input().position().y;
    scrollBy(*std::exchange(lastFingerY_, fingerY) - fingerY);
}

void PolicyPanel::scrollBy(double distance) {
    scrolled_ = std::clamp(scrolled_ + distance, 0.0, travel_);
    view_->child("txt").setY(startY - scrolled_);
    view_->child("btnScroll").setY(thumbTop + (travel_ > 0 ? thumbTravel * scrolled_ / travel_ : 0));
}

}  // namespace promo
