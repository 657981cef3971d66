#pragma once

#include <map>
#include <string>
#include <string_view>

namespace text {

/// The texts of one language document: "KEY=text" lines, in which a backslash stands for a line break.
class LocalizationDictionary {
public:
    explicit LocalizationDictionary(std::string_view document = {}) { parseAndFillDic(document); }

    /// Replaces all texts. Skips comments and indented lines, and reports lines without "=". Of two equal keys the
    /// later wins.
    void parseAndFillDic(std::string_view document);

    /// Empty, after a debug line, when the key has no text.
    std::string_view getTxt(std::string_view key) const;

private:
    void parseLine(std::string_view line, int number);

    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace text
