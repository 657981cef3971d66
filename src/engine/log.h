#pragma once

#include <string_view>

namespace engine {

/// Writes one debug line to standard error.
void debugLine(std::string_view line);

}  // namespace engine
