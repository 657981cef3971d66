/*
 * Builds the studio and the clip library on first use, the library from that same studio, and
 * keeps one of each per process.
 */
#include "support/assets.h"

namespace support {

std::string installFolder() {
    return SOURCE_FOLDER;
}

render::Studio& studio() {
    static render::Studio studio(installFolder() + "/assets");
    return studio;
}

engine::ClipLibrary& library() {
    static engine::ClipLibrary library = [] {
        engine::ClipLibrary shared(installFolder() + "/assets", studio());
        shared.keepEverything(true);
        return shared;
    }();
    return library;
}

}  // namespace support
