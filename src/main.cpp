#include <SDL.h>

#include <exception>
#include <string>

#include "device/desktop/main_loop.h"
#include "device/desktop/mixer_audio.h"
#include "engine/clip_library.h"
#include "engine/log.h"
#include "render/icon.h"
#include "shell/command_line.h"
#include "shell/recipe.h"

namespace {

/// The window's icon, which a task bar scales down.
constexpr int iconSize = 128;

/// Shows why the game ends, which it has printed on standard error, in a message window too where there is a
/// desktop, since a game started from a menu has no terminal.
int refuse(const std::string& line) {
    if (SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY"))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Sugar Swirl", line.c_str(), nullptr);
    return 1;
}

}  // namespace

int main(int argc, char** argv) try {
    engine::keepStandardStreamsHarmless();
    const shell::CommandLine options = shell::readCommandLine(shell::Program::Game, argc, argv);
    if (!options.fault.empty()) return refuse(options.fault);
    if (options.exitStatus) return *options.exitStatus;
    const device::FolderLock lock(options.settings.dataDir);
    if (lock.heldElsewhere()) {
        engine::debugLine(shell::alreadyRunning);
        return refuse(shell::alreadyRunning);
    }
    const auto folders = device::Folders::below(options.install, options.settings.dataDir);

    device::Window window(!options.windowed);
    window.setIcon(render::drawIcon(folders.assets() + "/icon.svg", iconSize), iconSize);
    device::MixerAudio audio;
    render::Studio studio(folders.assets());
    engine::ClipLibrary library(folders.assets(), studio);
    engine::Stage stage(library, options.seed);
    device::DesktopDevice device(stage, folders, audio, [&](int x, int y) { return window.toStage(x, y); });
    shell::Recipe root(stage, device, options.settings);
    // Opening the sound card takes a moment, which nobody notices while the preloader fills.
    engine::Scope scope(stage);
    scope.after(engine::frameMs, [&] { audio.openCard(); });
    render::Renderer renderer(studio, 1, 1);
    device::runMainLoop(window, device, stage, renderer);
    return 0;
} catch (const std::exception& error) {
    engine::debugLine(std::string("sugarswirl: ") + error.what());
    return 1;
}
