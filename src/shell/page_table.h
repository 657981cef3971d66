#pragma once

#include <memory>
#include <string_view>

#include "shell/page.h"

namespace shell {

/// A label of the root: a page, or a pass-through that only names the label to go on to.
struct PageEntry {
    std::string_view label;
    std::unique_ptr<Page> (*make)(Recipe& root) = nullptr;
    std::string_view (*passTo)(Recipe& root) = nullptr;
};

/// Labels keep their case. Throws on an unknown one.
const PageEntry& pageEntry(std::string_view label);

}  // namespace shell
