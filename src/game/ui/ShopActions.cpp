#include "game/ui/ShopActions.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace fm {

ShopActions* ShopActions::Find(const Scene& scene) {
    GameObject* controller = scene.Find("Managers");
    return controller ? controller->GetComponent<ShopActions>() : nullptr;
}

} // namespace fm
