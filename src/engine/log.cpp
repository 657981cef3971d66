#include "engine/log.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace engine {

void debugLine(std::string_view line) {
    // A line may quote a server, whose escape sequences must not reach the terminal.
    std::string plain(line);
    std::ranges::replace_if(
        plain, [](unsigned char byte) { return byte < ' ' && byte != '\n'; }, ' ');
    std::fprintf(stderr, "%s\n", plain.c_str());
}

}  // namespace engine
