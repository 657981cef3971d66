#pragma once

#include <string_view>
#include <vector>

namespace text {

/// What a reader takes for characters: a letter stays with its accents, and a Thai or Hindi syllable with its vowel
/// signs. The pieces lie within `utf8`.
std::vector<std::string_view> graphemes(std::string_view utf8);

}  // namespace text
