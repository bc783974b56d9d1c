#include "content/AudioBuilder.h"

#include <memory>
#include <vector>

#include "engine/scene/AudioSource.h"
#include "engine/scene/Button.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "game/flow/Managers.h"
#include "game/services/AudioManager.h"
#include "game/ui/ButtonPressAudio.h"

namespace fm {

namespace {

// One source: the manager's field, the sound file (assets/sounds/<clip>.ogg) and its volume. The mix
// leaves headroom: the music sits under the effects, a crowd of shots stays below full scale at all but
// the loudest moments (the sound backend limits those), and each class has one voice, restarted by each
// of its shots. No source loops: a track that ends is followed by the next random one.
struct Source {
    AudioSource* AudioManager::*field;
    const char* name;
    const char* clip;
    float volume;
};
constexpr Source kSources[] = {
    {&AudioManager::MusicMain1, "MusicMain1", "MusicMain1", 0.45f},
    {&AudioManager::MusicMain2, "MusicMain2", "MusicMain2", 0.45f},
    {&AudioManager::MusicStage1, "MusicStage1", "MusicStage1", 0.4f},
    {&AudioManager::MusicStage2, "MusicStage2", "MusicStage2", 0.4f},
    {&AudioManager::SoundSoldierShot1, "SoundSoldierShot1", "Shot_Gunner", 0.3f},
    {&AudioManager::SoundSoldierShot2, "SoundSoldierShot2", "Shot_Sniper", 0.35f},
    {&AudioManager::SoundSoldierShot3, "SoundSoldierShot3", "Shot_Bomber", 0.35f},
    {&AudioManager::SoundSoldierShot4, "SoundSoldierShot4", "Repair_Stroke", 0.25f},
    {&AudioManager::SoundSoldierShot5, "SoundSoldierShot5", "Shot_Pistol", 0.3f},
    {&AudioManager::SoundSoldierShot6, "SoundSoldierShot6", "Shot_Stone", 0.3f},
    {&AudioManager::SoundSoldierShot7, "SoundSoldierShot7", "Shot_Witch", 0.25f},
    {&AudioManager::ButtonPressAudio, "ButtonPressAudio", "Click", 0.35f},
    {&AudioManager::SoundExplosion, "SoundExplosion", "Explosion", 0.35f},
    {&AudioManager::SoundCoin, "SoundCoin", "Coin", 0.35f},
};

} // namespace

AudioManager& BuildAudio(Scene& scene) {
    GameObject* found = scene.Find("AudioManager");
    GameObject& object = found ? *found : scene.CreateObject("AudioManager");
    AudioManager& audio = object.AddComponent<AudioManager>();
    for (const Source& s : kSources) {
        GameObject& child = scene.CreateObject(s.name, &object.transform);
        AudioSource& source = child.AddComponent<AudioSource>();
        auto clip = std::make_shared<AudioClip>();
        clip->name = s.clip; // no samples: the backend reads the sound file of this name
        source.clip = std::move(clip);
        source.volume = s.volume;
        audio.*s.field = &source;
    }
    return audio;
}

void WireAudio(Scene& scene, AudioManager& audio) {
    if (Managers* managers = Managers::Find(scene)) {
        managers->AudioMng = &audio;
        audio.stageStart = [managers] { return managers->stageStart; };
    }
    std::vector<Button*> buttons;
    if (GameObject* canvas = scene.Find("Canvas")) canvas->GetComponentsInChildren(buttons, true);
    for (Button* button : buttons) {
        button->gameObject().AddComponent<ButtonPressAudio>();
        button->onClick = [&audio, then = std::move(button->onClick)] {
            audio.BtnPressAudio();
            if (then) then();
        };
    }
}

} // namespace fm
