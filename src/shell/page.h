#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/clip.h"
#include "engine/scope.h"
#include "play/services.h"

namespace shell {

class Recipe;

/// One screen of the game: a clip, and the scope that owns all that the screen starts.
class Page {
public:
    /// Shows the clip `document`, and wires its `mute_mc` if it has one.
    Page(Recipe& root, std::string_view document, const engine::Params& params = {});
    virtual ~Page() = default;

    /// The name of the game piece that it hosts; empty when there is none.
    virtual std::string piece() const { return {}; }
    /// Ends all that it started and takes it off the stage.
    void close();

protected:
    Recipe& root_;
    play::Services& services_;
    engine::Clip& view_;
    engine::Scope scope_;

private:
    /// Keeps `view_` alive for the destructors of derived pages.
    std::shared_ptr<engine::Node> held_;
};

}  // namespace shell
