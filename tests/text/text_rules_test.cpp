/*
 * Checks the rules for texts without a stage or a player: reading a catalogue, changing case,
 * finding a language and fitting a text into a room. The tests mostly run a table of inputs
 * through one function and compare the results. Fitting gets a measure of its own, so the expected
 * sizes can be worked out by hand.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "text/casing.h"
#include "text/dictionary.h"
#include "text/fitting.h"
#include "text/languages.h"

namespace {

using namespace text;

TEST(Dictionary, ReadsEntriesAndSkipsTheRest) {
    const LocalizationDictionary dictionary(
        "\xEF\xBB\xBF"
        "FIRST=one\r\nTWICE=early\r\nTWICE=late\r\nBREAK=up\\down\r\nSIGN= a=b \r\nLF=whole\nA=bc\r\nB=é\r\n"
        " BLANK=x\r\n/SLASH=x\r\nTWO WORDS=x\r\nLAST=no line end");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"FIRST", "one"},   {"TWICE", "late"},       {"BREAK", "up\ndown"},
        {"SIGN", " a=b "},  {"LF", "whole"},         {"A", "bc"},
        {"B", ""},          {" BLANK", ""},          {"/SLASH", ""},
        {"TWO WORDS", "x"}, {"LAST", "no line end"},
    };
    // The later of two equal keys wins, a backslash becomes a line break, and blanks around a
    // value are kept. Lines that begin with a blank or a slash are skipped. "B=é" is dropped while
    // "A=bc" is read, although both values take two bytes, so the length counts in characters.
    for (const auto& [key, expected] : cases) EXPECT_EQ(dictionary.getTxt(key), expected) << key;
}

TEST(Dictionary, ReportsALineWithoutASignByItsNumber) {
    testing::internal::CaptureStderr();
    const LocalizationDictionary dictionary("ONE=1\r\n\r\nno sign here\r\nTWO=2\r\n");
    // The empty second line is not reported but is counted, which makes the faulty line number 3.
    // Reading goes on after it.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[!!!LOCALISATION ERROR!!!] sign '=' not exist in line:3\n");
    EXPECT_EQ(dictionary.getTxt("TWO"), "2");
}

TEST(Casing, FollowsUnicodeAndPartsWordsAtBlanksOnly) {
    const struct {
        std::string_view text, mode, language, expected;
    } cases[] = {
        {"Schließen", "caseUp", "de", "SCHLIESSEN"},
        {"bitti kapı", "caseUp", "tr", "BİTTİ KAPI"},
        {"İLERİ KAPI", "caseLow", "tr", "ileri kapı"},
        {"finito", "caseUp", "it", "FINITO"},
        {"  ещё игры", "caseUpFirst", "ru", "  Ещё игры"},
        {"¿salir ya?", "caseUpFirst", "es", "¿salir ya?"},
        {"élan two\nthree fOUR", "caseUpFirstAll", "en", "Élan Two\nthree FOUR"},
        {"As It is", "anything", "en", "As It is"},
    };
    for (const auto& [text, mode, language, expected] : cases) {
        // The language matters for Turkish, where i becomes İ, while the Italian "finito" gets a
        // plain I. Leading blanks are skipped in search of the first letter, but "¿" counts as the
        // start of the word, so "salir" stays small. An unknown mode changes nothing.
        EXPECT_EQ(applyCase(text, caseModeNamed(mode), language), expected);
    }
}

TEST(Languages, TheIconLabelDecidesOnlyAmongRowsThatShareTheCode) {
    const struct {
        std::string_view code, icon, expected;
    } cases[] = {
        {"fr-CA", "", "fr"},      {"en", "", "en_uk"}, {"EN", "en_us", "en_us"}, {"ar", "", "ar"},
        {"AR", "es_ar", "es_ar"}, {"es", "", "es"},    {"DE", "es_ar", "de"},    {"MX", "", "es_mx"},
        {"xx", "de", "en_us"},    {"", "", "en_us"},
    };
    // AR belongs to two rows, and the icon picks between them. DE with the icon "es_ar" stays
    // German, and an unknown code gives "en_us" even beside a valid icon.
    for (const auto& [code, icon, expected] : cases) EXPECT_EQ(findLanguage(code, icon).iconLabel, expected) << code;
}

/// Every character is a square.
engine::Size measureSquares(const std::string& text) {
    // Counts in units of the font size: "ab cd\nefgh" is 5 wide and 2 high.
    engine::Size size{0, 1};
    double line = 0;
    for (const char character : text) {
        line = character == '\n' ? 0 : line + 1;
        size = {std::max(size.width, line), size.height + (character == '\n')};
    }
    return size;
}

TEST(Fitting, TakesTheLargestSizeThatKeepsTheMarginAndTheLineLimit) {
    const struct {
        std::string text;
        Room room;
        std::string expected;
        int size;
    } cases[] = {
        {"abc", {.box = {200, 100}, .size = 21}, "abc", 21},
        {"abcde", {.box = {104, 100}, .size = 21}, "abcde", 19},
        {"abc", {.box = {200, 20}, .size = 21}, "abc", 15},
        {"ab cd efgh", {.box = {110, 100}, .lines = 2, .size = 21}, "ab cd\nefgh", 21},
        {"ab cd efgh", {.box = {110, 100}, .lines = 1, .size = 21}, "ab cd efgh", 10},
        {"a longword", {.box = {85, 100}, .lines = 20, .size = 21}, "a\nlongword", 10},
        {"abcd efgh", {.box = {170, 100}, .lines = 2, .size = 21}, "abcd efgh", 18},
        {"abc \u0301defg", {.box = {105, 100}, .lines = 2, .size = 21}, "abc \u0301defg", 10},
        {"ab\ncd", {.box = {100, 100}, .lines = 1, .size = 21}, "ab\ncd", 21},
        {"abcde", {.box = {116, 100}, .size = 21, .widthFactor = 1.1}, "abcde", 20},
        {"no room", {.box = {6, 6}, .lines = 20, .size = 120}, "no room", 21},
    };
    for (const auto& [text, room, expected, size] : cases) {
        // A margin of 5 has to remain: "abcde" in a width of 104 takes 95 at size 19, but 100 at
        // size 20 would leave only 4. A width factor of 1.1 makes the same text 110 wide at size
        // 20, which just fits into 116. Two lines are allowed for "abcd efgh", yet it stays whole
        // at 18 rather than break for a larger size.
        const Fitted fitted = fitText(text, room, measureSquares);
        EXPECT_EQ(fitted.text, expected);
        EXPECT_EQ(fitted.size, size) << expected;
    }
}

}  // namespace
