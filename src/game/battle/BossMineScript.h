#pragma once

#include "engine/scene/Component.h"

#include "game/data/SecureInt.h"

namespace fm {

class GameObject;

// A field boss's mine: lies where the volley dropped it and, while armed, hurts the first soldier that
// steps on it; then it lies spent until the next volley arms it again.
class BossMineScript final : public Component {
public:
    static constexpr float kDepth = -3.0f;

    SecureInt bossDam;
    bool _attackSw = false;         // armed
    GameObject* ArmedCue = nullptr; // shown while armed (set by the template); may be none

    void Awake() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    // The speed is not used: a mine lies still.
    void SetMineData(int dam, float speed, float posx, float posy);

private:
    void Arm(bool armed);

    int _soldierBodyLayer = -1;
};

} // namespace fm
