#pragma once

#include <string>
#include <string_view>

namespace text {

/// The last two raise the first character of the first word, or of every word. Only blanks part words.
enum class CaseMode { Unchanged, Up, Low, UpFirst, UpFirstAll };

/// For "caseUp", "caseLow", "caseUpFirst" and "caseUpFirstAll"; any other name leaves a text unchanged.
CaseMode caseModeNamed(std::string_view name);

/// By Unicode's rules for the language with that tag, so that a Turkish i keeps its dot.
std::string applyCase(std::string_view utf8, CaseMode mode, std::string_view languageTag = "en");

}  // namespace text
