/*
 * Splits a language document into lines, stores each usable one under its key and answers lookups
 * from that map. A failed lookup gives an empty view, which lets the caller fall back on another
 * dictionary.
 */
#include "text/dictionary.h"

#include <algorithm>

#include "engine/log.h"

namespace text {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
/// In characters, the CR of the line end among them.
constexpr int shortestEntry = 5;

void reportError(const std::string& message) {
    engine::debugLine("[!!!LOCALISATION ERROR!!!] " + message);
}

// Counts the bytes that do not continue a UTF-8 sequence, so the two bytes of "é" count once.
auto countCharacters(std::string_view utf8) {
    return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; });
}

}  // namespace

void LocalizationDictionary::parseAndFillDic(std::string_view document) {
    texts_.clear();
    if (document.starts_with(byteOrderMark)) document.remove_prefix(byteOrderMark.size());
    for (int number = 1; !document.empty(); ++number) {
        const std::string_view line = document.substr(0, document.find('\n'));
        parseLine(line, number);
        // The last line may have no line end, and the prefix must not exceed what is left.
        document.remove_prefix(std::min(line.size() + 1, document.size()));
    }
}

void LocalizationDictionary::parseLine(std::string_view line, int number) {
    // With its CR, "A=b" has 4 characters and is skipped, while "A=bc" has 5 and is read. Skipped
    // lines still count in the reported numbers.
    if (countCharacters(line) < shortestEntry || line.starts_with('/') || line.starts_with(' ')) return;
    // The first sign parts key and text, so a text may contain further ones.
    const auto sign = line.find('=');
    if (sign == std::string_view::npos) {
        reportError("sign '=' not exist in line:" + std::to_string(number));
        return;
    }
    if (line.ends_with('\r')) line.remove_suffix(1);
    std::string value(line.substr(sign + 1));
    std::ranges::replace(value, '\\', '\n');
    texts_.insert_or_assign(std::string(line.substr(0, sign)), std::move(value));
}

// The view points into the map and holds until the texts are parsed anew. A key with an empty text
// counts as absent.
std::string_view LocalizationDictionary::getTxt(std::string_view key) const {
    const auto found = texts_.find(key);
    if (found != texts_.end() && !found->second.empty()) return found->second;
    reportError("::getTxt text is absent: " + std::string(key));
    return {};
}

}  // namespace text
