#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace fm {

// The component of type T on the scene object "Managers", the game controller, which implements the
// small interfaces the lower rooms own; null while there is none.
template <class T> T* OnController(const Scene& scene) {
    GameObject* controller = scene.Find("Managers");
    return controller ? controller->GetComponent<T>() : nullptr;
}

} // namespace fm
