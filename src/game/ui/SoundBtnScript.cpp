/*
 * Flips a sound switch, passes it to the AudioManager component and keeps the tick mark in step.
 */
#include "game/ui/SoundBtnScript.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "game/services/AudioManager.h"

namespace fm {

void SoundBtnScript::Pressed() {
    sw = !sw;
    GameObject* object = scene().Find("AudioManager");
    // Without the audio object the switch and its tick still change; only the sound is left as it
    // was.
    if (auto* audio = object ? object->GetComponent<AudioManager>() : nullptr) {
        if (soundType == SettingSoundBtnType::Sound)
            audio->soundSw = sw;
        else
            audio->MusicOnOff(sw);
    }
    ShowTick();
}

void SoundBtnScript::OnEnable() {
    ShowTick();
}

void SoundBtnScript::ShowTick() {
    if (Checked) Checked->SetActive(sw);
}

} // namespace fm
