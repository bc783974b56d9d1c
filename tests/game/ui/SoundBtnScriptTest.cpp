/*
 * Tests the music and sound switches of the settings panel against a real AudioManager. Pressing a
 * switch flips its own state, its tick mark and the matching flag in the manager, and the tests
 * then look at whether the audio sources are playing. SetUp starts a main-screen track, so both
 * sides begin switched on with music running.
 */
#include "game/ui/SoundBtnScript.h"

#include <gtest/gtest.h>
#include <memory>

#include "engine/scene/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "game/services/AudioManager.h"

#include "support/TestServices.h"

namespace fm::test {
namespace {

// The two switches of the settings panel with their tick marks, and the audio they talk to by name.
class SoundBtnScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Build([&] {
            audio = &scene.CreateObject("AudioManager").AddComponent<AudioManager>();
            audio->MusicMain1 = Source(60.0f);
            audio->MusicMain2 = Source(60.0f);
            audio->ButtonPressAudio = Source(0.1f);
            music = Switch(SettingSoundBtnType::Music);
            sound = Switch(SettingSoundBtnType::Sound);
        });
        // The components get a first frame before any music is requested.
        scene.Tick(0.1f);
        audio->PlayMusic(AudioSourceType::MusicMain1);
    }

    // Builds a silent clip of the given length. At 100 samples a second 60 s needs only 6000
    // samples, and a length is all that playing requires. Each call makes its own source, so music
    // and button sounds can be started and stopped separately.
    AudioSource* Source(float seconds) {
        auto& source = scene.CreateObject("Source").AddComponent<AudioSource>();
        auto clip = std::make_shared<AudioClip>();
        clip->sampleRate = 100;
        clip->samples.assign(static_cast<size_t>(seconds * 100.0f), 0);
        source.clip = std::move(clip);
        return &source;
    }

    SoundBtnScript* Switch(SettingSoundBtnType type) {
        GameObject& button = scene.CreateObject("Switch");
        auto& script = button.AddComponent<SoundBtnScript>();
        script.soundType = type;
        script.Checked = &scene.CreateObject("Checked", &button.transform);
        return &script;
    }

    // currentMusic may be null, so it is checked before it is asked; no track counts as not
    // playing.
    bool musicPlaying() const { return audio->currentMusic && audio->currentMusic->isPlaying(); }

    TestServices services;
    Scene scene{services.services()};
    AudioManager* audio = nullptr;
    SoundBtnScript* music = nullptr;
    SoundBtnScript* sound = nullptr;
};

TEST_F(SoundBtnScriptTest, BothSwitchesStartOnWithTheirTicksShown) {
    for (SoundBtnScript* s : {music, sound}) {
        EXPECT_TRUE(s->sw);
        EXPECT_TRUE(s->Checked->activeSelf());
    }
    EXPECT_TRUE(audio->musicSw);
    EXPECT_TRUE(audio->soundSw);
    EXPECT_TRUE(musicPlaying());
}

TEST_F(SoundBtnScriptTest, EachSwitchSilencesOnlyItsOwnSide) {
    music->Pressed();
    EXPECT_FALSE(music->Checked->activeSelf());
    EXPECT_FALSE(audio->musicSw);
    EXPECT_FALSE(musicPlaying());
    EXPECT_TRUE(audio->soundSw);
    audio->BtnPressAudio();
    EXPECT_TRUE(audio->ButtonPressAudio->isPlaying()) << "sounds stay on with the music off";

    music->Pressed();
    EXPECT_TRUE(music->Checked->activeSelf());
    // Accepts whichever track was chosen, since musicPlaying looks only at the current source.
    EXPECT_TRUE(musicPlaying()) << "on again: a main-screen track";

    // The press sound from above still counts as playing because no frame has passed. Without this
    // stop the later check for silence would see the old sound.
    audio->ButtonPressAudio->Stop();
    sound->Pressed();
    EXPECT_FALSE(sound->Checked->activeSelf());
    EXPECT_FALSE(audio->soundSw);
    audio->BtnPressAudio();
    EXPECT_FALSE(audio->ButtonPressAudio->isPlaying());
    EXPECT_TRUE(musicPlaying()) << "the music plays on with the sounds off";
    EXPECT_TRUE(audio->musicSw);
}

TEST_F(SoundBtnScriptTest, WhenShownTheTickFollowsTheSwitch) {
    sound->Pressed();
    // The tick is put wrong by hand while the switch is off; hiding and showing the button must
    // then correct it from the switch, not the other way round.
    sound->Checked->SetActive(true); // out of step while the panel was hidden
    sound->gameObject().SetActive(false);
    sound->gameObject().SetActive(true);
    EXPECT_FALSE(sound->Checked->activeSelf());
}

} // namespace
} // namespace fm::test
