#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/design.h"
#include "engine/document.h"
#include "engine/graphics.h"

namespace engine {

/// The clip documents below an assets folder, read when they are first needed or ahead of time. Faults throw
/// `AssetError`.
class ClipLibrary {
public:
    ClipLibrary(std::string assets, Graphics& graphics);

    Graphics& graphics() const { return graphics_; }

    /// The design of "folder/file#name".
    std::shared_ptr<const ClipDesign> design(std::string_view name, const Params& params = {});
    /// The design that a document refers to; `arguments` may be null.
    std::shared_ptr<const ClipDesign> design(const Value& name, const Value* arguments);
    bool hasSound(const std::string& name) const;
    /// The full name of every document.
    std::vector<std::string> names();
    /// Reads up to `count` files that nobody has asked for yet, so that the first picture of a page has less to do.
    /// False once every file is read. A file, once read, stays.
    bool readAhead(std::size_t count);
    /// Lets go of the designs. Clips that exist keep theirs.
    void trim();
    /// Turns `trim` off, for a library that serves many runs in a row.
    void keepEverything(bool keep) { trims_ = !keep; }

private:
    std::shared_ptr<const ClipDesign> read(const std::string& name, const Value& document);
    const Value* file(const std::string& name);
    /// The names of the files, such as "kit/rooms".
    std::vector<std::string> fileNames() const;

    std::string assets_;
    Graphics& graphics_;
    std::map<std::string, Value> files_;
    /// What `readAhead` has still to read, from the back.
    std::optional<std::vector<std::string>> unread_;
    std::map<std::string, std::shared_ptr<const ClipDesign>> designs_;
    int nesting_ = 0;
    bool trims_ = true;
};

}  // namespace engine
