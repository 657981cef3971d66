/*
 * Keeps the fixed table of languages and picks a row by its two-letter code, with the icon label
 * as tie-breaker. Rows live as long as the program, so callers may keep references to them and
 * compare languages by address. The order of the rows matters to the search as well as to the
 * list: the first answers for unknown codes, and the last of several rows with one code answers
 * when no icon label matches.
 */
#include "text/languages.h"

#include <string>

#include "text/casing.h"

namespace text {
namespace {

// UK must stay below EN and ARA below AR to keep the present answers: without an icon label, "EN"
// gives en_uk and "AR" gives Arabic.
constexpr LocLanguage table[] = {
    {.suffix = "EN", .iconLabel = "en_us", .shortCode = "EN", .name = "english", .tag = "en-US"},
    {.suffix = "UK", .iconLabel = "en_uk", .shortCode = "EN", .name = "english", .tag = "en-GB"},
    {.suffix = "RU", .iconLabel = "ru", .shortCode = "RU", .name = "русский", .tag = "ru"},
    {.suffix = "FR", .iconLabel = "fr", .shortCode = "FR", .name = "français", .tag = "fr", .sizeTweak = -1},
    {.suffix = "AR", .iconLabel = "es_ar", .shortCode = "AR", .name = "español", .tag = "es-AR"},
    {.suffix = "MX", .iconLabel = "es_mx", .shortCode = "MX", .name = "español", .tag = "es-MX"},
    {.suffix = "BR", .iconLabel = "br", .shortCode = "BR", .name = "português", .tag = "pt-BR"},
    {.suffix = "PT", .iconLabel = "pt", .shortCode = "PT", .name = "português", .tag = "pt"},
    {.suffix = "NL", .iconLabel = "nl", .shortCode = "NL", .name = "nederlands", .tag = "nl"},
    {.suffix = "ZH", .iconLabel = "zh", .shortCode = "ZH", .name = "中文", .tag = "zh-CN"},
    {.suffix = "DE", .iconLabel = "de", .shortCode = "DE", .name = "deutsch", .tag = "de"},
    {.suffix = "ES", .iconLabel = "es", .shortCode = "ES", .name = "español", .tag = "es"},
    {.suffix = "IT", .iconLabel = "it", .shortCode = "IT", .name = "italiano", .tag = "it"},
    {.suffix = "JA", .iconLabel = "ja", .shortCode = "JA", .name = "日本語", .tag = "ja"},
    {.suffix = "PL", .iconLabel = "pl", .shortCode = "PL", .name = "język polski", .tag = "pl", .sizeTweak = -1},
    {.suffix = "SV", .iconLabel = "sv", .shortCode = "SV", .name = "svenska", .tag = "sv", .sizeTweak = -2},
    {.suffix = "TR", .iconLabel = "tr", .shortCode = "TR", .name = "türkçe", .tag = "tr"},
    {.suffix = "KO", .iconLabel = "ko", .shortCode = "KO", .name = "한국어", .tag = "ko"},
    {.suffix = "ARA", .iconLabel = "ar", .shortCode = "AR", .name = "العربية", .tag = "ar"},
    {.suffix = "MS", .iconLabel = "ms", .shortCode = "MS", .name = "bahasa Melayu", .tag = "ms"},
    {.suffix = "TH", .iconLabel = "th", .shortCode = "TH", .name = "ไทย", .tag = "th"},
    {.suffix = "DA", .iconLabel = "da", .shortCode = "DA", .name = "dansk", .tag = "da"},
    {.suffix = "FI", .iconLabel = "fi", .shortCode = "FI", .name = "suomi", .tag = "fi"},
    {.suffix = "HU", .iconLabel = "hu", .shortCode = "HU", .name = "magyar", .tag = "hu"},
    {.suffix = "NB", .iconLabel = "nb", .shortCode = "NB", .name = "norsk bokmål", .tag = "nb"},
    {.suffix = "HI", .iconLabel = "hi", .shortCode = "HI", .name = "हिन्दी, हिंदी", .tag = "hi"},
    {.suffix = "CS", .iconLabel = "cs", .shortCode = "CS", .name = "čeština", .tag = "cs"},
};

}  // namespace

std::span<const LocLanguage> languages() {
    return table;
}

const LocLanguage& findLanguage(std::string_view code, std::string_view iconLabel) {
    // Only the first two letters count: "fr-CA" becomes "FR", and "pt-BR" becomes "PT", which
    // finds the row pt and not br. The default English case rules matter here, since Turkish ones
    // would turn "it" into "İT", which matches no row.
    const std::string shortCode = applyCase(code.substr(0, 2), CaseMode::Up);
    const LocLanguage* found = &table[0];
    for (const LocLanguage& language : table) {
        if (language.shortCode != shortCode) continue;
        // An exact match ends the search: "EN" with "en_us" stops at the first row.
        if (language.iconLabel == iconLabel) return language;
        // Remembered but not returned yet, as a later row with the same code may have the wanted
        // icon label. An icon label that matches none of them has the same effect as none at all.
        found = &language;
    }
    return *found;
}

}  // namespace text
