/*
 * Turns the arguments and the environment into a CommandLine for the game or the puppet. Defaults
 * are filled in first, the parser writes over them, and then the data and install folders are
 * checked. On an early return a fresh CommandLine carries the exit status, and the half-filled one
 * is dropped.
 */
#include "shell/command_line.h"

#include <pwd.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <random>

#include "engine/log.h"

namespace shell {
namespace {

// An unset variable and an empty one look the same to callers; the null that getenv gives must not
// reach std::string.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// The user's home folder: HOME, or else the user's entry in the password database. Empty when there is neither.
std::string homeFolder() {
    if (std::string home = environment("HOME"); !home.empty()) return home;
    // getpwuid gives null when the user has no entry, so the entry is tested before its folder is
    // read.
    const passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "";
}

/// Empty when the user has no home folder.
std::string defaultDataDir() {
    // A relative XDG_DATA_HOME is ignored like an unset one, since it would depend on where the
    // program was started.
    if (const std::string dataHome = environment("XDG_DATA_HOME"); dataHome.starts_with('/'))
        return dataHome + "/sugarswirl";
    const std::string home = homeFolder();
    return home.empty() ? "" : home + "/.local/share/sugarswirl";
}

void addSharedOptions(CLI::App& parser, Settings& settings) {
    // Static because the callback below looks names up during parsing, after this function has
    // returned. The check turns unknown names away first, so at() finds its entry.
    static const std::map<std::string, AdOffer> offers{
        {"rewarded", AdOffer::Rewarded}, {"all", AdOffer::All}, {"off", AdOffer::Off}};
    parser.add_option("--data-dir", settings.dataDir, "The folder below which the game writes")->capture_default_str();
    parser
        .add_option_function<std::string>(
            "--ads", [&](const std::string& name) { settings.ads = offers.at(name); },
            "What the stand-in ad services offer")
        ->check(CLI::IsMember(offers));
    parser.add_option("--publisher-url", settings.publisherUrl,
                      "The publisher's server, in place of the build's setting");
    parser.add_option("--site-url", settings.siteUrl, "The developer's site, in place of the build's setting");
}

void addPuppetOptions(CLI::App& parser, CommandLine& line) {
    parser.add_option("--seed", line.seed, "The seed of all chance");
    parser.add_option("--language", line.headless.language, "The device's language");
    // The leading ! makes the flag store false when it is given.
    parser.add_flag("!--no-microphone", line.headless.microphone, "A device without a microphone");
    parser.add_flag("!--no-accelerometer", line.headless.accelerometer, "A device without an accelerometer");
    const auto setSize = [&](const std::pair<int, int>& size) { std::tie(line.width, line.height) = size; };
    parser.add_option_function<std::pair<int, int>>("--size", setSize, "WxH of the pictures")
        ->delimiter('x')
        ->check(CLI::Range(16, 8192));
}

}  // namespace

CommandLine readCommandLine(Program program, int argc, const char* const* argv) {
    CommandLine line;
    // Set before the options are added, because capture_default_str takes the value for the help
    // text at that moment.
    line.settings.dataDir = defaultDataDir();
    if (program == Program::Game) line.seed = std::random_device()();
    const std::string name = program == Program::Game ? "sugarswirl" : "puppet";
    CLI::App parser(program == Program::Game ? "Sugar Swirl, a cooking game" : "Plays Sugar Swirl from a script", name);
    addSharedOptions(parser, line.settings);
    if (program == Program::Game)
        parser.add_flag("--windowed", line.windowed, "A resizable window, not the full screen");
    if (program == Program::Puppet) addPuppetOptions(parser, line);

    try {
        // A request for help arrives as CLI::Success, which derives from CLI::ParseError and so
        // must be caught first.
        parser.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return {.exitStatus = parser.exit(help)};
    } catch (const CLI::ParseError& error) {
        engine::debugLine(name + ": " + error.what() + " (see --help)");
        return {.exitStatus = 2};
    }

    // Tested only after parsing, since --data-dir can supply the folder that the environment
    // lacks.
    if (line.settings.dataDir.empty()) {
        const std::string fault = name +
                                  ": there is no folder to keep the game in: HOME and XDG_DATA_HOME are not set, and "
                                  "the user has no home folder in the password database (see --data-dir)";
        engine::debugLine(fault);
        return {.exitStatus = 1, .fault = fault};
    }
    const auto install = device::findInstallFolder();
    if (!install) {
        engine::debugLine(name + ": the assets folder is neither beside the program nor in ../share/sugarswirl");
        return {.exitStatus = 1};
    }
    line.install = *install;
    return line;
}

}  // namespace shell
