#include "game/battle/ExplosionScript.h"

#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "game/battle/EnemyStatus.h"

namespace fm {

void ExplosionScript::Awake() {
    _monsterLayer = scene().layers().NameToLayer("Monster");
}

void ExplosionScript::InitData(int d) {
    dam = d;
    time = 0.0f;
}

void ExplosionScript::OnTriggerEnter2D(Collider2D& other) {
    // Kills by an explosion go to the bomber class. Field bosses and the chest take their share here
    // once they are in the game.
    if (other.gameObject().layer != _monsterLayer) return;
    if (auto* monster = other.gameObject().GetComponent<EnemyStatus>())
        monster->ApplyDam(SoldierType::Bomb1, dam, false);
}

void ExplosionScript::FixedUpdate() {
    time += scene().time().deltaTime;
    if (time > kLifeSeconds) gameObject().SetActive(false);
}

} // namespace fm
