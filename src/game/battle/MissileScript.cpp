/*
 * Moves a shot every frame and settles what happens when it touches something. InitBullet sets the
 * class, damage and critical flag for one flight, Update moves and ages the shot, and the trigger
 * handler reads the class row to choose between a single hit, a piercing hit and an explosion.
 * attackSw, cleared by InitBullet, holds a shot that does not pierce to one hit.
 */
#include "game/battle/MissileScript.h"

#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "game/battle/BattleEvents.h"
#include "game/battle/BossScript.h"
#include "game/battle/ChestScript.h"
#include "game/battle/EnemyStatus.h"
#include "game/data/SoldierClass.h"

namespace fm {

void MissileScript::Awake() {
    LayerTable& layers = scene().layers();
    _monsterLayer = layers.NameToLayer("Monster");
    _fieldBossBodyLayer = layers.NameToLayer("FieldBossBody");
    _chestLayer = layers.NameToLayer("Chest");
    HearTriggersFrom({_monsterLayer, _fieldBossBodyLayer, _chestLayer});
    Managers = BattleEvents::Find(scene());
}

void MissileScript::OnEnable() {
    if (!Managers) Managers = BattleEvents::Find(scene());
    lifeCnt = 0.0f;
}

void MissileScript::OnDisable() {
    lifeCnt = 0.0f;
}

void MissileScript::InitBullet(SoldierType sdType, int dam, bool critical) {
    sT = sdType;
    attackSw = false;
    _d = dam;
    lifeCnt = 0.0f;
    _critical = critical;
}

void MissileScript::Update() {
    float step = scene().time().deltaTime;
    // Scaled by the frame's length: speed 10 over a frame of 0.02 s moves the shot 0.2 units.
    transform().SetPosition(transform().position() - _up.Of(transform()) * (speed * step));
    lifeCnt += step;
    if (lifeCnt > life) gameObject().SetActive(false);
}

void MissileScript::OnTriggerEnter2D(Collider2D& other) {
    // A spent shot ignores further contacts, such as a second monster touched in the same step.
    if (attackSw) return;
    // 1. Only monsters, field bosses and the chest count.
    int layer = other.gameObject().layer;
    if (layer != _monsterLayer && layer != _fieldBossBodyLayer && layer != _chestLayer) return;
    // A class without a row neither pierces nor explodes, so its shot is a plain single hit.
    const SoldierClass* row = SoldierClassOf(sT);
    const bool pierces = row && row->pierces;
    // 2. A piercing shot (the witch's) passes through; every other shot hits once.
    if (!pierces) attackSw = true;
    // 3. An exploding shot (the bomber's) explodes instead of hitting.
    if (row && row->explodes) {
        // The blast takes over the damage at the shot's present place; the critical flag is not
        // passed on.
        if (Managers) Managers->SummonExplosion(transform().position(), _d);
        gameObject().SetActive(false);
        return;
    }
    // 4. The hit: a field boss is the parent of the body the shot touched.
    if (layer == _monsterLayer) {
        if (auto* monster = other.gameObject().GetComponent<EnemyStatus>())
            monster->ApplyDam(sT, _d, _critical);
    } else if (layer == _fieldBossBodyLayer) {
        if (auto* boss = BossScript::OfBody(other.gameObject())) boss->ApplyDam(sT, _d, _critical);
    } else if (auto* chest = other.gameObject().GetComponent<ChestScript>()) {
        chest->ApplyDamage(_d);
    }
    if (!pierces) gameObject().SetActive(false);
}

} // namespace fm
