#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace fm {

class GameObject;

// The in-run game speed button: a press steps through the speeds the player has bought, and its face
// shows the speed in use. With no faster speed bought, a press opens the speed offer instead.
class SpeedBtnScript final : public Component {
public:
    static constexpr float kNothingBought = 999.0f; // what the controller answers when no speed is bought

    GameObject* GameSpeedPanel = nullptr; // the offer of the speed entries
    std::string Speed1Sprite, Speed15Sprite, Speed20Sprite;

    void OnEnable() override { RefreshSprite(); }
    void PreessBtn();
    void RefreshSprite();
    // 1, 1.5 and 2 choose the face; any other value leaves it.
    void SetBtnSprite(float speed);
};

} // namespace fm
