#include "engine/log.h"

#include <cstdio>

namespace engine {

void debugLine(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace engine
