/*
 * Runs a sound control against a fake phone that notes loads, plays and stops as lines of text, so
 * a test compares lists of strings. A load stays open until the test calls finishLoad, and a
 * native track ends when the test calls player.completed(). The fixture writes its two sounds into
 * a temporary install folder before a control is started, because the control gets its folders
 * when it is built. The native fixture offers a media player as well, and tracks then load from
 * the storage folder instead of the install folder.
 */
#include "play/sound_play_control.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <utility>

#include "device/media_player.h"
#include "support/temp_folder.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A phone whose sounds load, end and fail only when the test says so. It notes every call.
struct Phone final : device::Audio, device::MediaPlayer, device::SoundPool {
    // Stands for music, effects and pool sounds alike; kind is what tells them apart in the noted
    // lines.
    struct Sound final : device::Sound {
        Sound(Phone& phone, std::string kind) : phone(phone), kind(std::move(kind)) {}
        void load(const std::string& path, Loaded done) override {
            phone.noteLoad(kind, path);
            // A newer load replaces the callback of the one before, so a test can answer just the
            // latest request.
            phone.finishLoad = std::move(done);
        }
        void play(const device::Playback& playback) override {
            phone.calls.push_back(fmt::format("play x{} at {}", playback.loops, playback.volume));
        }
        void stop() override { phone.calls.push_back("stop"); }

        Phone& phone;
        std::string kind;
    };

    // Volume is kept until play() and noted there, so a line such as "play at 0.4" proves that the
    // volume was set before the start. Seeking leaves no line.
    struct Player final : device::AudioPlayer {
        explicit Player(Phone& phone) : phone(phone) {}
        void load(const std::string& path, Listener listener) override {
            phone.noteLoad("player", path);
            phone.player = std::move(listener);
        }
        void seek(double) override {}
        void setVolume(double level) override { volume = level; }
        void play() override { phone.calls.push_back(fmt::format("play at {}", volume)); }
        void stop() override { phone.calls.push_back("stop"); }

        Phone& phone;
        double volume = 0;
    };

    std::unique_ptr<device::Sound> makeMusic() override { return std::make_unique<Sound>(*this, "music"); }
    std::unique_ptr<device::Sound> makeEffect() override { return std::make_unique<Sound>(*this, "effect"); }
    std::unique_ptr<device::Sound> makeSound() override { return std::make_unique<Sound>(*this, "pool"); }
    std::unique_ptr<device::AudioPlayer> makePlayer() override { return std::make_unique<Player>(*this); }
    // The flags are read at each call, so a test can change them between two controls on the same
    // phone.
    device::MediaPlayer* mediaPlayer() override { return native ? this : nullptr; }
    device::SoundPool* soundPool() override { return hasPool ? this : nullptr; }
    void setMaxStreams(int count) override { maxStreams = count; }

    void noteLoad(const std::string& kind, const std::string& path) {
        // Cuts off the temporary folder and the slash after it, which differ from run to run:
        // "/tmp/x/install/sounds/tune.ogg" is noted as "install/sounds/tune.ogg".
        calls.push_back(kind + " loads " + path.substr(disk.path().size() + 1));
    }
    // Leaves the list empty, so the next expectation covers just what came after. Tests that read
    // calls directly see the whole history.
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    support::TempFolder disk;
    bool native = false;
    bool hasPool = true;
    int maxStreams = 0;
    std::vector<std::string> calls;
    device::Sound::Loaded finishLoad;
    device::AudioPlayer::Listener player;
};

class SoundPlayControlTest : public testing::Test {
protected:
    SoundPlayControlTest() {
        write("install/sounds/tune.ogg");
        write("install/sounds/Mixer.ogg");
    }

    std::string path(const std::string& file) const { return phone_.disk.path() + "/" + file; }
    void write(const std::string& file, std::string_view bytes = "sound") { device::writeFile(path(file), bytes); }
    // A second call acts as a new launch: another control over the same phone and the files that
    // are already on the disk.
    play::SoundPlayControl start() {
        return {phone_, device::Folders::below(path("install"), phone_.disk.path()), "sounds/"};
    }

    Phone phone_;
};

class NativeSoundTest : public SoundPlayControlTest {
protected:
    NativeSoundTest() { phone_.native = true; }

    /// Lets the track end more often than it could ever repeat.
    std::vector<std::string> playToTheEnd() {
        // The longest request here is 20 repeats, so 21 plays. Thirty endings go past that, and a
        // track that repeated too often would add lines.
        for (int i = 0; i < 30; ++i) phone_.player.completed();
        return phone_.takeCalls();
    }
};

TEST_F(SoundPlayControlTest, NamesMatchExactlyUpToTheLastDot) {
    // The name ends at the last dot: tune.ogg and tune.wav share "tune", while tune.old.ogg is
    // "tune.old". A file without a dot has an empty name, and its whole text counts as the
    // extension.
    for (const char* file : {"tune.wav", "tune.old.ogg", "notes"}) write(std::string("install/sounds/") + file);
    auto control = start();
    EXPECT_EQ(control.getSoundFileFromSoundName("tune").size(), 2U);
    EXPECT_EQ(control.getSoundFileFromSoundName("tune.old").at(0).extension, "ogg");
    EXPECT_EQ(control.getSoundFileFromSoundName("").at(0).extension, "notes");

    testing::internal::CaptureStderr();
    control.playSound("mixer");
    control.setMusic({"gone"});
    // Both files exist but neither was handed to setSound or setMusic, so these two calls must
    // neither print nor load anything.
    control.playSound("Mixer");
    control.playMusic("tune");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "no sound for : mixer\nCould not play Sound [mixer]\nno sound for : gone\nCould not set Music [gone]\n");
    EXPECT_THAT(phone_.calls, IsEmpty());
}

TEST_F(SoundPlayControlTest, AnEffectSoundsOnlyOnceItHasLoaded) {
    auto control = start();
    control.setSound({"Mixer"});
    // A play asked for during the load is dropped, not queued: finishing the load adds no play
    // line.
    control.playSound("Mixer");
    phone_.finishLoad(true);
    EXPECT_THAT(phone_.takeCalls(), ElementsAre("effect loads install/sounds/Mixer.ogg"));

    control.playSound("Mixer", 2);
    control.stopSound("tune");
    control.stopSound("Mixer");
    EXPECT_THAT(phone_.takeCalls(), ElementsAre("play x2 at 1", "stop"));

    // Setting a name again loads it again. After a failed load a play stays silent and starts no
    // new load, unlike music, which retries at the next play.
    control.setSound({"Mixer"});
    control.playSound("Mixer");
    phone_.finishLoad(false);
    control.playSound("Mixer");
    EXPECT_THAT(phone_.takeCalls(), ElementsAre("effect loads install/sounds/Mixer.ogg"));
}

TEST_F(SoundPlayControlTest, ATrackLoadsAtItsFirstPlayAndAgainAfterAnError) {
    auto control = start();
    control.setMusic({"tune"});
    EXPECT_THAT(phone_.calls, IsEmpty());
    control.playMusic("tune");
    phone_.finishLoad(false);
    control.playMusic("tune", {.loops = 20, .volume = 0.4});
    phone_.finishLoad(true);
    // Setting the same track again keeps what was loaded, so no third load line appears. The
    // volume falls back to 1 rather than keeping the earlier 0.4.
    control.setMusic({"tune"});
    control.playMusic("tune", {.loops = 3});
    EXPECT_THAT(phone_.calls, ElementsAre("music loads install/sounds/tune.ogg", "music loads install/sounds/tune.ogg",
                                          "play x20 at 0.4", "play x3 at 1"));
    EXPECT_FALSE(device::exists(path("storage")));
}

TEST_F(SoundPlayControlTest, ATrackStoppedWhileItLoadsDoesNotStart) {
    auto control = start();
    control.setMusic({"tune"});
    control.playMusic("tune");
    control.stopMusic();
    phone_.finishLoad(true);
    EXPECT_THAT(phone_.calls, ElementsAre("music loads install/sounds/tune.ogg"));
}

TEST_F(NativeSoundTest, ATrackRepeatsAsOftenAsAskedUnlessItIsStopped) {
    auto control = start();
    control.setMusic({"tune"});
    control.playMusic("tune");
    // The number of loops counts repeats after the first play: the default gives two plays, and 20
    // loops give 21.
    EXPECT_THAT(playToTheEnd(), ElementsAre("player loads storage/sounds/tune.ogg", "play at 1", "play at 1"));

    control.playMusic("tune", {.loops = 20, .volume = 0.4});
    EXPECT_EQ(playToTheEnd(), std::vector<std::string>(21, "play at 0.4"));

    // An error discards the loaded track, so the next play loads it again. After the stop, the
    // endings that follow must not start a repeat.
    phone_.player.failed(7, "gone");
    control.playMusic("tune", {.loops = 20});
    control.stopMusic();
    EXPECT_THAT(playToTheEnd(), ElementsAre("player loads storage/sounds/tune.ogg", "play at 1", "stop"));
}

TEST_F(NativeSoundTest, EffectsComeFromTheInstallFolderThroughThePoolIfThereIsOne) {
    start().setSound({"Mixer"});
    phone_.hasPool = false;
    start().setSound({"Mixer"});
    EXPECT_THAT(phone_.calls,
                ElementsAre("pool loads install/sounds/Mixer.ogg", "effect loads install/sounds/Mixer.ogg"));
}

TEST_F(NativeSoundTest, ThePoolGrowsForMoreThanTwentyFiles) {
    // The storage folder exists before the start, so the two installed sounds are not copied in.
    // Twenty files leave the stream count alone; 21 files raise it to 22.
    for (int i = 1; i <= 20; ++i) write(fmt::format("storage/sounds/{}.ogg", i));
    start();
    EXPECT_EQ(phone_.maxStreams, 0);
    write("storage/sounds/21.ogg");
    start();
    EXPECT_EQ(phone_.maxStreams, 22);
}

TEST_F(NativeSoundTest, AnEarlierCopyIsUsedAsItIs) {
    // An existing storage folder counts as complete, even though it lacks both installed sounds.
    write("storage/sounds/old.ogg");
    EXPECT_EQ(start().getSoundFileFromSoundName("old").size(), 1U);
    EXPECT_THAT(device::listFolder(path("storage/sounds")), ElementsAre("old.ogg"));
}

TEST_F(NativeSoundTest, AnInterruptedCopyIsNeverTakenForAWholeOne) {
    // A link to a missing target makes the copy fail midway. The control still finds Mixer, and no
    // half-filled folder stays in storage.
    std::filesystem::create_symlink("nowhere", path("install/sounds/unreadable.ogg"));
    EXPECT_EQ(start().getSoundFileFromSoundName("Mixer").size(), 1U);
    EXPECT_THAT(device::listFolder(path("storage")), IsEmpty());

    // The length is given because the text starts with a zero byte, where a plain literal would
    // end. The line-end bytes would reveal a copy made in text mode.
    const std::string bytes("\0\r\n\xff", 4);
    device::removeFile(path("install/sounds/unreadable.ogg"));
    write("install/sounds/more/deep.ogg", bytes);
    // Leftovers of a broken copy must not slip into the finished folder, so the list below does
    // not hold this file.
    write("storage/sounds.partial/left_by_a_killed_run.ogg");
    start();
    EXPECT_THAT(device::listFolder(path("storage/sounds")), ElementsAre("Mixer.ogg", "more", "tune.ogg"));
    EXPECT_EQ(device::readFile(path("storage/sounds/more/deep.ogg")), bytes);
}

}  // namespace
