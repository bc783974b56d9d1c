#pragma once

#include "engine/scene/Component.h"

namespace fm {

class GameObject;

// On the settings panel: while it is shown the game stands still; the shop and run-end buttons show
// only during a run, the cloud buttons only while the player is signed in and the sign-in button only
// while not.
class SettingPanelScript final : public Component {
public:
    GameObject* ShopBtn = nullptr;
    GameObject* StageEndBtn = nullptr;
    GameObject* GoogleLoginBtn = nullptr;
    GameObject* CloudSaveBtn = nullptr;
    GameObject* CloudLoadBtn = nullptr;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace fm
