/*
 * Passes a component's requests on to its scene, so apart from isActiveAndEnabled these calls need
 * the scene pointer that GameObject::Attach sets.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace fm {

void Component::HearTriggersFrom(std::initializer_list<int> layers) {
    // Starts from nothing, so a second call replaces the first: layers 3 and 5 give 0x28, and an
    // empty list hears no layer.
    _triggerLayers = 0;
    for (int layer : layers) {
        if (layer >= 0 && layer < 32) _triggerLayers |= uint32_t{1} << layer;
    }
    // Colliders stamp their receiver lists with this round; moving it on marks those lists as out
    // of date.
    ++scene()._receiverRound;
}

void Component::HoldUpdates(bool held) {
    scene().HoldUpdate(*this, held);
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    scene().ComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return _enabled && _object->activeInHierarchy();
}

RoutineId Component::StartCoroutine(Routine routine) {
    return scene().StartRoutine(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) {
    scene().StopRoutine(id);
}

void Component::StopAllCoroutines() {
    scene().StopRoutinesOf(*this);
}

} // namespace fm
