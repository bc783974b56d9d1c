#pragma once

#include "engine/scene/Component.h"

namespace fm {

class GameObject;

// The two offers on the settings panel during a run: bought offers hide, and both come back the first
// time the panel is opened in each new run.
class InGameShopPanel final : public Component {
public:
    GameObject* Btn1 = nullptr;
    GameObject* Btn2 = nullptr;
    bool newStartSw = false;

    void StageStart() { newStartSw = true; }
    void SettingShopBtnPress() { newStartSw = false; }
    void NewStageStart();
    void OnEnable() override;
};

} // namespace fm
