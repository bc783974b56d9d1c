#include "game/services/SignInEvents.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace fm {

SignInEvents* SignInEvents::Find(const Scene& scene) {
    GameObject* controller = scene.Find("Managers");
    return controller ? controller->GetComponent<SignInEvents>() : nullptr;
}

} // namespace fm
