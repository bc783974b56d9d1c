/*
 * Writes the component's target frame rate into the scene's shared time settings.
 */
#include "game/flow/DontDestroyData.h"

#include "engine/scene/Scene.h"

namespace fm {

void DontDestroyData::Awake() {
    scene().time().targetFrameRate = kTargetFrameRate;
}

} // namespace fm
