#pragma once

#include <string>
#include <vector>

#include "engine/clip.h"
#include "engine/clip_library.h"
#include "engine/scope.h"
#include "engine/stage.h"
#include "render/studio.h"
#include "support/temp_folder.h"

namespace support {

/// A bare stage with assets of its own: the clip file "test", the sound "ding", and the sheet "test" with the
/// drawings `square` (100 units, centred, in `currentColor`) and `ring`.
struct Scene {
    explicit Scene(const std::string& documents = "");

    engine::Clip& add(const std::string& name) { return stage.root().addClip("test#" + name); }
    void wait(double ms) { stage.clock().advance(ms); }
    void waitFrames(int frames) { wait(frames * engine::frameMs); }
    /// A callback that appends `entry` to `log`.
    engine::Action note(const std::string& entry);

    TempFolder folder;
    render::Studio studio{folder.path()};
    engine::ClipLibrary library{folder.path(), studio};
    engine::Stage stage{library, 1};
    engine::Scope scope{stage};
    std::vector<std::string> log;
};

}  // namespace support
