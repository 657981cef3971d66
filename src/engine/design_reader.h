#pragma once

#include <memory>
#include <string>

#include "engine/design.h"
#include "engine/document.h"

namespace engine {

class ClipLibrary;

/// Checks a document whose parameters are filled in (see docs/clips.md) and makes its design.
std::shared_ptr<const ClipDesign> readDesign(ClipLibrary& library, const std::string& name, const Value& document);

}  // namespace engine
