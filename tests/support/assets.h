#pragma once

#include <string>

#include "engine/clip_library.h"
#include "render/studio.h"

// The game's real assets, shared by all tests of a process.

namespace support {

std::string installFolder();
render::Studio& studio();
engine::ClipLibrary& library();

}  // namespace support
