#pragma once

#include "engine/scene/Component.h"

#include "game/data/Enums.h"

namespace fm {

class GameObject;

// A music or sound switch of the settings panel: a press flips it and tells the audio (scene object
// "AudioManager"); its tick mark shows while it is on. It starts on at every launch and is not stored.
class SoundBtnScript final : public Component {
public:
    SettingSoundBtnType soundType = SettingSoundBtnType::Music;
    GameObject* Checked = nullptr; // the tick mark
    bool sw = true;

    void Pressed();
    void OnEnable() override;

private:
    void ShowTick();
};

} // namespace fm
