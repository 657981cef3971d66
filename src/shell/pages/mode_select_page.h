#pragma once

#include "shell/page.h"

namespace shell {

/// The four modes. Each button brings its mode's music.
class ModeSelectPage final : public Page {
public:
    explicit ModeSelectPage(Recipe& root);
};

}  // namespace shell
