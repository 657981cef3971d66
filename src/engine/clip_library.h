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

/// The clip documents below an assets folder, read when they are first needed. Faults throw `AssetError`.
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
    /// Lets go of the designs, and of the documents that fewer than two users have read: what many pages share stays
    /// parsed. `nextUser` names whoever reads documents from now on. Clips that exist keep their designs.
    void trim(std::string_view nextUser);
    /// Turns `trim` off, for a library that serves many runs in a row.
    void keepEverything(bool keep) { trims_ = !keep; }

private:
    std::shared_ptr<const ClipDesign> read(const std::string& name, const Value& document);
    const Value* file(const std::string& name);

    std::string assets_;
    Graphics& graphics_;
    std::map<std::string, Value> files_;
    /// Who has read each document.
    std::map<std::string, std::set<std::string, std::less<>>> readers_;
    std::string user_;
    std::map<std::string, std::shared_ptr<const ClipDesign>> designs_;
    int nesting_ = 0;
    bool trims_ = true;
};

}  // namespace engine
