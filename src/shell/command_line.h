#pragma once

#include <cstdint>
#include <optional>

#include "device/headless/headless_device.h"
#include "shell/settings.h"

namespace shell {

enum class Program { Game, Puppet };

struct CommandLine {
    Settings settings;
    /// The folder that holds the assets.
    std::string install;
    /// Set when the program has nothing more to do: the help or one line about a fault has been printed.
    std::optional<int> exitStatus;
    /// That line, where it says that the user has no folder to keep the game in, which a game started from a menu
    /// shows as well: it is no fault of an option or of the installation.
    std::string fault;

    bool windowed = false;

    std::uint32_t seed = 1;
    device::HeadlessOptions headless;
    int width = 1280;
    int height = 768;
};

CommandLine readCommandLine(Program program, int argc, const char* const* argv);

/// What a game says, and then ends, when another game holds its data folder.
inline constexpr const char* alreadyRunning = "Sugar Swirl is already running";

}  // namespace shell
