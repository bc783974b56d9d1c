#include "game/ui/RunStatus.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace fm {

RunStatus* RunStatus::Find(const Scene& scene) {
    GameObject* controller = scene.Find("Managers");
    return controller ? controller->GetComponent<RunStatus>() : nullptr;
}

} // namespace fm
