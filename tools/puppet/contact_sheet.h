#pragma once

#include <string>

#include "engine/stage.h"
#include "render/studio.h"

namespace puppet {

/// Pictures every `step`-th frame of a clip, or every drawing of a sheet ("kit/props.svg"), with captions.
void writeContactSheet(engine::Stage& stage, render::Studio& studio, const std::string& subject,
                       const std::string& path, int step);

}  // namespace puppet
