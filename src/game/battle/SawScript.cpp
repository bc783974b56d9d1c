/*
 * Adds a constant angle to its object's rotation on each Update.
 */
#include "game/battle/SawScript.h"

#include "engine/scene/Transform.h"

namespace fm {

void SawScript::Update() {
    transform().localRotation += kDegreesPerFrame;
}

} // namespace fm
