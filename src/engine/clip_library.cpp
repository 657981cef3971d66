/*
 * Turns names such as "folder/file#name" into clip designs, parsing YAML files on demand. Both
 * `design` calls meet in the one that takes a `Value`: it checks the cache, binds the parameters,
 * and has `read` either build the design or follow "like" back into `design`. Parsed files in
 * `files_` stay, since pointers into them are in use; finished designs in `designs_` can be
 * dropped by `trim` and built again.
 */
#include "engine/clip_library.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/design_reader.h"

namespace engine {
namespace {

constexpr int deepestNesting = 40;

// Arguments go in first and defaults fill the gaps. An argument that the document does not declare
// is a fault, so a misspelt name cannot pass unnoticed.
Value::Bindings bind(const Value& document, const Value* arguments) {
    static const Value none;
    const Value& declared = document.find("params") ? *document.find("params") : none;
    declared.expectMap();
    Value::Bindings bindings;
    if (arguments) {
        arguments->expectMap();
        for (std::size_t i = 0; i < arguments->keys.size(); ++i) {
            const Value& key = arguments->keys[i];
            if (std::ranges::count(declared.keys, key.text, &Value::text) == 0)
                key.fail("no parameter \"" + key.text + "\"");
            bindings[key.text] = arguments->items[i];
        }
    }
    // A default may use the parameters before it.
    for (std::size_t i = 0; i < declared.keys.size(); ++i) {
        // A default is expanded even where an argument was given; `try_emplace` then leaves the
        // argument in place. Arguments for later parameters are already visible to it.
        bindings.try_emplace(declared.keys[i].text, declared.items[i].expanded(bindings));
    }
    return bindings;
}

// Counts one level for as long as it lives, so the depth is also restored when a fault throws
// through `design`.
class Nested {
public:
    explicit Nested(int& depth) : depth_(++depth) {}
    ~Nested() { --depth_; }

private:
    int& depth_;
};

}  // namespace

ClipLibrary::ClipLibrary(std::string assets, Graphics& graphics) : assets_(std::move(assets)), graphics_(graphics) {}

std::shared_ptr<const ClipDesign> ClipLibrary::design(std::string_view name, const Params& params) {
    const auto file = std::make_shared<const std::string>(name.substr(0, name.find('#')));
    const auto text = [&](std::string_view content) {
        return Value{.kind = Value::Kind::Text, .file = file, .text = std::string(content)};
    };
    Value arguments{.kind = Value::Kind::Map, .file = file};
    for (const auto& [key, value] : params) {
        arguments.keys.push_back(text(key));
        // Only lists and maps are parsed; a value such as "12" stays text.
        arguments.items.push_back(value.starts_with('[') || value.starts_with('{') ? Value::parse(value, *file)
                                                                                   : text(value));
    }
    return design(text(name), params.empty() ? nullptr : &arguments);
}

std::shared_ptr<const ClipDesign> ClipLibrary::design(const Value& name, const Value* arguments) {
    const std::string& written = name.asText();
    // A name without '#' refers to the file it is written in: "door" in "kit/rooms" becomes
    // "kit/rooms#door".
    const std::string full = written.find('#') == std::string::npos ? *name.file + '#' + written : written;
    // The arguments are part of the key, so each set of them gets a design of its own.
    const std::string key = arguments ? full + arguments->fingerprint() : full;
    if (const auto known = designs_.find(key); known != designs_.end()) return known->second;

    const std::size_t hash = full.find('#');
    const Value* documents = file(full.substr(0, hash));
    const Value* document = documents ? documents->find(full.substr(hash + 1)) : nullptr;
    if (!document) name.fail("no clip \"" + full + "\"");
    const Nested nested(nesting_);
    // A design enters the cache only when finished, so a clip that contains itself would come back
    // here without end. The depth limit turns that into a fault; 40 levels still pass.
    if (nesting_ > deepestNesting) name.fail("the clip \"" + full + "\" contains itself");

    const Value::Bindings bindings = bind(*document, arguments);
    auto design = bindings.empty() ? read(full, *document) : read(full, document->expanded(bindings));
    return designs_[key] = std::move(design);
}

std::shared_ptr<const ClipDesign> ClipLibrary::read(const std::string& name, const Value& document) {
    const Value* model = document.find("like");
    if (!model) return readDesign(*this, name, document);
    document.expectKeys({"params", "like", "with"});
    // The model's design is shared, not copied, and ends up in the cache under both names.
    return design(*model, document.find("with"));
}

bool ClipLibrary::hasSound(const std::string& name) const {
    return std::filesystem::exists(assets_ + "/sounds/" + name + ".ogg");
}

std::vector<std::string> ClipLibrary::fileNames() const {
    const std::filesystem::path folder = assets_ + "/clips";
    std::vector<std::string> all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".yaml")
            all.push_back(entry.path().lexically_relative(folder).replace_extension().string());
    }
    return all;
}

std::vector<std::string> ClipLibrary::names() {
    std::vector<std::string> all;
    for (const std::string& name : fileNames()) {
        for (const Value& key : file(name)->keys) all.push_back(name + '#' + key.text);
    }
    std::ranges::sort(all);
    return all;
}

bool ClipLibrary::readAhead(std::size_t count) {
    if (!unread_) unread_ = fileNames();
    // Files that were read on demand meanwhile are still on the list and use up `count`, though
    // they cost no reading. With 5 names left and a count of 2, 3 remain and the result is true.
    for (; !unread_->empty() && count > 0; unread_->pop_back(), --count) file(unread_->back());
    return !unread_->empty();
}

void ClipLibrary::trim() {
    if (trims_) designs_.clear();
}

// The pointer stays valid, as map entries do not move and nothing erases them. A missing file
// gives null and is not remembered, so the next request looks at the disk again.
const Value* ClipLibrary::file(const std::string& name) {
    if (const auto known = files_.find(name); known != files_.end()) return &known->second;
    const std::ifstream stream(assets_ + "/clips/" + name + ".yaml");
    if (!stream) return nullptr;
    std::ostringstream yaml;
    yaml << stream.rdbuf();
    return &files_.emplace(name, Value::parse(yaml.str(), name)).first->second;
}

}  // namespace engine
