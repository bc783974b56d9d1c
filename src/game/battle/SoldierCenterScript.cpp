/*
 * Passes the rally point's contact with the build area on to the battle controller, on entry and
 * on exit, and ignores contacts with other layers. The controller is looked up on first need and
 * then kept; while none is found, a contact does nothing and the next one searches again.
 */
#include "game/battle/SoldierCenterScript.h"

#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "game/battle/BattleEvents.h"

namespace fm {

void SoldierCenterScript::Awake() {
    _buildTriggerLayer = scene().layers().NameToLayer("BuildTrigger");
}

void SoldierCenterScript::OnTriggerEnter2D(Collider2D& other) {
    if (other.gameObject().layer != _buildTriggerLayer) return;
    if (BattleEvents* controller = manager()) controller->InCenterFlag();
}

void SoldierCenterScript::OnTriggerExit2D(Collider2D& other) {
    if (other.gameObject().layer != _buildTriggerLayer) return;
    if (BattleEvents* controller = manager()) controller->DeactiveBuildFlag(true);
}

BattleEvents* SoldierCenterScript::manager() {
    if (!Manager) Manager = BattleEvents::Find(scene());
    return Manager;
}

} // namespace fm
