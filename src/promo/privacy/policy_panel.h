#pragma once

#include <optional>
#include <string>

#include "engine/clip.h"
#include "engine/scope.h"

namespace promo {

/// The privacy policy on a sheet that is dragged up and down. It opens where it was left.
class PolicyPanel {
public:
    explicit PolicyPanel(engine::Stage& stage) : whileOpen_(stage) {}

    /// Without a page the panel asks the player to connect.
    void setPage(std::string html);
    bool hasPage() const { return !html_.empty(); }
    void show();
    void hide();

private:
    void layOut();
    void followFinger();
    void scrollBy(double distance);

    std::string html_;
    engine::Handle<engine::Clip> view_;
    /// How far the text has moved up from its start, and how far it can.
    double scrolled_ = 0;
    double travel_ = 0;
    /// While the text is dragged.
    std::optional<double> lastFingerY_;
    engine::Scope whileOpen_;
};

}  // namespace promo
