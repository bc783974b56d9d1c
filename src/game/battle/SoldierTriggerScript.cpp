/*
 * Sorts the colliders that enter or leave the attack area by layer and passes them to the parent's
 * SoldierStatus. Awake looks up the three layer numbers that both handlers compare against.
 * Monsters and chests are reported as the collider's own object, while a field boss is reported
 * through the BossScript found for its body.
 */
#include "game/battle/SoldierTriggerScript.h"

#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "game/battle/BossScript.h"
#include "game/battle/SoldierStatus.h"

namespace fm {

void SoldierTriggerScript::Awake() {
    _monsterLayer = scene().layers().NameToLayer("Monster");
    _chestLayer = scene().layers().NameToLayer("Chest");
    _fieldBossBodyLayer = scene().layers().NameToLayer("FieldBossBody");
    HearTriggersFrom({_monsterLayer, _chestLayer, _fieldBossBodyLayer});
}

void SoldierTriggerScript::OnTriggerEnter2D(Collider2D& other) {
    SoldierStatus* soldier = status();
    if (!soldier) return;
    GameObject& body = other.gameObject();
    if (body.layer == _monsterLayer) {
        soldier->AddTriggerMonster(body);
    } else if (body.layer == _fieldBossBodyLayer) {
        if (auto* boss = BossScript::OfBody(body))
            soldier->AddTriggerFieldBoss(boss->gameObject(), boss->FieldBossNo);
    } else if (body.layer == _chestLayer) {
        soldier->AddTriggerChest(body);
    }
}

void SoldierTriggerScript::OnTriggerExit2D(Collider2D& other) {
    SoldierStatus* soldier = status();
    if (!soldier) return;
    GameObject& body = other.gameObject();
    if (body.layer == _monsterLayer) {
        soldier->RemoveTriggerMonster(body);
    } else if (body.layer == _fieldBossBodyLayer) {
        if (auto* boss = BossScript::OfBody(body)) soldier->RemoveTriggerFieldBoss(boss->FieldBossNo);
    } else if (body.layer == _chestLayer) {
        soldier->RemoveTriggerChest();
    }
}

// Looked up at the first event and kept once found. While there is no parent or no SoldierStatus
// on it, null comes back, both handlers drop the event, and the next event tries again.
SoldierStatus* SoldierTriggerScript::status() {
    if (!_status) {
        if (Transform* parent = transform().parent())
            _status = parent->gameObject().GetComponent<SoldierStatus>();
    }
    return _status;
}

} // namespace fm
