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
    static engine::ClipLibrary library(installFolder() + "/assets", studio());
    library.keepEverything();
    return library;
}

}  // namespace support
