#include "game/battle/BattleEvents.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace fm {

BattleEvents* BattleEvents::Find(const Scene& scene) {
    GameObject* controller = scene.Find("Managers");
    return controller ? controller->GetComponent<BattleEvents>() : nullptr;
}

} // namespace fm
