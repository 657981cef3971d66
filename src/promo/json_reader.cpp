/*
 * Parses a text into one JSON document under fixed limits, then reads typed members from it and
 * throws `BadAnswer` for a value that does not fit. Readers of nested objects point into that same
 * document and share its ownership, so they may outlive the reader they came from.
 */
#include "promo/json_reader.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

namespace promo {
namespace {

using Json = nlohmann::json;

constexpr int deepestNesting = 16;
constexpr int mostObjects = 1200;
/// Names, values and brackets.
constexpr int mostTokens = 40000;
constexpr std::size_t mostDigits = 64;

void require(bool holds, std::string_view what) {
    if (!holds) throw BadAnswer("unusable " + std::string(what));
}

/// Turns a hostile text away while it is being parsed.
Json::parser_callback_t withinReason() {
    // Throwing from the callback ends the parse at the first event beyond a limit. Closing
    // brackets count too: {"a":1} makes four tokens, for the start, the name, the value and the
    // end.
    return [objects = 0, tokens = 0](int depth, Json::parse_event_t event, Json&) mutable {
        if (event == Json::parse_event_t::object_start) ++objects;
        require(depth <= deepestNesting && objects <= mostObjects && ++tokens <= mostTokens, "JSON");
        return true;
    };
}

}  // namespace

JsonReader::JsonReader(std::string_view text) {
    // Without exceptions a malformed text yields a discarded value, which is no object, so the
    // check below turns it into `BadAnswer` too.
    value_ = std::make_shared<const Json>(Json::parse(text, withinReason(), /*allow_exceptions=*/false));
    require(value_->is_object(), "JSON");
}

// The pointer aims at the nested value but keeps the whole document alive.
JsonReader::JsonReader(const JsonReader& parent, const Json& value) : value_(parent.value_, &value) {
    require(value.is_object(), "object");
}

// A missing name would throw the library's own exception here, so callers ask `has` first.
const Json& JsonReader::member(const char* name) const {
    return value_->at(name);
}

bool JsonReader::has(const char* name) const {
    return value_->contains(name) && !member(name).is_null();
}

bool JsonReader::flag(const char* name) const {
    if (!has(name)) return false;
    require(member(name).is_boolean(), name);
    return member(name).get<bool>();
}

int JsonReader::integer(const char* name) const {
    if (!has(name)) return 0;
    const std::string written = digits(name);
    int value = 0;
    const auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), value);
    // The whole text must be one number that fits an int: "42" passes, while "42x", "3000000000"
    // and an empty text throw.
    require(error == std::errc() && end == written.data() + written.size(), name);
    return value;
}

std::string JsonReader::digits(const char* name) const {
    // A fraction such as 1.5 is not an integer, so it goes to `text` and is refused there as no
    // string.
    return has(name) && member(name).is_number_integer() ? member(name).dump() : text(name, mostDigits);
}

std::string JsonReader::text(const char* name, std::size_t mostBytes) const {
    if (!has(name)) return {};
    // The pointer is null for any other type, so one check covers both type and size.
    const auto* value = member(name).get_ptr<const std::string*>();
    require(value && value->size() <= mostBytes, name);
    return *value;
}

std::string JsonReader::line(const char* name, std::size_t mostBytes) const {
    std::string words = text(name, mostBytes);
    // Bytes are compared unsigned; as signed values, those of letters beyond ASCII could be
    // negative and be blanked as well.
    std::ranges::replace_if(
        words, [](unsigned char byte) { return byte < ' '; }, ' ');
    for (const std::string_view separator : {"\u0085", "\u2028", "\u2029"}) {
        for (std::size_t at = 0; (at = words.find(separator, at)) != std::string::npos;)
            words.replace(at, separator.size(), " ");
    }
    return words;
}

JsonReader JsonReader::object(const char* name) const {
    require(has(name), name);
    return {*this, member(name)};
}

std::vector<JsonReader> JsonReader::objects(const char* name, std::size_t most) const {
    if (!has(name)) return {};
    require(member(name).is_array() && member(name).size() <= most, name);
    std::vector<JsonReader> readers;
    // An entry that is not an object throws from the constructor, so one bad entry refuses the
    // whole list.
    for (const Json& entry : member(name)) readers.push_back({*this, entry});
    return readers;
}

}  // namespace promo
