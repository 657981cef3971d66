/*
 * Walks ICU's character boundaries through a text and cuts it into views, without copying a byte.
 */
#include "text/graphemes.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <cstdint>
#include <memory>

namespace text {

std::vector<std::string_view> graphemes(std::string_view utf8) {
    UErrorCode error = U_ZERO_ERROR;
    // Opened on the UTF-8 bytes themselves, so the boundaries are byte offsets that fit substr
    // directly.
    const icu::LocalUTextPointer text(
        utext_openUTF8(nullptr, utf8.data(), static_cast<std::int64_t>(utf8.size()), &error));
    const std::unique_ptr<icu::BreakIterator> bounds(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), error));
    // Without a break iterator the whole text comes back as one piece. With one, an empty text
    // gives no pieces.
    if (U_FAILURE(error)) return {utf8};
    bounds->setText(text.getAlias(), error);

    std::vector<std::string_view> pieces;
    for (int start = bounds->first(), end = bounds->next(); end != icu::BreakIterator::DONE; end = bounds->next()) {
        pieces.push_back(utf8.substr(start, end - start));
        start = end;
    }
    return pieces;
}

}  // namespace text
