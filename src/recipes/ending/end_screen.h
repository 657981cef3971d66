#pragma once

#include "engine/scope.h"
#include "play/services.h"

namespace recipes {

/// How every recipe ends: Again, more games, the promotion banner and the network's ad. They are the children
/// `again_btn`, `more_btn` and `kivlantorMc` of a view, where they wait outside the stage.
class EndScreen {
public:
    struct Places {
        engine::Point again;
        engine::Point more;
    };

    /// Asks for the banner at once, so that it is ready when it is shown.
    EndScreen(engine::Scope& scope, play::Services& services, engine::Node& view);

    /// Hiding the page's own buttons is up to the caller.
    void show(const Places& places);

private:
    engine::Scope& scope_;
    play::Services& services_;
    engine::Node& again_;
    engine::Node& more_;
    engine::Node& banner_;
};

}  // namespace recipes
