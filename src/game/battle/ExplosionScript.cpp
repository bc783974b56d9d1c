/*
 * Deals a blast's damage to the monsters, field bosses and chests that enter its trigger area,
 * then switches the object off. InitData sets the damage and restarts the clock, each trigger
 * entry hands that damage to the target's own damage method, and the fixed step adds up the time
 * lived.
 */
#include "game/battle/ExplosionScript.h"

#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "game/battle/BossScript.h"
#include "game/battle/ChestScript.h"
#include "game/battle/EnemyStatus.h"

namespace fm {

void ExplosionScript::Awake() {
    _monsterLayer = scene().layers().NameToLayer("Monster");
    _fieldBossBodyLayer = scene().layers().NameToLayer("FieldBossBody");
    _chestLayer = scene().layers().NameToLayer("Chest");
    HearTriggersFrom({_monsterLayer, _fieldBossBodyLayer, _chestLayer});
}

void ExplosionScript::InitData(int d) {
    dam = d;
    // The end of a blast only switches the object off, so without this reset a reused one would
    // expire on its first step.
    time = 0.0f;
}

void ExplosionScript::OnTriggerEnter2D(Collider2D& other) {
    // Kills by an explosion go to the bomber class.
    GameObject& body = other.gameObject();
    if (body.layer == _monsterLayer) {
        if (auto* monster = body.GetComponent<EnemyStatus>())
            monster->ApplyDam(SoldierType::Bomb1, dam, false);
    } else if (body.layer == _fieldBossBodyLayer) {
        if (auto* boss = BossScript::OfBody(body)) boss->ApplyDam(SoldierType::Bomb1, dam, false);
    } else if (body.layer == _chestLayer) {
        if (auto* chest = body.GetComponent<ChestScript>()) chest->ApplyDamage(dam);
    }
}

void ExplosionScript::FixedUpdate() {
    time += scene().time().deltaTime;
    if (time > kLifeSeconds) gameObject().SetActive(false);
}

} // namespace fm
