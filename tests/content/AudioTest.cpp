/*
 * Runs the real game scene and checks which AudioSource is playing after start-up, a stage's start
 * and end, button presses and attacks. Sounds are judged by isPlaying alone, so a test stops a
 * source first where an earlier event may have left it playing. Each test builds its own services
 * and scene, so no switch or sound carries over to the next.
 */
#include <gtest/gtest.h>
#include <map>

#include "engine/scene/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

#include "game/battle/SoldierStatus.h"
#include "game/battle/TowerManager.h"
#include "game/flow/Managers.h"
#include "game/services/AudioManager.h"
#include "game/ui/ButtonPressAudio.h"
#include "game/ui/SoundBtnScript.h"

#include "support/GameField.h"

namespace fm::test {
namespace {

// Takes either track of a pair, so the tests do not depend on which one was picked. A null source
// gives false before anything is called on it, and a source that is current but stopped fails too.
bool IsOneOf(const AudioSource* s, const AudioSource* a, const AudioSource* b) {
    return s && (s == a || s == b) && s->isPlaying();
}

TEST(AudioTest, TheMusicFollowsTheRunFromStartUpToItsEnd) {
    TestServices services;
    GameSceneRun run(services);
    auto& audio = run.On<AudioManager>("AudioManager");
    auto& managers = run.On<Managers>("Managers");
    EXPECT_EQ(managers.AudioMng, &audio);
    EXPECT_TRUE(IsOneOf(audio.currentMusic, audio.MusicMain1, audio.MusicMain2))
        << "start-up plays a main track";
    EXPECT_GT(audio.currentMusic->clip->name.size(), 0u);

    run.Click("StageStartBtn");
    EXPECT_TRUE(IsOneOf(audio.currentMusic, audio.MusicStage1, audio.MusicStage2));
    // The new current track does not prove that the old one ended; without this check two tracks
    // could play over each other unnoticed.
    EXPECT_FALSE(audio.MusicMain1->isPlaying() || audio.MusicMain2->isPlaying());

    managers.StageForceEnd();
    managers.StageEnd(false);
    EXPECT_TRUE(IsOneOf(audio.currentMusic, audio.MusicMain1, audio.MusicMain2))
        << "the run's end: main again";
    EXPECT_FALSE(audio.MusicStage1->isPlaying() || audio.MusicStage2->isPlaying());
}

TEST(AudioTest, TheTracksAreTheGamesOwnFilesWithTheirTrueLengths) {
    TestServices services;
    GameSceneRun run(services);
    auto& audio = run.On<AudioManager>("AudioManager");
    AudioSource* track = audio.currentMusic;
    ASSERT_NE(track, nullptr);
    // A minute in, the first track still plays: its length came from the sound file, not from nothing.
    for (int i = 0; i < 600; ++i)
        run.scene.Tick(GameSceneRun::kFrame);
    // Both checks are needed: if the track had ended early, another one could have taken its place
    // and would be playing as well.
    EXPECT_EQ(audio.currentMusic, track);
    EXPECT_TRUE(track->isPlaying());
}

TEST(AudioTest, APressedButtonClicksAndTheSettingsSwitchesWork) {
    TestServices services;
    GameSceneRun run(services);
    auto& audio = run.On<AudioManager>("AudioManager");
    GameObject* start = run.scene.Find("StageStartBtn");
    ASSERT_NE(start, nullptr);
    // This is the component on the button; audio.ButtonPressAudio below is the AudioSource of the
    // same name that makes the sound.
    EXPECT_NE(start->GetComponent<ButtonPressAudio>(), nullptr);
    audio.ButtonPressAudio->Stop(); // the click of the presses that closed the first start's panels
    // Shows that the source is silent now, so the sound found after the next click comes from that
    // click.
    EXPECT_FALSE(audio.ButtonPressAudio->isPlaying());
    run.Click("StageStartBtn");
    EXPECT_TRUE(audio.ButtonPressAudio->isPlaying()) << "a press plays the click";
    run.scene.Tick(GameSceneRun::kFrame); // the in-run controls show
    run.Click("SettingBtn");

    for (const char* name : {"MusicBtn", "SoundBtn"}) {
        auto& sw = run.On<SoundBtnScript>(name);
        ASSERT_NE(sw.Checked, nullptr) << name;
        EXPECT_TRUE(sw.Checked->activeSelf()) << name;
    }
    run.Click("MusicBtn");
    EXPECT_FALSE(audio.musicSw);
    // Switching the music off stops the track but leaves currentMusic pointing at it.
    EXPECT_FALSE(audio.currentMusic->isPlaying());
    EXPECT_TRUE(audio.soundSw);
    // The presses on the way here also made the click sound, so it is stopped before the one press
    // that is to be judged.
    audio.ButtonPressAudio->Stop();
    run.Click("StageEndBtn"); // a button of the open panel: nothing behind it takes the press
    EXPECT_TRUE(audio.ButtonPressAudio->isPlaying()) << "the music switch leaves the sounds on";
    run.Click("StageEndCancelBtn");
    run.Click("SoundBtn");
    EXPECT_FALSE(audio.soundSw);
    // Stopped after the SoundBtn press, not before it, so that nothing from that press or an
    // earlier one is still playing when CloseBtn is checked.
    audio.ButtonPressAudio->Stop();
    run.Click("CloseBtn");
    EXPECT_FALSE(audio.ButtonPressAudio->isPlaying()) << "with the sounds off a press is silent";
}

TEST(AudioTest, AttacksPlayTheShootersSound) {
    TestServices services;
    GameSceneRun run(services);
    auto& audio = run.On<AudioManager>("AudioManager");
    auto& managers = run.On<Managers>("Managers");
    run.Click("StageStartBtn");
    run.scene.Tick(GameSceneRun::kFrame); // the in-run controls show
    run.Click("HireBtn");                 // the first hire of a new player is a gunner
    auto& tower = run.On<TowerManager>("TowerManager");
    // Must hold before begin() is dereferenced, and with a single soldier it is clear who the
    // shooter is.
    ASSERT_EQ(tower.actorSoldiers.size(), 1u);
    GameObject& shooter = *tower.actorSoldiers.begin()->second;
    ASSERT_EQ(shooter.GetComponent<SoldierStatus>()->soldierType, SoldierType::Gunner1);
    audio.SoundSoldierShot1->Stop();
    // The type of the third argument picks the overload: a bool here, a map further down.
    managers.AttackMonster(shooter, {0.0f, 3.0f, 0.0f}, true);
    EXPECT_TRUE(audio.SoundSoldierShot1->isPlaying());
    audio.SoundSoldierShot1->Stop();
    // Even an empty map selects the overload for stacked weapons, and that one leaves the
    // shooter's sound alone.
    const std::map<int, GameObject*> noStack;
    managers.AttackMonster(shooter, {0.0f, 3.0f, 0.0f}, noStack);
    EXPECT_FALSE(audio.SoundSoldierShot1->isPlaying()) << "an attack with stacked weapons plays none";
}

} // namespace
} // namespace fm::test
