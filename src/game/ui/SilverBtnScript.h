#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace fm {

class GameObject;

// The in-run silver bonus button: its face shows the bonus in effect; while there is none, a press opens
// the silver offer.
class SilverBtnScript final : public Component {
public:
    GameObject* GameSilverPanel = nullptr; // the offer of the silver entries
    std::string Silver1Sprite, Silver15Sprite, Silver20Sprite;

    void OnEnable() override { RefreshSprite(); }
    void PreessBtn();
    void RefreshSprite();
    // 1, 1.5 and 2 choose the face; any other value leaves it.
    void SetBtnSprite(float Silver);
};

} // namespace fm
