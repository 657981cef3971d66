/*
 * Plays sounds through MixerAudio and asks SDL_mixer itself what is playing. SDL reads its
 * driver's name from the environment, so the fixture sets "dummy", which needs no hardware, and
 * takes the variable away afterwards. Loading does not open the card, which is why a test can
 * still change the driver in its body, after audio_ has been built.
 */
#include "device/desktop/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "device/files.h"
#include "support/assets.h"
#include "support/temp_folder.h"

namespace {

constexpr int allChannels = -1;
/// Long enough that nothing ends by itself during a test.
constexpr device::Playback looped{.loops = 1000, .volume = 0.5};

class MixerAudioTest : public testing::Test {
protected:
    MixerAudioTest() { useDriver("dummy"); }
    ~MixerAudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

    static void useDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }

    std::unique_ptr<device::Sound> loaded(std::unique_ptr<device::Sound> sound, const std::string& file) {
        bool succeeded = false;
        // The result is read right after the call, so load() has to call back before it returns.
        sound->load(folder_ + file, [&](bool result) { succeeded = result; });
        EXPECT_TRUE(succeeded) << file;
        return sound;
    }

    std::string folder_ = support::installFolder() + "/assets/sounds/";
    device::MixerAudio audio_;
};

TEST_F(MixerAudioTest, EachEffectHasOneChannelHoweverManyPlay) {
    std::vector<std::unique_ptr<device::Sound>> effects;
    for (int i = 0; i < 20; ++i) effects.push_back(loaded(audio_.makeEffect(), "click.ogg"));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U) << "loading effects must not wait for the card";

    for (const auto& effect : effects) effect->play(looped);
    // Playing an effect again reuses its channel, so the count stays at 20; one stopped and one
    // destroyed then leave 18.
    effects.front()->play(looped);
    EXPECT_EQ(Mix_Playing(allChannels), 20);
    effects.front()->stop();
    effects.pop_back();
    EXPECT_EQ(Mix_Playing(allChannels), 18);
}

TEST_F(MixerAudioTest, StoppingAReplacedTrackLeavesTheNewOnePlaying) {
    const auto menu = loaded(audio_.makeMusic(), "bgSound.ogg");
    const auto shop = loaded(audio_.makeMusic(), "shopsound.ogg");
    menu->play(looped);
    shop->play(looped);
    // SDL_mixer has a single music stream, which shop has taken over; a stop by menu must not halt
    // it.
    menu->stop();
    EXPECT_TRUE(Mix_PlayingMusic());
    // An argument of -1 asks for the volume without changing it.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    shop->stop();
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(MixerAudioTest, EverySoundOfTheGameCanBeOpened) {
    const std::vector<std::string> files = device::listFolder(folder_);
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) loaded(audio_.makeMusic(), file);
}

TEST_F(MixerAudioTest, ADamagedEffectStaysSilent) {
    const support::TempFolder damaged;
    folder_ = damaged.path() + "/";
    device::writeFile(folder_ + "click.ogg", "OggS and then nonsense");
    // loaded() expects success even here: the damage shows only in the silence on play().
    loaded(audio_.makeEffect(), "click.ogg")->play(looped);
    EXPECT_EQ(Mix_Playing(allChannels), 0);
}

TEST_F(MixerAudioTest, WithoutACardItSaysSoOnceAndGoesOn) {
    useDriver("none");
    testing::internal::CaptureStderr();
    loaded(audio_.makeMusic(), "bgSound.ogg")->play(looped);
    loaded(audio_.makeEffect(), "click.ogg")->play(looped);
    // The pattern must match the whole output and allows one line end, so the two sounds together
    // may give just one line.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("No sound card[^\n]*\n"));
}

}  // namespace
