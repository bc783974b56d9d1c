/*
 * Jitters the picture around its rest position: Awake records that position, Shake starts the
 * jitter and Update carries it on until the timer passes the duration.
 */
#include "game/battle/TowerShake.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/system/Random.h"

namespace fm {

void TowerShake::Awake() {
    originPos = transform().localPosition;
}

void TowerShake::OnDisable() {
    if (!_corSw) return;
    transform().localPosition = originPos;
    _corSw = false;
}

void TowerShake::Shake() {
    // A hit during a running shake is ignored and does not extend it.
    if (_corSw || !gameObject().activeInHierarchy()) return;
    _corSw = true;
    _timer = 0.0f;
    _corSw = _corShake(kAmount);
}

void TowerShake::Update() {
    if (_corSw) _corSw = _corShake(kAmount);
}

bool TowerShake::_corShake(float amount) {
    if (_timer > _duration) {
        transform().localPosition = originPos;
        return false;
    }
    // Each offset starts from originPos, so the jitter cannot drift.
    Vector2 p = scene().random().insideUnitCircle();
    transform().localPosition = originPos + Vector3{p.x * amount, p.y * amount, 0.0f};
    _timer += scene().time().deltaTime;
    return true;
}

} // namespace fm
