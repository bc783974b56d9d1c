#pragma once

#include "engine/scene/Component.h"

namespace fm {

class GameObject;

// On the settings panel: while it is shown the game stands still; the shop and run-end buttons show
// only during a run; outside a run the cloud buttons show while the player is signed in, the sign-in button
// while not, and the language button.
class SettingPanelScript final : public Component {
public:
    GameObject* ShopBtn = nullptr;
    GameObject* StageEndBtn = nullptr;
    GameObject* GoogleLoginBtn = nullptr;
    GameObject* CloudSaveBtn = nullptr;
    GameObject* CloudLoadBtn = nullptr;
    GameObject* LanguageBtn = nullptr;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace fm
