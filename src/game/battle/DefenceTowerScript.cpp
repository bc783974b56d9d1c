/*
 * Looks the repairer layer up once on waking, then hands this slot's number to the SoldierStatus
 * of each matching body that enters; MoveStop takes it from there.
 */
#include "game/battle/DefenceTowerScript.h"

#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "game/battle/SoldierStatus.h"

namespace fm {

void DefenceTowerScript::Awake() {
    _repairMoveLayer = scene().layers().NameToLayer("RepairMove");
}

void DefenceTowerScript::OnTriggerEnter2D(Collider2D& other) {
    GameObject& body = other.gameObject();
    if (body.layer != _repairMoveLayer) return;
    if (auto* repairer = body.GetComponent<SoldierStatus>()) repairer->MoveStop(towerNum);
}

} // namespace fm
