/*
 * Finds the cloud listener component on an object, passing null through.
 */
#include "game/persistence/CloudEvents.h"

#include "engine/scene/GameObject.h"

namespace fm {

CloudEvents* CloudEvents::Of(GameObject* managers) {
    return managers ? managers->GetComponent<CloudEvents>() : nullptr;
}

} // namespace fm
