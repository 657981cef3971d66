/*
 * Reads and writes texts that carry their own length, and turns lists into comma-separated text
 * and back. Reader and writer both use countOf, so they agree on the prefix.
 */
#include "promo/text_file.h"

#include <ranges>

#include "device/files.h"

namespace promo {
namespace {

constexpr std::size_t longestText = 0xffff;

std::string countOf(std::size_t bytes) {
    // High byte first: 300 bytes give 0x01 and 0x2c.
    return {static_cast<char>(bytes >> 8), static_cast<char>(bytes & 0xff)};
}

}  // namespace

std::optional<std::string> readTextFile(const std::string& path) {
    const auto bytes = device::readFile(path);
    if (!bytes || bytes->size() < 2) return {};
    std::string text = bytes->substr(2);
    // The size is tested before countOf, which keeps 16 bits: 65,536 bytes would pass for a count
    // of 0.
    if (text.size() > longestText || !bytes->starts_with(countOf(text.size()))) return {};
    return text;
}

bool writeTextFile(const std::string& path, std::string_view text) {
    return text.size() <= longestText && device::writeFile(path, countOf(text.size()).append(text));
}

bool canWriteIn(const std::string& folder) {
    return device::writeFile(folder + "/support.tss", "");
}

std::vector<std::string> splitAtCommas(std::string_view text) {
    std::vector<std::string> items;
    // An empty text gives no items, while "a,,b" gives three, the middle one empty.
    for (const auto item : std::views::split(text, ',')) items.emplace_back(item.begin(), item.end());
    return items;
}

std::string joinWithCommas(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ",") + item;
    return text;
}

}  // namespace promo
