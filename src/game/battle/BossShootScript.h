#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/UpAxis.h"

namespace fm {

// A field boss's missile: flies along its own up axis a fixed distance per rendered frame (scaled by the
// game speed), hurts every soldier it passes through and is put away after its life time.
class BossShootScript final : public Component {
public:
    static constexpr int kSpreadDegrees = 45; // a random turn of 0 .. 44° when randDir is set

    float _speed = 0.2f; // units per rendered frame at time scale 1
    int _dam = 0;
    float _maxLifeTime = 2.0f; // seconds
    float _lifeTime = 0.0f;
    bool randDir = false; // set by the template: each missile turns a little off its ring

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    void SetMissileData(int dam, float speed, Vector2 pos, float angle);

private:
    int _soldierBodyLayer = -1;
    UpAxis _up;
};

} // namespace fm
