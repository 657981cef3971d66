/*
 * Checks which music and effects a sound hub starts on a headless device, and what its mute button
 * shows. The fixture stands for a page with that button; tests enter modes, press it, pause or
 * take the sound away, then read either what was started or what is still running. Mute, pause and
 * sound taken away are separate states, and several tests overlap them to see which one wins.
 */
#include "play/sound_hub.h"

#include <gmock/gmock.h>

#include "device/headless/headless_device.h"
#include "engine/clip.h"
#include "engine/stage.h"
#include "support/assets.h"
#include "support/temp_folder.h"

namespace {

using play::Music;
using testing::ElementsAre;
using testing::IsEmpty;

class SoundHubTest : public testing::Test {
protected:
    SoundHubTest() { enterPage(); }

    void enterPage() {
        // Clearing the scope first ends the previous page's hold on its button, before the hub
        // gets the new one.
        page_.clear();
        button_ = &stage_.root().addClip("ui/common#mute");
        hub_.attachButton(page_, *button_);
    }

    void pressButton() {
        stage_.input().press({0, 0});
        stage_.input().release({0, 0});
    }

    void showAd() {
        hub_.activateSound(false);
        hub_.activateSound(true);
    }

    /// Music and effects that were started since the last call.
    std::vector<std::string> started() {
        std::vector<std::string> names;
        for (const device::Output& output : device_.takeOutputs()) names.push_back(output.name);
        return names;
    }

    bool showsMuted() const { return button_->frame() == 2; }
    const std::string& music() { return device_.audio().music(); }
    const std::set<std::string>& effects() { return device_.audio().effects(); }

    // The order matters: the device needs the stage and the folder, and the hub needs stage and
    // device. The constructor's body runs after all of them exist, so it may enter a page.
    support::TempFolder data_;
    engine::Stage stage_{support::library(), 1};
    device::HeadlessDevice device_{stage_, device::Folders::below(support::installFolder(), data_.path())};
    play::SoundHub hub_{stage_, device_};
    engine::Scope page_{stage_};
    engine::Clip* button_ = nullptr;
};

TEST_F(SoundHubTest, EveryFileOfTheSoundFolderIsAnEffectOrAModesMusic) {
    std::vector<std::string> names;
    for (const play::SoundFile& file : play::listSounds(device_.folders().assets() + "/sounds")) {
        names.push_back(file.name);
        hub_.playSound(file.name);
    }
    EXPECT_EQ(effects().size(), 38U);
    // Cooking comes twice because it alternates between two tracks. The six tracks and 38 effects
    // must use up the listed files, each started once.
    for (const Music mode :
         {Music::Menu, Music::Cooking, Music::Cooking, Music::Factory, Music::Decorating, Music::Serving}) {
        hub_.enterMode(mode);
    }
    EXPECT_THAT(started(), testing::UnorderedElementsAreArray(names));
}

TEST_F(SoundHubTest, OnlyMixerMayBeSpeltInAnotherCase) {
    // This name differs from its file in case and starts nothing, while the cue "mixer" still
    // finds "Mixer".
    hub_.playSound("buttonsnd");
    stage_.soundCued.emit("mixer");
    EXPECT_THAT(started(), ElementsAre("Mixer"));
}

TEST_F(SoundHubTest, MenuMusicRunsOnBetweenMenusAndCookingAlternates) {
    // The second menu entry starts nothing. Each cooking entry takes the other track, starting
    // with recipe2bgs, even with a menu in between. Muting and unmuting then repeats recipe2bgs
    // without taking a turn.
    for (const Music mode : {Music::Menu, Music::Menu, Music::Cooking, Music::Menu, Music::Cooking, Music::Cooking}) {
        hub_.enterMode(mode);
    }
    pressButton();
    pressButton();
    EXPECT_THAT(started(), ElementsAre("bgSound", "recipe2bgs", "bgSound", "recipe1bgs", "recipe2bgs", "recipe2bgs"));
}

TEST_F(SoundHubTest, EnteringCookingMutedDoesNotTakeATurn) {
    pressButton();
    hub_.enterMode(Music::Cooking);
    EXPECT_THAT(started(), IsEmpty());
    pressButton();
    // An audible first entry would have played recipe2bgs. The muted one leaves the turn where it
    // was, at recipe1bgs.
    EXPECT_EQ(music(), "recipe1bgs");
}

TEST_F(SoundHubTest, MutingStopsTheMusicAndLetsEffectsRunOut) {
    hub_.enterMode(Music::Factory);
    hub_.playSound("Milk");
    // While the sound is on, this ends the effect "Milk" but spares the music. The same call after
    // muting must leave "clocktime" running.
    hub_.stopSound();
    EXPECT_EQ(music(), "factorysound");
    hub_.playSound("clocktime");

    pressButton();
    hub_.playSound("click");
    hub_.stopSound();
    EXPECT_TRUE(showsMuted());
    EXPECT_EQ(music(), "");
    EXPECT_THAT(effects(), ElementsAre("clocktime"));
}

TEST_F(SoundHubTest, SoundTakenAwayComesBackWithTheModesMusic) {
    hub_.enterMode(Music::Decorating);
    hub_.playSound("fireworks");
    // Unlike a mute, this cuts effects off too and leaves the button's picture as it was.
    hub_.activateSound(false);
    EXPECT_EQ(music(), "");
    EXPECT_THAT(effects(), IsEmpty());
    EXPECT_FALSE(showsMuted());

    hub_.activateSound(true);
    EXPECT_EQ(music(), "decoratesound");
}

TEST_F(SoundHubTest, APageEnteredWhileTheSoundIsAwayOffersToBringItBack) {
    hub_.activateSound(false);
    enterPage();
    EXPECT_TRUE(showsMuted());
    // No mode has been entered yet, so the press brings back the menu's music.
    pressButton();
    hub_.enterMode(Music::Serving);
    EXPECT_THAT(started(), ElementsAre("bgSound", "shopsound"));
}

TEST_F(SoundHubTest, ThePlayersMuteOutlastsAdsAndPauses) {
    pressButton();
    showAd();
    hub_.enterMode(Music::Serving);
    enterPage();
    hub_.pause();
    showAd();
    // Neither the returning sound nor the end of a pause may lift a mute that the player chose; it
    // takes another press, which starts the music of the last mode entered.
    hub_.resume();
    hub_.enterMode(Music::Menu);
    hub_.playSound("click");
    EXPECT_THAT(started(), IsEmpty());
    EXPECT_TRUE(showsMuted());

    pressButton();
    EXPECT_EQ(music(), "bgSound");
}

TEST_F(SoundHubTest, APauseStaysSilentUntilItIsResumedOrLeft) {
    hub_.enterMode(Music::Serving);
    hub_.pause();
    // The sound coming back after an ad must not end the pause.
    showAd();
    EXPECT_EQ(music(), "");
    EXPECT_TRUE(showsMuted());
    hub_.resume();
    EXPECT_EQ(music(), "shopsound");

    hub_.pause();
    enterPage();
    // Entering a mode ends the pause without a resume.
    hub_.enterMode(Music::Menu);
    EXPECT_EQ(music(), "bgSound");
    EXPECT_FALSE(showsMuted());
}

}  // namespace
