/*
 * Feeds hand-made SDL events straight into DesktopDevice::handle() and checks what comes out. The
 * fixture turns the device's signals and the stage's presses and releases into words in one shared
 * log, so a single comparison covers both what was reported and in which order. Where something is
 * due over time, a test lets frames pass before it looks. The last test leaves events aside and
 * sets environment variables instead.
 */
#include "device/desktop/desktop_device.h"

#include <array>
#include <cstdlib>
#include <optional>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "device/headless/recording_audio.h"
#include "support/scene.h"

namespace {

using namespace device;
using testing::ElementsAre;

SDL_Event key(SDL_Keycode code, bool down = true, Uint16 modifiers = 0) {
    return {.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP, .state = down, .keysym = {.sym = code, .mod = modifiers}}};
}

SDL_Event button(Uint8 which, bool down) {
    return {.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, .button = which, .state = down}};
}

SDL_Event finger(SDL_FingerID id, bool down, float x = 0.5, float y = 0.5) {
    return {.tfinger = {.type = down ? SDL_FINGERDOWN : SDL_FINGERUP, .fingerId = id, .x = x, .y = y}};
}

SDL_Event window(Uint8 what) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = what}};
}

SDL_Event focus(bool gained) {
    return window(gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
}

SDL_Event motion(int x, int y) {
    return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}};
}

struct Desktop : testing::Test, support::Scene {
    Desktop() {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "none");
        scope.listen(device.accelerated,
                     [this](const Acceleration& reading) { log.push_back(fmt::format("{}", reading.x)); });
        scope.listen(device.zoomed, note("zoom"));
        scope.listen(device.deactivated, note("background"));
        scope.listen(device.activated, note("foreground"));
        scope.listen(device.keyPressed, [this](KeyEvent& event) {
            log.push_back(event.key == Key::Back ? "back" : std::string{event.letter});
        });
        scope.onPress(stage.root(), note("press"));
        scope.onRelease(stage.root(), note("release"));
    }
    ~Desktop() override {
        // scope comes from a base and would outlast device, which is a member here; closing it
        // first ends the listening while the device still exists.
        scope.close();
        SDL_Quit();
    }

    // Members are built in the order they stand: outputs, then audio, which takes it, then device,
    // which takes audio.
    std::vector<Output> outputs;
    RecordingAudio audio{outputs};
    // Window and stage points are mapped one to one, so tests can expect the very numbers they
    // send.
    DesktopDevice device{stage, Folders::below(folder.path(), folder.path()), audio, [](int x, int y) {
                             return engine::Point{static_cast<double>(x), static_cast<double>(y)};
                         }};
};

TEST_F(Desktop, OneControlStandsInForAllFourGestures) {
    device.openMicrophone(scope);
    // This finger stays down all through the test, so that finger 2 below is a second one.
    device.handle(finger(1, true));
    const std::pair<SDL_Event, SDL_Event> controls[] = {
        {key(SDLK_SPACE), key(SDLK_SPACE, false)},
        {button(SDL_BUTTON_RIGHT, true), button(SDL_BUTTON_RIGHT, false)},
        {finger(2, true), finger(2, false)},
    };
    for (const auto& [down, up] : controls) {
        // Drops the press of finger 1 in the first round, and the readings of the round before in
        // later ones.
        log.clear();
        device.handle(down);
        waitFrames(2);
        EXPECT_EQ(device.microphoneLevel(), 100);
        device.handle(up);
        waitFrames(1);
        EXPECT_EQ(device.microphoneLevel(), 0);
        EXPECT_THAT(log, ElementsAre("-1", "zoom", "0.6", "0.6", "0"));
    }
}

TEST_F(Desktop, OnlyKeysMeantForTheGameReachIt) {
    for (const SDL_Keycode code :
         {SDLK_LSHIFT, SDLK_LALT, SDLK_CAPSLOCK, SDLK_VOLUMEUP, SDLK_AUDIOPLAY, SDLK_m, SDLK_ESCAPE}) {
        device.handle(key(code));
    }
    device.handle(key(SDLK_TAB, true, KMOD_LALT));
    // The letter arrives as a capital and Escape as Back; Tab with Alt held, and the other keys,
    // leave no trace.
    EXPECT_THAT(log, ElementsAre("M", "back"));
}

TEST_F(Desktop, AFingerPointsLikeTheMouseAndClosingTheWindowQuits) {
    device.handle(finger(7, true, 0.25, 0.5));
    // A touch comes as fractions of the window, which is 1280 by 768 here: 0.25 * 1280 = 320 and
    // 0.5 * 768 = 384.
    EXPECT_EQ(stage.input().position(), (engine::Point{320, 384}));
    SDL_Event slide = finger(7, true, 0.5, 0.25);
    slide.tfinger.type = SDL_FINGERMOTION;
    device.handle(slide);
    EXPECT_EQ(stage.input().position(), (engine::Point{640, 192}));
    device.handle(finger(7, false, 0.5, 0.25));
    EXPECT_THAT(log, ElementsAre("press", "release"));
    EXPECT_FALSE(device.quitting());
    device.handle(SDL_Event{.type = SDL_QUIT});
    EXPECT_TRUE(device.quitting());
}

TEST_F(Desktop, LeavingLetsGoOfEverythingWhereItIsAndHearsNoMoreOfIt) {
    // No click may show up in the log below: being let go by leaving is a release, but not a
    // click.
    scope.onClick(stage.root(), note("click"));
    for (const Uint8 leaving : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
        log.clear();
        device.handle(button(SDL_BUTTON_LEFT, true));
        device.handle(key(SDLK_SPACE));
        device.handle(window(leaving));
        waitFrames(1);
        // A captured mouse goes on moving, and is let go outside.
        device.handle(motion(300, 200));
        device.handle(button(SDL_BUTTON_LEFT, false));
        device.handle(key(SDLK_SPACE, false));
        EXPECT_EQ(stage.input().position(), (engine::Point{0, 0}));
        device.handle(focus(true));
        EXPECT_THAT(log, ElementsAre("press", "-1", "zoom", "release", "background", "0", "foreground"))
            << int{leaving};
    }
}

TEST_F(Desktop, TheLanguageComesFromTheLocale) {
    const std::array<const char*, 3> variables{"LC_ALL", "LC_MESSAGES", "LANG"};
    // An empty variable counts as unset, the first one with a value wins, and whatever follows a
    // dot or an @ is cut off: the first row passes over LC_ALL and yields de_AT from LC_MESSAGES.
    const struct {
        std::array<const char*, 3> values;
        std::string language;
    } cases[] = {
        {{"", "de_AT.UTF-8", "fr_FR.UTF-8"}, "de_AT"},
        {{"sr_RS@latin", "pt_BR", ""}, "sr_RS"},
        {{nullptr, nullptr, "ja"}, "ja"},
        {{nullptr, nullptr, nullptr}, "en"},
    };
    // These are copies, because setenv() may overwrite or move the text that getenv() pointed to.
    std::array<std::optional<std::string>, 3> saved;
    for (std::size_t index = 0; index < 3; ++index) {
        if (const char* value = std::getenv(variables[index])) saved[index] = value;
    }
    for (const auto& [values, language] : cases) {
        for (std::size_t index = 0; index < 3; ++index)
            values[index] ? setenv(variables[index], values[index], 1) : unsetenv(variables[index]);
        EXPECT_EQ(device.language(), language);
    }
    for (std::size_t index = 0; index < 3; ++index)
        saved[index] ? setenv(variables[index], saved[index]->c_str(), 1) : unsetenv(variables[index]);
}

}  // namespace
