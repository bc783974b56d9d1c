#include "game/battle/BossShootScript.h"

#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/system/Random.h"

#include "game/battle/SoldierStatus.h"

namespace fm {

void BossShootScript::Awake() {
    _soldierBodyLayer = scene().layers().NameToLayer("SoldierBody");
}

void BossShootScript::SetMissileData(int dam, float speed, Vector2 pos, float angle) {
    _dam = dam;
    _lifeTime = 0.0f;
    _speed = speed;
    transform().SetPosition({pos.x, pos.y, 0.0f});
    if (randDir) angle += static_cast<float>(scene().random().Range(0, kSpreadDegrees));
    transform().SetRotation(angle);
}

void BossShootScript::Update() {
    const Time& time = scene().time();
    _lifeTime += time.deltaTime;
    if (_lifeTime > _maxLifeTime) {
        gameObject().SetActive(false);
        return;
    }
    // A distance per frame, not per second: the game speed scales it, the frame rate does not.
    transform().SetPosition(transform().position() + _up.Of(transform()) * (_speed * time.timeScale));
}

void BossShootScript::OnTriggerEnter2D(Collider2D& other) {
    // It flies on through: every soldier on its way is hit.
    if (other.gameObject().layer != _soldierBodyLayer) return;
    if (Transform* soldier = other.transform().parent()) {
        if (auto* status = soldier->gameObject().GetComponent<SoldierStatus>()) status->ApplyDamage(_dam);
    }
}

} // namespace fm
