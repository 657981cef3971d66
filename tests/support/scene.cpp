/*
 * Fills a scene's own folder with a clip file, an empty sound and an SVG sheet, and hands out
 * callbacks that record into its log.
 */
#include "support/scene.h"

#include "device/files.h"

namespace support {

Scene::Scene(const std::string& documents) {
    // The library and the stage are members and so already built when these files are written.
    device::writeFile(folder.path() + "/clips/test.yaml", documents);
    device::writeFile(folder.path() + "/sounds/ding.ogg", "");
    device::writeFile(folder.path() + "/art/test.svg", R"(<svg xmlns="http://www.w3.org/2000/svg">
        <rect id="square" class="face" x="-50" y="-50" width="100" height="100" fill="currentColor"/>
        <circle id="ring" r="90" fill="none" stroke="#000" stroke-width="20"/>
        <use id="broken" href="#gone"/>
        <g id="margined"><rect x="-50" y="-50" width="100" height="100" fill="#0000ff"/>
          <rect x="-70" y="-50" width="2" height="2" fill="#0000ff"/></g></svg>)");
}

engine::Action Scene::note(const std::string& entry) {
    // Holds the scene by pointer, so it must not run after the scene is gone.
    return [this, entry] { log.push_back(entry); };
}

}  // namespace support
