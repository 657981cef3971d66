/*
 * Reads YAML into `Value` trees and gives the checked access that the clip readers build on.
 * `Value::parse` feeds the parser's events to a `Builder`, which stacks the open lists and maps
 * and hangs each finished value in its parent. `expanded` then makes copies with parameters filled
 * in, and it may run several times because unknown names stay as they are. A name still unfilled
 * is reported when the text is read through `asText`, which the number, flag and colour readers
 * also go through. Values keep their line and share their file name, so `fail` can point at the
 * source.
 */
#include "engine/document.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>

namespace engine {
namespace {

/// Builds values straight from the parser's events, which is much lighter than the library's own tree.
class Builder final : public YAML::EventHandler {
public:
    explicit Builder(const std::string& file) : file_(std::make_shared<const std::string>(file)) {}

    Value at(const YAML::Mark& mark, Value::Kind kind, const std::string& text = {}) const {
        // The parser counts lines from 0, while messages count from 1.
        return {.kind = kind, .line = mark.line + 1, .file = file_, .text = text};
    }
    // Moves the tree out, so it can be called once, after parsing.
    Value take() { return std::move(result_); }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { add(at(mark, Value::Kind::Null), anchor); }
    // An alias becomes a full copy of the anchored value. The copy keeps the anchor's line, so an
    // error in it points to where the value was written.
    void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { add(anchors_[anchor], YAML::NullAnchor); }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        add(at(mark, Value::Kind::Text, text), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        // The container waits on the stack with its anchor and joins its parent when it closes,
        // once its contents are complete.
        open_.emplace_back(at(mark, Value::Kind::List), anchor);
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open_.emplace_back(at(mark, Value::Kind::Map), anchor);
    }
    void OnSequenceEnd() override { close(); }
    void OnMapEnd() override { close(); }

private:
    void close() {
        auto [value, anchor] = std::move(open_.back());
        // The container must leave the stack before `add`, which takes the top entry as the
        // parent.
        open_.pop_back();
        // The library keeps every document for the whole game.
        value.keys.shrink_to_fit();
        value.items.shrink_to_fit();
        add(std::move(value), anchor);
    }

    void add(Value value, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) anchors_[anchor] = value;
        if (open_.empty()) {
            result_ = std::move(value);
            return;
        }
        Value& parent = open_.back().first;
        // Keys and values of a map arrive in turn, so equal counts mean that a key is next.
        const bool isKey = parent.isMap() && parent.keys.size() == parent.items.size();
        // `find` stops at the first match, so a second entry with the same key would be lost
        // without notice.
        if (isKey && std::ranges::count(parent.keys, value.text, &Value::text) > 0) {
            value.fail("the key \"" + value.text + "\" stands twice");
        }
        (isKey ? parent.keys : parent.items).push_back(std::move(value));
    }

    std::shared_ptr<const std::string> file_;
    std::vector<std::pair<Value, YAML::anchor_t>> open_;
    std::map<YAML::anchor_t, Value> anchors_;
    Value result_;
};

struct Reference {
    std::string_view name;
    std::size_t end;
};

/// The `$name` or `${name}` whose dollar sign stands at `start`.
Reference referenceAt(std::string_view text, std::size_t start) {
    // Braces mark where a name ends when letters follow: "${n}th" gives the name "n" and the end
    // 4, while "$nth" is read as the name "nth".
    const bool braced = text.substr(start).starts_with("${");
    const std::size_t first = start + (braced ? 2 : 1);
    std::size_t last = first;
    while (last < text.size() && (std::isalnum(static_cast<unsigned char>(text[last])) || text[last] == '_')) ++last;
    return {text.substr(first, last - first), std::min(text.size(), last + (braced ? 1 : 0))};
}

// Copies the text piece by piece, with `done` marking how much of the original has been taken
// over. With `n` bound to 3, "door_$n" becomes "door_3". The search runs over the original text,
// so a dollar sign inside an inserted value is not expanded in this pass.
Value expandText(const Value& value, const Value::Bindings& bindings) {
    const std::string_view text = value.text;
    Value result = value;
    result.text.clear();
    std::size_t done = 0;
    for (std::size_t start = text.find('$'); start != std::string_view::npos; start = text.find('$', start + 1)) {
        const auto [name, end] = referenceAt(text, start);
        const auto bound = bindings.find(name);
        // `done` stays where it is, so the unknown name is copied unchanged with the next piece.
        if (bound == bindings.end()) continue;
        // A text that is nothing but one reference is replaced by the bound value itself. This is
        // how a parameter can pass a list, a map or nothing, and the value keeps its own line and
        // file.
        if (start == 0 && end == text.size()) return bound->second;
        if (!bound->second.isText()) value.fail("the parameter \"" + bound->first + "\" is not a text");
        result.text.append(text.substr(done, start - done)).append(bound->second.text);
        done = end;
    }
    result.text.append(text.substr(done));
    return result;
}

/// Inside a repeated child, `$n` and the keys of its rows mean that copy's values. So they are taken out of the
/// bindings, and a row that lacks such a key is given the value from outside.
Value::Bindings handOverToRows(Value::Bindings bindings, Value& rows) {
    bindings.erase("n");
    // Goes through a copy, because the rows gain keys inside the loop. Given the rows `{size: 2}`
    // and `{}` and an outer `size` of 5, the second row becomes `{size: 5}`.
    for (const Value& source : std::vector(rows.items)) {
        for (const Value& key : source.keys) {
            // `extract` removes the name from the bindings and hands over its value. When a later
            // row has the same key, `outer` is empty and nothing is added twice.
            const auto outer = bindings.extract(key.text);
            for (Value& row : rows.items) {
                if (!outer || !row.isMap() || std::ranges::count(row.keys, key.text, &Value::text) > 0) continue;
                row.keys.push_back(key);
                row.items.push_back(outer.mapped());
            }
        }
    }
    return bindings;
}

}  // namespace

std::optional<Color> parseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) return {};
    std::string digits;
    // The short form doubles each digit, so "#f80" is read as "ff8800".
    for (const char digit : text.substr(1)) digits.append(text.size() == 4 ? 2 : 1, digit);
    Color color;
    const char* end = digits.data() + digits.size();
    // Stopping before the end means that a character is not a hexadecimal digit.
    if (std::from_chars(digits.data(), end, color.rgb, 16).ptr != end) return {};
    return color;
}

Value Value::parse(const std::string& yaml, const std::string& file) {
    Builder builder(file);
    try {
        std::istringstream stream(yaml);
        // Reads the first document of the text. If there is none, the result is a Null value.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        builder.at(error.mark, Kind::Null).fail(error.msg);
    }
    return builder.take();
}

// The gate for reading a text: a name that no pass has filled in fails here, not in `expanded`. A
// dollar sign with no name after it is ordinary text.
const std::string& Value::asText() const {
    if (!isText()) fail("a single value is expected here");
    if (const std::size_t start = text.find('$'); start != std::string::npos) {
        const std::string name(referenceAt(text, start).name);
        if (!name.empty()) fail("no parameter \"" + name + "\"");
    }
    return text;
}

double Value::asNumber() const {
    const char* end = asText().data() + text.size();
    double number = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be the number, so "5px" and "+5" are refused.
    if (stop != end || error != std::errc()) fail("\"" + text + "\" is not a number");
    return number;
}

// Goes through `asNumber`, so "3.0" and "1e2" count as whole numbers while "2.5" fails.
int Value::asInteger() const {
    const double number = asNumber();
    if (number != static_cast<int>(number)) fail("\"" + text + "\" is not a whole number");
    return static_cast<int>(number);
}

bool Value::asFlag() const {
    if (asText() != "true" && text != "false") fail("\"" + text + "\" is neither true nor false");
    return text == "true";
}

Color Value::asColor() const {
    const auto color = parseColor(asText());
    if (!color) fail("\"" + text + "\" is not a colour");
    return *color;
}

Point Value::asPoint() const {
    // Called for its failure alone: an unfilled `$name` is reported as a missing parameter and not
    // as a wrong shape. `asRect` and `expectMap` do the same.
    if (isText()) asText();
    if (!isList() || items.size() != 2) fail("[x, y] is expected here");
    return {items[0].asNumber(), items[1].asNumber()};
}

Rect Value::asRect() const {
    if (isText()) asText();
    if (!isList() || items.size() != 4) fail("[x, y, width, height] is expected here");
    return {items[0].asNumber(), items[1].asNumber(), items[2].asNumber(), items[3].asNumber()};
}

// The pointers lead into this value, so it must outlive them and stay unchanged. Nested lists are
// opened at any depth, and empty entries are kept: `[a, [b, ~]]` gives three.
std::vector<const Value*> Value::flattened() const {
    if (!isList()) return {this};
    std::vector<const Value*> all;
    for (const Value& item : items) {
        const auto inner = item.flattened();
        all.insert(all.end(), inner.begin(), inner.end());
    }
    return all;
}

const Value* Value::find(std::string_view key) const {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The result points into `items`. `expanded` compares that address, and the clip reader
        // computes an index from it, so it must not become a copy.
        if (keys[i].text == key) return items[i].isNull() ? nullptr : &items[i];
    }
    return nullptr;
}

void Value::expectMap() const {
    if (isText()) asText();
    if (!isMap() && !isNull()) fail("a map is expected here");
}

void Value::expectKeys(std::initializer_list<std::string_view> some,
                       std::initializer_list<std::string_view> more) const {
    expectMap();
    for (const Value& key : keys) {
        if (std::ranges::count(some, key.text) + std::ranges::count(more, key.text) == 0) {
            key.fail("unknown key \"" + key.text + "\"");
        }
    }
}

Value Value::expanded(const Bindings& bindings) const {
    if (isText()) return expandText(*this, bindings);
    Value result{.kind = kind, .line = line, .file = file};
    const Value* rows = find("each");
    // The rows are expanded with the outer bindings before these are narrowed, so `each` itself
    // can use parameters from outside.
    Value expandedRows = rows ? rows->expanded(bindings) : Value{};
    const Bindings narrowed = rows ? handOverToRows(bindings, expandedRows) : Bindings{};
    const Bindings& inner = rows ? narrowed : bindings;
    // Keys are expanded as well, so a parameter can supply the name of a key.
    for (const Value& key : keys) result.keys.push_back(key.expanded(inner));
    // The rows are put in as already expanded. Expanding them again with the narrowed bindings
    // would lose the values handed over to them.
    for (const Value& item : items) result.items.push_back(&item == rows ? expandedRows : item.expanded(inner));
    return result;
}

// Puts the nested values into one text: `{a: 1}` from the file door gives "(a:1@door,)". A text
// value needs its `file` set, as it is read here without a check.
std::string Value::fingerprint() const {
    // A bare clip name means something else in every file.
    if (isText()) return text + '@' + *file;
    std::string print = "(";
    for (const Value& key : keys) print += key.text + ':';
    for (const Value& item : items) print += item.fingerprint() + ',';
    return print + ')';
}

// A message looks like "clips/door.yaml:12: ...". A value made without a file shows "?" in place
// of the name.
void Value::fail(const std::string& message) const {
    throw AssetError("clips/" + (file ? *file : "?") + ".yaml:" + std::to_string(line) + ": " + message);
}

}  // namespace engine
