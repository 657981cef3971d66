#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Files that hold one text: a 16-bit big-endian count of bytes, then that many bytes of UTF-8.

namespace promo {

/// Nothing when the file is missing or is not such a text.
std::optional<std::string> readTextFile(const std::string& path);
/// False, and the old file stays, when the text is too long for its count or the disk refuses.
bool writeTextFile(const std::string& path, std::string_view text);

/// Whether files can be made in a folder. The test leaves an empty file there.
bool canWriteIn(const std::string& folder);

std::vector<std::string> splitAtCommas(std::string_view text);
std::string joinWithCommas(const std::vector<std::string>& items);

}  // namespace promo
