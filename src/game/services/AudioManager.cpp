#include "game/services/AudioManager.h"

#include "engine/scene/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/system/Random.h"

namespace fm {

namespace {

// Which source sounds each class's shot.
struct ShotSound {
    SoldierType type;
    AudioSource* AudioManager::*source;
};
constexpr ShotSound kShotSounds[] = {
    {SoldierType::Gunner1, &AudioManager::SoundSoldierShot1},
    {SoldierType::Sniper1, &AudioManager::SoundSoldierShot2},
    {SoldierType::Bomb1, &AudioManager::SoundSoldierShot3},
    {SoldierType::Repair1, &AudioManager::SoundSoldierShot4},
    {SoldierType::Pistol1, &AudioManager::SoundSoldierShot5},
    {SoldierType::Stone1, &AudioManager::SoundSoldierShot6},
    {SoldierType::Witch1, &AudioManager::SoundSoldierShot7},
};

constexpr float kWatchSeconds = 1.0f;

} // namespace

void AudioManager::PlayMusic(AudioSourceType audioType) {
    if (currentMusic) currentMusic->Stop();
    if (!musicSw) return;
    const bool first = scene().random().Range(0, 2) == 0;
    switch (audioType) {
    case AudioSourceType::MusicMain1:
    case AudioSourceType::MusicMain2: currentMusic = first ? MusicMain1 : MusicMain2; break;
    case AudioSourceType::MusicStage1:
    case AudioSourceType::MusicStage2: currentMusic = first ? MusicStage1 : MusicStage2; break;
    default: break;
    }
    if (currentMusic) currentMusic->Play();
    if (!corSw) {
        corSw = true;
        StartCoroutine(CheckMusic());
    }
}

// Started once, it runs for the rest of the game: a track that has ended is followed within a second by
// a random track of the same context. While time stands still (the reward screen) it waits.
Routine AudioManager::CheckMusic() {
    for (;;) {
        if (musicSw && !(currentMusic && currentMusic->isPlaying()))
            PlayMusic(inRun() ? AudioSourceType::MusicStage1 : AudioSourceType::MusicMain1);
        co_await wait_seconds(kWatchSeconds);
    }
}

// Playing a source restarts it, so rapid shots of one class cut each other off: one voice per class.
void AudioManager::PlaySound(SoldierType soldierType) {
    if (!soundSw) return;
    for (const ShotSound& row : kShotSounds) {
        if (row.type == soldierType) PlayEffect(this->*row.source);
    }
}

void AudioManager::BtnPressAudio() {
    if (soundSw) PlayEffect(ButtonPressAudio);
}

void AudioManager::PlayExplosion() {
    if (soundSw) PlayEffect(SoundExplosion);
}

void AudioManager::PlayCoin() {
    if (soundSw) PlayEffect(SoundCoin);
}

void AudioManager::PlayEffect(AudioSource* source) {
    if (source) source->Play();
}

void AudioManager::MusicOnOff(bool sw) {
    musicSw = sw;
    if (sw)
        PlayMusic(inRun() ? AudioSourceType::MusicStage1 : AudioSourceType::MusicMain1);
    else if (currentMusic)
        currentMusic->Stop();
}

void AudioManager::SoundOnOff(bool sw) {
    soundSw = sw;
}

} // namespace fm
