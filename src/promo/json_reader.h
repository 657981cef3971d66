#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace promo {

/// No honest server sends more JSON than this.
inline constexpr std::size_t largestAnswer = 1 << 20;

struct BadAnswer : std::runtime_error {
    using runtime_error::runtime_error;
};

/// An object of a JSON text that is not to be trusted. A missing or null member reads as empty, 0 or false; a
/// member of the wrong type or of an absurd size throws `BadAnswer`.
class JsonReader {
public:
    /// Throws `BadAnswer` unless the text is an object, nested no deeper than is sane.
    explicit JsonReader(std::string_view text);

    bool has(const char* name) const;
    bool flag(const char* name) const;
    /// Servers also write these as texts of digits.
    int integer(const char* name) const;
    /// A text, or an integer as it was written.
    std::string digits(const char* name) const;
    std::string text(const char* name, std::size_t mostBytes = 2048) const;
    /// A text that is to be shown. Line breaks and other control characters become blanks.
    std::string line(const char* name, std::size_t mostBytes) const;
    JsonReader object(const char* name) const;
    std::vector<JsonReader> objects(const char* name, std::size_t most) const;

private:
    JsonReader(const JsonReader& parent, const nlohmann::json& value);
    const nlohmann::json& member(const char* name) const;

    std::shared_ptr<const nlohmann::json> value_;
};

}  // namespace promo
