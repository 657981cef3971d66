#include "text/fitting.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "text/graphemes.h"

namespace text {
namespace {

constexpr double margin = 5;
constexpr int sizesTried = 100;

struct Wrapped {
    std::string text;
    int lines = 1;
};

/// Builds the text up one character at a time, and whenever it sticks out breaks it at its last blank. Gives nothing
/// when there is no blank left. A break that only the last character needs is counted but not made, so a text that
/// all but fits on its line shrinks a little instead.
std::optional<Wrapped> wrap(const std::string& text, const std::function<bool(const std::string&)>& tooWide) {
    Wrapped wrapped{.text = text};
    if (!tooWide(text)) return wrapped;
    std::string built;
    std::vector<std::size_t> blanks;
    for (const std::string_view character : graphemes(text)) {
        if (character == " ") blanks.push_back(built.size());
        wrapped.text = built.append(character);
        if (!tooWide(built)) continue;
        if (blanks.empty()) return std::nullopt;
        built[blanks.back()] = '\n';
        blanks.pop_back();
        ++wrapped.lines;
    }
    return wrapped;
}

/// Whether a text of one line, whose extent is `whole`, is too long for the room however it is broken. This spares
/// long texts most of the measuring.
bool hopeless(const engine::Size& whole, int size, const Room& room) {
    const double lines = std::min<double>(room.lines, std::floor(room.box.height / (whole.height * size)));
    const double droppedBlank = size;
    return whole.width * size > lines * (room.box.width + droppedBlank);
}

}  // namespace

Fitted fitText(const std::string& text, const Room& room, const Measure& measure) {
    const int smallest = std::max(1, room.size - sizesTried + 1);
    const bool oneLine = text.find('\n') == std::string::npos;
    for (int size = room.size; size >= smallest; --size) {
        if (oneLine && hopeless(measure(text), size, room)) continue;
        const auto widthOf = [&](const std::string& part) { return measure(part).width * size * room.widthFactor; };
        const auto wrapped = wrap(text, [&](const auto& part) { return std::floor(widthOf(part)) > room.box.width; });
        const bool fits = wrapped && wrapped->lines <= room.lines &&
                          widthOf(wrapped->text) + margin <= room.box.width &&
                          measure(wrapped->text).height * size + margin <= room.box.height;
        if (fits) return {.text = wrapped->text, .size = size};
    }
    return {.text = text, .size = smallest};
}

}  // namespace text
