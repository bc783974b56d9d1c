/*
 * Turns a layer's collisions into an allow list built from the target names.
 */
#include "content/LayerPairs.h"

#include "engine/scene/Scene.h"

namespace fm {

void MeetOnly(Scene& scene, const char* layerName, std::span<const char* const> targets) {
    int layer = scene.layers().Define(layerName);
    // Clearing comes first; after the target loop it would erase the allowed pairs.
    for (int other = 0; other < LayerTable::kMaxLayers; ++other)
        scene.triggers().SetLayerCollision(layer, other, false);
    for (const char* target : targets)
        scene.triggers().SetLayerCollision(layer, scene.layers().Define(target), true);
}

} // namespace fm
