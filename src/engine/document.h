#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// A fault in a drawing or a clip document. The message begins with its file and line.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads "#rgb" and "#rrggbb".
std::optional<Color> parseColor(std::string_view text);

/// A piece of a YAML document that remembers where it was written. The readers throw `AssetError`.
struct Value {
    enum class Kind { Null, Text, List, Map };
    using Bindings = std::map<std::string, Value, std::less<>>;

    /// `file` is the name of the document's file below assets/clips, without its ending.
    static Value parse(const std::string& yaml, const std::string& file);

    bool isNull() const { return kind == Kind::Null; }
    bool isText() const { return kind == Kind::Text; }
    bool isList() const { return kind == Kind::List; }
    bool isMap() const { return kind == Kind::Map; }

    const std::string& asText() const;
    double asNumber() const;
    int asInteger() const;
    bool asFlag() const;
    Color asColor() const;
    Point asPoint() const;
    Rect asRect() const;
    /// The entries of a list, with lists inside it spliced in; anything else is a list of itself.
    std::vector<const Value*> flattened() const;

    /// A map's value; null when the key is missing or has no value.
    const Value* find(std::string_view key) const;
    /// Fails unless this is a map, or nothing.
    void expectMap() const;
    /// Fails on the first key that is in neither list.
    void expectKeys(std::initializer_list<std::string_view> some,
                    std::initializer_list<std::string_view> more = {}) const;

    /// A copy with `$name` replaced. Names that are not bound are left for a later pass.
    Value expanded(const Bindings& bindings) const;
    /// A text that is equal for equal values.
    std::string fingerprint() const;

    [[noreturn]] void fail(const std::string& message) const;

    Kind kind = Kind::Null;
    int line = 0;
    std::shared_ptr<const std::string> file;
    std::string text;
    /// A map's keys; `items` holds their values in the same order.
    std::vector<Value> keys;
    std::vector<Value> items;
};

}  // namespace engine
