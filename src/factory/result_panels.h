#pragma once

#include "engine/node.h"
#include "engine/scope.h"
#include "factory/visit.h"
#include "play/services.h"

namespace factory {

/// The level-complete and fail panels of the game page, and where each leads.
class ResultPanels {
public:
    ResultPanels(engine::Scope& owner, play::Services& services, engine::Node& page, Visit& visit)
        : scope_(owner), services_(services), page_(page), visit_(visit) {}

    /// `arrived` runs once the panel is in; never after the last level, which leads to the end page.
    void showPassed(int level, int cash, engine::Action arrived);
    void showFailed(engine::Action arrived);

private:
    struct Exit;

    void slideIn(engine::Node& panel, double y, engine::Action arrived);
    void offer(engine::Node& panel, const Exit& exit);

    engine::Scope scope_;
    play::Services& services_;
    engine::Node& page_;
    Visit& visit_;
};

}  // namespace factory
