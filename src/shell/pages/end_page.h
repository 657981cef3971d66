#pragma once

#include <string_view>

#include "shell/page.h"

namespace shell {

/// Follows the last level of the serving game, the factory and party mode.
class EndPage final : public Page {
public:
    explicit EndPage(Recipe& root);

private:
    void leaveFor(std::string_view label);
};

}  // namespace shell
