/*
 * Checks which music track and which sounds the AudioManager plays, on sources that hold short
 * silent clips. Time passes only when a test ticks the scene, so a track ends after a known
 * stretch of game time and the manager's watcher can be seen starting the next. The inRun flag is
 * what the manager is told through stageStart when it has to choose between the main and the stage
 * tracks itself. Music choices are random, so the tests compare sets of tracks rather than a fixed
 * sequence.
 */
#include "game/services/AudioManager.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

#include "engine/scene/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "support/TestServices.h"

namespace fm::test {
namespace {

// An audio manager whose sources play short made-up clips, so that tracks end within a test. The null
// backend keeps each one playing for its clip's true length of game time.
class AudioManagerTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.1f;

    void SetUp() override {
        scene.Build([&] {
            GameObject& object = scene.CreateObject("AudioManager");
            audio = &object.AddComponent<AudioManager>();
            struct Made {
                // A pointer to member, so that the table can name the manager's fields and the
                // loop below can fill each of them with its new source.
                AudioSource* AudioManager::*field;
                float seconds;
            };
            const Made made[] = {
                {&AudioManager::MusicMain1, 3.0f},        {&AudioManager::MusicMain2, 4.0f},
                {&AudioManager::MusicStage1, 3.5f},       {&AudioManager::MusicStage2, 4.5f},
                {&AudioManager::SoundSoldierShot1, 0.2f}, {&AudioManager::SoundSoldierShot2, 0.2f},
                {&AudioManager::SoundSoldierShot3, 0.2f}, {&AudioManager::SoundSoldierShot4, 0.2f},
                {&AudioManager::SoundSoldierShot5, 0.2f}, {&AudioManager::SoundSoldierShot6, 0.2f},
                {&AudioManager::SoundSoldierShot7, 0.2f}, {&AudioManager::ButtonPressAudio, 0.05f},
                {&AudioManager::SoundExplosion, 0.5f},    {&AudioManager::SoundCoin, 0.3f},
            };
            for (const Made& m : made) {
                AudioSource& source =
                    scene.CreateObject("Source", &object.transform).AddComponent<AudioSource>();
                auto clip = std::make_shared<AudioClip>();
                // At 100 samples per second the sample count sets the length: 3.0 seconds become
                // 300 samples, all zero and so silent.
                clip->sampleRate = 100;
                clip->samples.assign(static_cast<size_t>(m.seconds * 100.0f), 0);
                source.clip = std::move(clip);
                audio->*m.field = &source;
            }
            // Reads the flag anew at each call, so a test can move in or out of a run at any time
            // by setting inRun.
            audio->stageStart = [this] { return inRun; };
        });
        scene.Tick(kFrame);
    }

    void Run(float seconds) {
        // Repeated additions of 0.1f can end just below the target, and the small margin keeps
        // that from adding a frame: Run(1.0f) makes ten ticks.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame)
            scene.Tick(kFrame);
    }

    // How many music sources are playing, and whether the one playing belongs to the run's context.
    int TracksPlaying() const {
        // Counts the sources themselves instead of trusting currentMusic, so a track left running
        // beside the new one shows up as 2.
        int n = 0;
        for (AudioSource* s : {audio->MusicMain1, audio->MusicMain2, audio->MusicStage1, audio->MusicStage2})
            n += s->isPlaying() ? 1 : 0;
        return n;
    }
    bool MainPlaying() const { return audio->MusicMain1->isPlaying() || audio->MusicMain2->isPlaying(); }
    bool StagePlaying() const { return audio->MusicStage1->isPlaying() || audio->MusicStage2->isPlaying(); }

    TestServices services;
    Scene scene{services.services()};
    AudioManager* audio = nullptr;
    bool inRun = false;
};

TEST_F(AudioManagerTest, EachContextPlaysOneOfItsOwnTwoTracksWhicheverValueIsPassed) {
    struct Case {
        AudioSourceType type;
        bool stage;
    };
    const Case cases[] = {{AudioSourceType::MusicMain1, false},
                          {AudioSourceType::MusicMain2, false},
                          {AudioSourceType::MusicStage1, true},
                          {AudioSourceType::MusicStage2, true}};
    for (const Case& c : cases) {
        std::set<AudioSource*> chosen;
        // With an even choice, forty draws miss one of the two tracks about once in 2^39 attempts,
        // so the comparison of sets does not fail by bad luck.
        for (int i = 0; i < 40; ++i) {
            audio->PlayMusic(c.type);
            chosen.insert(audio->currentMusic);
            EXPECT_EQ(TracksPlaying(), 1) << "one track at a time";
            EXPECT_TRUE(audio->currentMusic->isPlaying());
        }
        const std::set<AudioSource*> expected =
            c.stage ? std::set<AudioSource*>{audio->MusicStage1, audio->MusicStage2}
                    : std::set<AudioSource*>{audio->MusicMain1, audio->MusicMain2};
        EXPECT_EQ(chosen, expected) << "both tracks of the context come up, and no other";
    }
    EXPECT_TRUE(audio->corSw);
}

TEST_F(AudioManagerTest, AnotherValueReplaysTheCurrentTrack) {
    audio->PlayMusic(AudioSourceType::MusicStage1);
    AudioSource* track = audio->currentMusic;
    // The stage clips last 3.5 and 4.5 seconds, so after one second the track is still in the
    // middle and has not been replaced.
    Run(1.0f);
    audio->PlayMusic(AudioSourceType::Sound);
    EXPECT_EQ(audio->currentMusic, track);
    EXPECT_TRUE(track->isPlaying());
}

TEST_F(AudioManagerTest, AnEndedTrackIsFollowedWithinASecondByARandomTrackOfTheSameContext) {
    for (bool run : {false, true}) {
        // Set before the music starts, because the watcher later asks stageStart which pair of
        // tracks the next one comes from.
        inRun = run;
        audio->PlayMusic(run ? AudioSourceType::MusicStage1 : AudioSourceType::MusicMain1);
        std::set<AudioSource*> heard{audio->currentMusic};
        for (int handOver = 0; handOver < 12; ++handOver) {
            AudioSource* track = audio->currentMusic;
            float waited = 0.0f;
            // The longest clip lasts 4.5 seconds. The limit of 10 turns a track that never ends
            // into a failure instead of an endless loop.
            while (track->isPlaying()) {
                scene.Tick(kFrame);
                waited += kFrame;
                ASSERT_LT(waited, 10.0f);
            }
            // One second lets the watcher act, and since the shortest music clip lasts 3 seconds
            // the new track is still playing when it is checked.
            Run(1.0f);
            ASSERT_EQ(TracksPlaying(), 1) << "a new track within the watcher's second";
            EXPECT_EQ(run ? StagePlaying() : MainPlaying(), true);
            heard.insert(audio->currentMusic);
        }
        // The first track is followed by twelve draws; with an even choice they all repeat it
        // about once in 4096 attempts.
        EXPECT_EQ(heard.size(), 2u) << "both tracks of the context follow one another at random";
    }
}

TEST_F(AudioManagerTest, TheRunContextStartsAndEndsWithTheControllersCalls) {
    audio->PlayMusic(AudioSourceType::MusicMain1);
    inRun = true;
    audio->PlayMusic(AudioSourceType::MusicStage1);
    // No frame passes between the call and this check, so PlayMusic itself has to change the
    // tracks, not the watcher.
    EXPECT_TRUE(StagePlaying());
    EXPECT_FALSE(MainPlaying());
    inRun = false;
    audio->PlayMusic(AudioSourceType::MusicMain1);
    EXPECT_TRUE(MainPlaying());
    EXPECT_FALSE(StagePlaying());
}

TEST_F(AudioManagerTest, TheMusicSwitchSilencesTheMusicAndOnAgainStartsATrackOfTheContext) {
    audio->PlayMusic(AudioSourceType::MusicMain1);
    audio->MusicOnOff(false);
    EXPECT_FALSE(audio->musicSw);
    EXPECT_EQ(TracksPlaying(), 0);
    inRun = true;
    audio->PlayMusic(AudioSourceType::MusicStage1); // a run starts with the music off
    // Six seconds outlast the longest clip and several turns of the watcher, so a track it started
    // in spite of the switch would be noticed.
    Run(6.0f);
    EXPECT_EQ(TracksPlaying(), 0) << "neither the run's start nor the watcher plays anything";

    audio->PlaySound(SoldierType::Gunner1);
    EXPECT_TRUE(audio->SoundSoldierShot1->isPlaying()) << "the sounds go on without the music";

    // The switch is given no track type, so the context comes from stageStart, which reports a run
    // here.
    audio->MusicOnOff(true);
    EXPECT_TRUE(StagePlaying()) << "switched on during a run: a run track";
    EXPECT_EQ(TracksPlaying(), 1);
}

TEST_F(AudioManagerTest, TheSoundSwitchSilencesShotsAndButtonsWhileTheMusicPlaysOn) {
    audio->PlayMusic(AudioSourceType::MusicMain1);
    audio->SoundOnOff(false);
    audio->PlaySound(SoldierType::Sniper1);
    audio->BtnPressAudio();
    audio->PlayExplosion();
    audio->PlayCoin();
    // Checked before any tick: the button clip lasts 0.05 seconds, less than one frame, and after
    // a tick its silence would prove nothing.
    EXPECT_FALSE(audio->SoundSoldierShot2->isPlaying());
    EXPECT_FALSE(audio->ButtonPressAudio->isPlaying());
    EXPECT_FALSE(audio->SoundExplosion->isPlaying());
    EXPECT_FALSE(audio->SoundCoin->isPlaying());
    EXPECT_TRUE(MainPlaying());

    audio->SoundOnOff(true);
    audio->BtnPressAudio();
    EXPECT_TRUE(audio->ButtonPressAudio->isPlaying());
}

TEST_F(AudioManagerTest, EachFirstGradeClassHasItsShotSoundAndNoOtherTypeSounds) {
    // A null sound means that none of the seven shot sources may start for this type.
    struct Case {
        SoldierType type;
        AudioSource* AudioManager::*sound;
    };
    const Case cases[] = {
        {SoldierType::Gunner1, &AudioManager::SoundSoldierShot1},
        {SoldierType::Sniper1, &AudioManager::SoundSoldierShot2},
        {SoldierType::Bomb1, &AudioManager::SoundSoldierShot3},
        {SoldierType::Repair1, &AudioManager::SoundSoldierShot4},
        {SoldierType::Pistol1, &AudioManager::SoundSoldierShot5},
        {SoldierType::Stone1, &AudioManager::SoundSoldierShot6},
        {SoldierType::Witch1, &AudioManager::SoundSoldierShot7},
        {SoldierType::Gunner2, nullptr},
        {SoldierType::none, nullptr},
    };
    // Every shot source is checked for each type, so a second sound started beside the right one
    // is caught too.
    const AudioSource* shots[] = {audio->SoundSoldierShot1, audio->SoundSoldierShot2,
                                  audio->SoundSoldierShot3, audio->SoundSoldierShot4,
                                  audio->SoundSoldierShot5, audio->SoundSoldierShot6,
                                  audio->SoundSoldierShot7};
    for (const Case& c : cases) {
        // The shot clips last 0.2 seconds, so half a second of frames clears what the previous
        // case started.
        Run(0.5f); // every shot sound has ended
        audio->PlaySound(c.type);
        for (const AudioSource* shot : shots) {
            // The null test has to come first, because reading through a null pointer to member is
            // undefined.
            const bool expected = c.sound && shot == audio->*c.sound;
            EXPECT_EQ(shot->isPlaying(), expected) << static_cast<int>(c.type);
        }
    }
}

TEST_F(AudioManagerTest, WhileTimeStandsStillTheTrackNeitherEndsNorIsReplaced) {
    audio->PlayMusic(AudioSourceType::MusicMain1);
    AudioSource* track = audio->currentMusic;
    // The frames go on but game time does not. In ten seconds of normal time the main track, 3 or
    // 4 seconds long, would have ended and the watcher would have started another.
    scene.time().timeScale = 0.0f;
    Run(10.0f);
    EXPECT_EQ(audio->currentMusic, track);
    EXPECT_TRUE(track->isPlaying());
}

} // namespace
} // namespace fm::test
