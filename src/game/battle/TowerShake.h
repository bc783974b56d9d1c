#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fm {

// On the tower picture: a hit makes it jitter within a small radius for a moment, then it rests exactly
// where it started. The jitter advances once per frame in Update rather than in a timed routine, whose
// frame would be allocated anew at every hit in the middle of the battle.
class TowerShake final : public Component {
public:
    static constexpr float kAmount = 0.1f;

    Vector3 originPos;

    void Awake() override;
    void Update() override;
    // A shake cut short by deactivation would leave the picture off its place.
    void OnDisable() override;
    void Shake();
    bool shaking() const { return _corSw; }

private:
    // One frame of the shake; false once it is over.
    bool _corShake(float amount);

    float _duration = 0.3f;
    bool _corSw = false;
    float _timer = 0.0f;
};

} // namespace fm
