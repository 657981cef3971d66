#pragma once

#include "serving/serving_game.h"
#include "shell/page.h"

namespace shell {

/// Hosts one start of a level of the serving game.
class ServingPage final : public Page {
public:
    explicit ServingPage(Recipe& root);

    std::string piece() const override { return serving::ServingGame::pieceName; }

private:
    serving::ServingGame game_;
};

}  // namespace shell
