/*
 * Shows the policy as one long sheet that follows the finger, or a request to connect when there
 * is no page. `edges_` holds the top of each measured block and the bottom of the last one, and
 * grows by at most one block a frame; `placed_` names the blocks that already have a field. Finger
 * moves and new measurements both go through `scrollBy`, which limits the position, moves sheet
 * and thumb, and places what has come into view. Measurements and position survive `hide`, so a
 * reopened panel goes on where it was.
 */
#include "promo/privacy/policy_panel.h"

#include <algorithm>
#include <utility>

#include "engine/stage.h"

namespace promo {
namespace {

constexpr const char* connectMessage = "Please connect to Internet to read our Privacy Rules";
constexpr double connectMessageSize = 35;
constexpr engine::Rect connectMessageBox{-476, 130, 952, 100};
constexpr double startY = -340;
constexpr double endY = 400;
constexpr double spaceBelow = 140;
constexpr double thumbTop = -260;
constexpr double thumbTravel = 555;
/// Of the sheet.
constexpr double viewHeight = 700;

}  // namespace

void PolicyPanel::setPage(PolicyPage page) {
    // The same page again keeps its measurements and the reader's place.
    if (page.html == page_.html) return;
    page_ = std::move(page);
    // The top of the first block. After n measured blocks there are n + 1 edges.
    edges_ = {0};
    scrolled_ = 0;
    if (!view_) return;
    // An open panel is built anew, because its fields still show the old blocks.
    hide();
    show();
}

void PolicyPanel::show() {
    if (view_) return view_->raise();
    engine::Node& stage = whileOpen_.stage().root();
    view_ = stage.addClip("promo/privacy#panel");
    view_->setName("privacyPolicy");
    view_->moveTo(engine::stageArea.centre());
    view_->child("offline").setVisible(!hasPage());
    for (const char* name : {"track", "btnScroll"}) view_->child(name).setVisible(hasPage());
    if (hasPage()) {
        view_->field("txt").setRichText(page_.blocks.front());
        // The first block needs its height before the scroll range can be worked out. On
        // reopening, `scrollBy` also puts back the blocks at the kept position.
        measureNextBlock();
        scrollBy(0);
    } else {
        askToConnect();
    }
    whileOpen_.on(*view_, engine::Pointer::Press, [this](engine::PointerEvent& event) {
        event.stopPropagation();
        // Without a page no finger position is stored, so `followFinger` does nothing.
        if (hasPage()) lastFingerY_ = event.position.y;
    });
    whileOpen_.onPress(view_->child("btnClose"), [this] {
        whileOpen_.stage().input().uncover(*view_);
        hide();
    });
    whileOpen_.onRelease(stage, [this] { lastFingerY_.reset(); });
    whileOpen_.eachFrame([this] {
        measureNextBlock();
        followFinger();
    });
}

void PolicyPanel::hide() {
    whileOpen_.clear();
    lastFingerY_.reset();
    placed_.clear();
    view_.discard();
}

void PolicyPanel::askToConnect() {
    engine::TextField& field = view_->field("txt");
    engine::TextStyle style = field.style();
    style.size = connectMessageSize;
    style.align = engine::Align::Centre;
    field.setStyle(style);
    field.setText(connectMessage);
    field.setBox(connectMessageBox);
    field.setY(0);
}

void PolicyPanel::measureNextBlock() {
    const std::size_t next = edges_.size() - 1;
    // Everything is measured; this also holds from the start for a page without blocks.
    if (next == page_.blocks.size()) return;
    const engine::TextField& first = view_->field("txt");
    // A passing field with the box and style of `txt`, so the height found is the one the placed
    // block will have.
    engine::TextField probe(whileOpen_.stage(), first.box(), first.style());
    probe.setRichText(page_.blocks[next]);
    edges_.push_back(edges_.back() + probe.textSize().height);
    // The text stays where it is, but the range has grown, so the thumb moves and a new block may
    // be in view.
    scrollBy(0);
}

void PolicyPanel::placeBlocksInView() {
    // The first block is in `txt` itself, and the others hang below it.
    engine::TextField& first = view_->field("txt");
    for (std::size_t i = 1; i + 1 < edges_.size() && edges_[i] < scrolled_ + viewHeight; ++i) {
        // A block above the view is skipped before it enters `placed_`, so it can still be placed
        // on scrolling back. One that is placed keeps its field until `hide`.
        if (edges_[i + 1] <= scrolled_ || !placed_.insert(i).second) continue;
        const engine::Rect box{first.box().x, first.box().y + edges_[i], first.box().width, edges_[i + 1] - edges_[i]};
        first.make<engine::TextField>(box, first.style()).setRichText(page_.blocks[i]);
    }
}

void PolicyPanel::followFinger() {
    if (!lastFingerY_) return;
    const double fingerY = whileOpen_.stage().input().position().y;
    // Stores the new position and subtracts it from the old one: a finger going up from 500 to 470
    // scrolls on by 30.
    scrollBy(*std::exchange(lastFingerY_, fingerY) - fingerY);
}

void PolicyPanel::scrollBy(double distance) {
    // With 2000 of text the range is -340 - (400 - 2000 - 140) = 1400. With 500 it would be -100,
    // so it becomes 0 and the sheet stands still.
    const double travel = std::max(0.0, startY - (endY - edges_.back() - spaceBelow));
    scrolled_ = std::clamp(scrolled_ + distance, 0.0, travel);
    view_->child("txt").setY(startY - scrolled_);
    // Halfway through the range the thumb is at -260 + 277.5 = 17.5. A range of 0 leaves it at the
    // top and avoids dividing by zero.
    view_->child("btnScroll").setY(thumbTop + (travel > 0 ? thumbTravel * scrolled_ / travel : 0));
    placeBlocksInView();
}

}  // namespace promo
