#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/PoolPlaces.h"
#include "engine/scene/Component.h"

namespace fm {

class GameObject;
class Transform;

// Arrows at the edge of the visible field, one toward each monster of the wave that the player cannot see:
// beyond the camera's view, or behind the counters at the top and the controls at the bottom. The arrows are
// a pool made with the screen; the behaviour only moves, turns and shows them.
class EdgeMarkers final : public Component {
public:
    // Where one arrow goes: on the inner rectangle, on the line from its centre to the target, turned to
    // point at the target (degrees, counter-clockwise, 0 pointing up). Not shown for a target inside.
    struct Placement {
        bool shown = false;
        Vector2 position;
        float rotation = 0.0f;
    };
    static Placement Place(Vector2 target, Vector2 visibleMin, Vector2 visibleMax, float inset);

    const std::vector<GameObject*>* monsters = nullptr; // the monster pool; its active entries are the wave
    const PoolPlaces* taken = nullptr; // the pool's places that may hold one; only those are looked at
    Transform* view = nullptr;         // the camera
    float canvasUnitsPerWorldUnit = 60.0f;
    Vector2 visibleMin, visibleMax; // the field's part of the canvas, between the top bar and the controls
    float inset = 30.0f;            // an arrow's centre from the edge of that part
    std::vector<GameObject*> arrows;

    void LateUpdate() override;
    void OnDisable() override;
};

} // namespace fm
