/*
 * Checks how command lines are read for the game and the puppet, then drives a puppet through one
 * long session of text commands. The session runs against a local server with sample data, and its
 * commands build on each other: the page, the frame count and the files on disk are what the
 * earlier commands left. Answers are compared as parsed JSON, and pictures by the size in their
 * headers.
 */
#include "puppet/puppet.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <tuple>

#include "device/files.h"
#include "stand_in_server/samples.h"
#include "support/assets.h"
#include "support/temp_folder.h"

namespace {

using Json = nlohmann::json;
using testing::Contains;

/// The puppet as a script sees it: one line in, one line of JSON out.
struct Puppeteer {
    explicit Puppeteer(const std::vector<std::string>& options) {
        std::vector<std::string> words{"puppet", "--data-dir", folder.path()};
        words.insert(words.end(), options.begin(), options.end());
        // These pointers borrow the characters held by the strings in words, so words has to be
        // complete before the first one is taken; a later insertion could move the strings.
        std::vector<const char*> argv;
        for (const std::string& word : words) argv.push_back(word.c_str());
        puppet.emplace(shell::readCommandLine(shell::Program::Puppet, static_cast<int>(argv.size()), argv.data()));
    }

    Json operator()(const std::string& command) {
        const std::string line = puppet->answer(command);
        // The parser takes a line break for white space and would let it pass, so the promise of a
        // single line needs its own check.
        EXPECT_EQ(line.find('\n'), std::string::npos) << command;
        return Json::parse(line);
    }

    // Declared before the puppet, because members are destroyed in reverse order: the folder is
    // there before the puppet is built and outlasts it.
    support::TempFolder folder;
    std::optional<puppet::Puppet> puppet;
};

/// Width and height from the header of a PNG file.
std::pair<int, int> pictureSize(const std::string& path) {
    const std::string bytes = device::readFile(path).value_or("");
    // A PNG opens with 8 bytes of signature, 4 of length and 4 of chunk type, then width and
    // height at 16 and 20, which makes 24 bytes. A file that is missing or shorter gives 0 by 0.
    if (bytes.size() < 24 || !bytes.starts_with("\x89PNG")) return {};
    // Numbers in a PNG have their highest byte first: 0, 0, 1, 64 gives 1 * 256 + 64 = 320.
    // Without the cast, a byte above 127 could turn negative and spoil the higher bits.
    const auto word = [&](std::size_t at) {
        int value = 0;
        for (std::size_t index = at; index < at + 4; ++index)
            value = value << 8 | static_cast<unsigned char>(bytes[index]);
        return value;
    };
    return {word(16), word(20)};
}

shell::CommandLine read(shell::Program program, std::vector<const char*> words) {
    words.insert(words.begin(), "program");
    return shell::readCommandLine(program, static_cast<int>(words.size()), words.data());
}

TEST(Options, TheDataFolderAndTheStandInDevice) {
    using shell::Program;
    // Without a home in the environment the game asks the password database, as a shell does.
    const std::string userHome = getpwuid(getuid())->pw_dir;
    // A data home that is empty or relative is passed over for .local/share under the home folder.
    // What --data-dir names is taken as it stands, with no sugarswirl added.
    const struct {
        const char* home;
        const char* dataHome;
        std::vector<const char*> words;
        std::string dataDir;
    } folders[] = {
        {"/home/cook", "/data", {}, "/data/sugarswirl"},
        {"/home/cook", "", {}, "/home/cook/.local/share/sugarswirl"},
        {"/home/cook", "relative", {}, "/home/cook/.local/share/sugarswirl"},
        {"/home/cook", "/data", {"--data-dir", "/elsewhere"}, "/elsewhere"},
        {nullptr, "", {}, userHome + "/.local/share/sugarswirl"},
        {"", "", {}, userHome + "/.local/share/sugarswirl"},
    };
    // Copied into a string, since the setenv calls below may invalidate the pointer from getenv.
    // The old value is put back after the loop for the tests that follow.
    const std::optional<std::string> home = std::getenv("HOME") ? std::optional(std::getenv("HOME")) : std::nullopt;
    for (const auto& [homeFolder, dataHome, words, dataDir] : folders) {
        homeFolder ? setenv("HOME", homeFolder, 1) : unsetenv("HOME");
        setenv("XDG_DATA_HOME", dataHome, 1);
        EXPECT_EQ(read(Program::Game, words).settings.dataDir, dataDir)
            << (homeFolder ? homeFolder : "no HOME") << " " << dataHome;
    }
    home ? setenv("HOME", home->c_str(), 1) : unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");

    const shell::CommandLine puppet = read(Program::Puppet, {"--seed", "9", "--language", "pt", "--size", "640x384",
                                                             "--no-microphone", "--no-accelerometer", "--ads", "all"});
    EXPECT_EQ(puppet.exitStatus, std::nullopt);
    EXPECT_EQ(std::tuple(puppet.seed, puppet.headless.language, puppet.width, puppet.height),
              std::tuple(9U, "pt", 640, 384));
    EXPECT_FALSE(puppet.headless.microphone || puppet.headless.accelerometer);
    EXPECT_EQ(puppet.settings.ads, shell::AdOffer::All);
    const shell::CommandLine fresh = read(Program::Puppet, {});
    EXPECT_EQ(std::tuple(fresh.seed, fresh.headless.language, fresh.width, fresh.height),
              std::tuple(1U, "en", 1280, 768));
    EXPECT_TRUE(fresh.headless.microphone && fresh.headless.accelerometer);

    // Status 2 stands for a bad value, an option that this program does not take, and a size
    // without its height. A line that is accepted leaves exitStatus empty.
    for (const auto& [program, words] : {std::pair{Program::Game, std::vector{"--ads", "some"}},
                                         {Program::Game, {"--seed", "3"}},
                                         {Program::Puppet, {"--windowed"}},
                                         {Program::Puppet, {"--size", "640"}}}) {
        EXPECT_EQ(read(program, words).exitStatus, 2) << words.front();
    }
}

TEST(Puppet, AnswersEveryCommandAndGoesOnAfterAFault) {
    // Created before the puppet, and so destroyed after it: the address passed as an option stays
    // served for as long as the puppet lives.
    stand_in::Server server;
    stand_in::serveSamples(server, support::studio(), {});
    Puppeteer play({"--size", "320x192", "--language", "fr", "--seed", "7", "--publisher-url", server.url(),
                    "--site-url", server.url()});

    // The puppet runs 24 frames a second: 8 * 24 = 192. The count goes on over the session, so the
    // wait of 1500 ms further down ends at 192 + 36 = 228, and the faulty waits in between add
    // nothing.
    EXPECT_EQ(play("wait 8000")["frames"], 192);
    EXPECT_EQ(play("state"), (Json{{"ok", true}, {"page", "startPage"}, {"piece", nullptr}, {"language", "fr"}}));
    // Positions are in stage units and not in pixels of the picture: 790, 530 lies outside the 320
    // by 192 asked for above.
    EXPECT_EQ(play("hit 790 530")["path"], (Json{"play_btn", "txt"}));
    const Json button = play("tree play_btn")["tree"];
    for (const char* field : {"name", "visible", "alpha", "origin", "bounds", "frame", "children"})
        EXPECT_TRUE(button.contains(field)) << field;
    EXPECT_EQ(button["listens"], (Json{"press", "over"}));
    EXPECT_EQ(button["bounds"].size(), 4U);
    EXPECT_FALSE(play("tree play_btn.txt")["tree"]["text"].get<std::string>().empty());
    EXPECT_EQ(play("tree")["tree"]["name"], "");

    for (const char* fault :
         {"bogus", "wait", "wait -1", "move 1", "key ctrl", "tree nothing", "sheet no_such_clip x.png"}) {
        const Json answer = play(fault);
        EXPECT_EQ(answer["ok"], false) << fault;
        EXPECT_TRUE(answer.value("error", Json()).is_string()) << fault;
    }

    EXPECT_EQ(play("tap play_btn")["ok"], true);
    EXPECT_EQ(play("wait 1500")["frames"], 228);
    EXPECT_EQ(play("state")["page"], "selectPage");
    EXPECT_EQ(play("events")["events"], (Json{{{"music", "bgSound"}}, {{"effect", "ClipButton"}}}));

    // The leave dialog: a game of the publisher's that opens its store, and yes.
    for (const char* command : {"sync", "key back", "wait 1000", "sync", "wait 1000", "press 640 590",
                                "release 640 590", "tap leave_ui.leaveui_yes", "wait 500"}) {
        EXPECT_EQ(play(command)["ok"], true) << command;
    }
    const Json events = play("events")["events"];
    EXPECT_THAT(events, Contains(Json{{"open", "https://store.example/1"}}));
    EXPECT_THAT(events, Contains(Json{{"quit", true}}));

    for (const char* command : {"tilt 0.6 0 0", "pinch", "blow 100", "key menu", "key search", "key q", "background",
                                "foreground", "move 10 10"}) {
        EXPECT_EQ(play(command), (Json{{"ok", true}})) << command;
    }
    const std::string shot = play.folder.path() + "/shot.png";
    const std::string sheet = play.folder.path() + "/sheet.png";
    EXPECT_EQ(play("shot " + shot)["ok"], true);
    EXPECT_EQ(pictureSize(shot), (std::pair{320, 192}));
    EXPECT_EQ(play("sheet ui/common#hand " + sheet + " 5")["ok"], true);
    const auto [width, height] = pictureSize(sheet);
    // A file that is missing or no PNG would give 0 here.
    EXPECT_GT(width * height, 0);
    EXPECT_EQ(play("sheet kit/props.svg " + sheet)["ok"], true);
    // Both sheets go to the same path, so the first size has to be read before the second command
    // overwrites the file.
    EXPECT_NE(pictureSize(sheet), (std::pair{width, height})) << "the drawings' sheet is another picture";
}

}  // namespace
