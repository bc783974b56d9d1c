#pragma once

#include <functional>

#include "engine/scene/Component.h"

#include "game/data/Enums.h"

namespace fm {

class AudioSource;

// The music and sounds, on the scene object "AudioManager": one track at a time, drawn at random between
// the two tracks of the current context (main screen or run), the next random track of that context
// whenever one has ended, the shot sound of each soldier class and the button press. The music and sound
// switches start on at every launch and are not stored.
class AudioManager final : public Component {
public:
    // The audio sources, set by the scene content.
    AudioSource* MusicMain1 = nullptr;
    AudioSource* MusicMain2 = nullptr;
    AudioSource* MusicStage1 = nullptr;
    AudioSource* MusicStage2 = nullptr;
    AudioSource* SoundSoldierShot1 = nullptr; // Gunner1
    AudioSource* SoundSoldierShot2 = nullptr; // Sniper1
    AudioSource* SoundSoldierShot3 = nullptr; // Bomb1
    AudioSource* SoundSoldierShot4 = nullptr; // Repair1
    AudioSource* SoundSoldierShot5 = nullptr; // Pistol1
    AudioSource* SoundSoldierShot6 = nullptr; // Stone1
    AudioSource* SoundSoldierShot7 = nullptr; // Witch1
    AudioSource* ButtonPressAudio = nullptr;
    AudioSource* SoundExplosion = nullptr; // a bomber's blast
    AudioSource* SoundCoin = nullptr;      // a reward paid in the field

    AudioSource* currentMusic = nullptr;
    bool musicSw = true;
    bool soundSw = true;
    bool corSw = false; // the music watcher runs

    // Whether a run is being played (the controller's `stageStart`), wired by the scene content.
    std::function<bool()> stageStart;

    // Stops the current track and, with the music on, starts a random track of the type's context.
    void PlayMusic(AudioSourceType audioType);
    // The shot sound of a first-grade soldier class; any other type plays nothing.
    void PlaySound(SoldierType soldierType);
    void BtnPressAudio();
    void PlayExplosion();
    void PlayCoin();
    void MusicOnOff(bool sw);
    void SoundOnOff(bool sw);

private:
    Routine CheckMusic();
    bool inRun() const { return stageStart && stageStart(); }
    void PlayEffect(AudioSource* source);
};

} // namespace fm
