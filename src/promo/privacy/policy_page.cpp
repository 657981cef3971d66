/*
 * Turns HTML into a row of rich-text blocks. `ofAnswer` sorts out short answers and cleans the
 * others; `of` then parses the HTML, cuts the plain text with `blockLength` and lets `slice` carry
 * over the spans that overlap each piece. All positions are byte offsets into UTF-8 text, so
 * whatever changes a block's text has to keep its length, or the spans would slip.
 */
#include "promo/privacy/policy_page.h"

#include <algorithm>

#include "text/graphemes.h"

namespace promo {
namespace {

constexpr std::ptrdiff_t shortestPage = 3000;
constexpr int cleaningPasses = 500;
constexpr engine::Color linkColor{0xff9715};
constexpr std::size_t mostBlockBytes = 2400;
constexpr int mostBlockLines = 36;
/// Emphasis beyond this is dropped, since every change of font costs time.
constexpr std::size_t mostBlockSpans = 60;
constexpr std::size_t mostCharacterBytes = 40;

bool startsCharacter(char byte) {
    // In UTF-8 the later bytes of a character have the form 10xxxxxx. Counting the others counts
    // characters: "é" has two bytes and counts once.
    return (byte & 0xc0) != 0x80;
}

struct Replacement {
    std::string_view what;
    std::string_view by;
};

bool replaceFirst(std::string& text, const Replacement& replacement) {
    const auto found = text.find(replacement.what);
    if (found != std::string::npos) text.replace(found, replacement.what.size(), replacement.by);
    return found != std::string::npos;
}

/// The length of the first block: up to a line's end if possible, else up to a blank, else whole characters.
std::size_t blockLength(std::string_view text) {
    std::size_t most = 0;
    for (int lines = 0; most < std::min(text.size(), mostBlockBytes) && lines < mostBlockLines; ++most)
        lines += text[most] == '\n';
    // The rest of the text fits into one block and needs no cut.
    if (most == text.size()) return most;
    for (const char separator : {'\n', ' '}) {
        // The separator stays with this block. The result is at least 1, so the loop in `of` moves
        // on with every block.
        if (const auto found = text.substr(0, most).rfind(separator); found != std::string::npos) return found + 1;
    }
    while (most > 1 && !startsCharacter(text[most])) --most;
    return most;
}

/// Blanks out letters that carry a tower of accents, whose ink would be many screens high.
std::string withoutTowers(std::string_view words) {
    std::string result;
    // As many blanks as the character had bytes, so that the spans after it still fit.
    for (const std::string_view character : text::graphemes(words))
        character.size() > mostCharacterBytes ? result.append(character.size(), ' ') : result.append(character);
    return result;
}

engine::RichText slice(const engine::RichText& page, std::size_t begin, std::size_t end) {
    // The next block starts a line of its own.
    if (page.text[end - 1] == '\n') --end;
    engine::RichText block{.text = withoutTowers(page.text.substr(begin, end - begin))};
    // Every block is rich text, so that all have the same line spacing.
    block.spans.push_back({.end = block.text.size()});
    for (const engine::TextSpan& whole : page.spans) {
        // The span over the whole block is already in the list, so up to 60 of the page's own are
        // added.
        if (whole.end <= begin || whole.begin >= end || block.spans.size() > mostBlockSpans) continue;
        engine::TextSpan span = whole;
        // Clipped to the block and counted from its start: a span from 90 to 130 becomes 0 to 30
        // in a block from 100 to 200.
        span.begin = std::max(span.begin, begin) - begin;
        span.end = std::min(span.end, end) - begin;
        // A link keeps its look but loses its target, so it leads nowhere.
        block.spans.push_back(span.link.empty() ? span : linkSpan(span.begin, span.end, {}));
    }
    return block;
}

std::string cleaned(std::string html) {
    constexpr Replacement replacements[] = {{"  ", ""}, {"\t", ""}, {"<br /><br />", "<br />"}, {"<br />", ""}};
    bool changed = true;
    // A pass replaces the first find of each pattern, in their order, so a doubled break shrinks
    // to one before single ones are removed. The limit allows at most 2000 replacements; whatever
    // is left after that stays in the text.
    for (int pass = 0; changed && pass < cleaningPasses; ++pass) {
        changed = false;
        for (const Replacement& replacement : replacements) changed |= replaceFirst(html, replacement);
    }
    constexpr std::string_view bodyEnd = "</body>";
    // An answer without these tags is kept whole. The end is looked for after the head is gone,
    // since the first cut shifts all positions.
    if (const auto start = html.find("<body>"); start != std::string::npos) html.erase(0, start);
    if (const auto end = html.find(bodyEnd); end != std::string::npos) html.erase(end + bodyEnd.size());
    return html;
}

}  // namespace

engine::TextSpan linkSpan(std::size_t begin, std::size_t end, std::string target) {
    return {.begin = begin, .end = end, .bold = true, .color = linkColor, .link = std::move(target)};
}

PolicyPage PolicyPage::of(std::string html) {
    // The blocks are cut from the parsed text, not from the HTML, which is moved into the result
    // only at the end.
    const engine::RichText page = engine::parseHtml(html);
    std::vector<engine::RichText> blocks;
    for (std::size_t begin = 0; begin < page.text.size();) {
        const std::size_t end = begin + blockLength(std::string_view(page.text).substr(begin));
        blocks.push_back(slice(page, begin, end));
        begin = end;
    }
    return {.html = std::move(html), .blocks = std::move(blocks)};
}

PolicyPage PolicyPage::ofAnswer(const std::string& answer) {
    // Counts the raw answer, markup and indentation included, before any cleaning.
    return std::ranges::count_if(answer, startsCharacter) < shortestPage ? PolicyPage{} : of(cleaned(answer));
}

}  // namespace promo
