/*
 * Turns a case mode's name into a CaseMode and applies it with ICU, going through UTF-16 and back
 * to UTF-8.
 */
#include "text/casing.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace text {
namespace {

void raiseInitials(icu::UnicodeString& text, const icu::Locale& locale, bool everyWord) {
    for (int at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
        // Leading blanks are passed over, so " ab" becomes " Ab". An initial without an upper
        // case, such as "(", still counts as the word's first character and stays as it is.
        const bool startsWord = text[at] != u' ' && (at == 0 || text[at - 1] == u' ');
        if (!startsWord) continue;
        icu::UnicodeString initial(text.char32At(at));
        const int length = initial.length();
        // The upper case can be longer than the initial: "ß" becomes "SS". The loop then goes on
        // at the second S, which follows no blank and so is not taken for a new word.
        text.replace(at, length, initial.toUpper(locale));
        if (!everyWord) return;
    }
}

}  // namespace

CaseMode caseModeNamed(std::string_view name) {
    if (name == "caseUp") return CaseMode::Up;
    if (name == "caseLow") return CaseMode::Low;
    if (name == "caseUpFirst") return CaseMode::UpFirst;
    if (name == "caseUpFirstAll") return CaseMode::UpFirstAll;
    return CaseMode::Unchanged;
}

std::string applyCase(std::string_view utf8, CaseMode mode, std::string_view languageTag) {
    const icu::Locale locale(std::string(languageTag).c_str());
    auto text = icu::UnicodeString::fromUTF8(utf8);
    switch (mode) {
        case CaseMode::Unchanged: break;
        case CaseMode::Up: text.toUpper(locale); break;
        case CaseMode::Low: text.toLower(locale); break;
        case CaseMode::UpFirst:
        case CaseMode::UpFirstAll: raiseInitials(text, locale, mode == CaseMode::UpFirstAll); break;
    }
    std::string result;
    return text.toUTF8String(result);
}

}  // namespace text
