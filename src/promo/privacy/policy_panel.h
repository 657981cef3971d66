#pragma once

#include <optional>
#include <set>

#include "engine/clip.h"
#include "engine/scope.h"
#include "promo/privacy/policy_page.h"

namespace promo {

/// The privacy policy on a sheet that is dragged up and down. It opens where it was left.
class PolicyPanel {
public:
    explicit PolicyPanel(engine::Stage& stage) : whileOpen_(stage) {}

    /// Without a page the panel asks the player to connect.
    void setPage(PolicyPage page);
    bool hasPage() const { return !page_.blocks.empty(); }
    void show();
    void hide();

private:
    void askToConnect();
    void measureNextBlock();
    void placeBlocksInView();
    void followFinger();
    void scrollBy(double distance);

    PolicyPage page_;
    /// Where each block begins, and where the last one ends. A block is measured on each frame, so a long page
    /// grows while its start is being read.
    std::vector<double> edges_{0};
    /// The blocks that have been in view since the panel opened. Only they have a field.
    std::set<std::size_t> placed_;
    engine::Handle<engine::Clip> view_;
    /// How far the text has moved up from its start.
    double scrolled_ = 0;
    /// While the text is dragged.
    std::optional<double> lastFingerY_;
    engine::Scope whileOpen_;
};

}  // namespace promo
