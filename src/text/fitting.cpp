#include "text/fitting.h"

#include <algorithm>
#include <cmath>

namespace text {
namespace {

constexpr double margin = 5;
constexpr int sizesTried = 100;

/// Turns blanks into line breaks wherever the next word would stick out, and gives their number.
int wrap(std::string& text, const std::function<bool(const std::string&)>& tooWide) {
    if (!tooWide(text)) return 0;
    int breaks = 0;
    for (auto blank = text.find(' '); blank != std::string::npos; blank = text.find(' ', blank + 1)) {
        const auto lineStart = text.rfind('\n', blank) + 1;
        const auto wordEnd = text.find_first_of(" \n", blank + 1);
        if (!tooWide(text.substr(lineStart, wordEnd - lineStart))) continue;
        text[blank] = '\n';
        ++breaks;
    }
    return breaks;
}

}  // namespace

Fitted fitText(const std::string& text, const Room& room, const Measure& measure) {
    const int smallest = std::max(1, room.size - sizesTried + 1);
    for (int size = room.size; size >= smallest; --size) {
        const auto widthOf = [&](const std::string& part) { return measure(part).width * size * room.widthFactor; };
        std::string wrapped = text;
        const int breaks = wrap(wrapped, [&](const auto& line) { return std::floor(widthOf(line)) > room.box.width; });
        const bool fits = breaks < room.lines && widthOf(wrapped) + margin <= room.box.width &&
                          measure(wrapped).height * size + margin <= room.box.height;
        if (fits) return {.text = wrapped, .size = size};
    }
    return {.text = text, .size = smallest};
}

}  // namespace text
