#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fm {

class GameObject;

// On the camera: follows the rally point smoothly, or holds a fixed view of the field centre.
class MainCamera_Action final : public Component {
public:
    static constexpr float kDepth = -10.0f;
    static constexpr Vector3 kCenterView{0.5f, -0.5f, -10.0f};
    static constexpr float kFollowRate = 2.0f; // the fraction of the remaining distance per second

    GameObject* Player = nullptr;
    bool follow = true;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    Vector3 cameraPosition;

    void StageStart();
    void CenterViewStart();
    void CenterViewEnd();
    void LateUpdate() override;

private:
    void JumpToPlayer();
};

} // namespace fm
