#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Input.h"
#include "engine/scene/Transform.h"

namespace fm {

class GameObject;
class Scene;

// Routes pointer events to the interface: a press goes to the topmost active raycast target under the
// pointer (an image or text that accepts rays), handled by the nearest pointer handler on it or above it.
// That handler then receives the pointer's drags and its release wherever they happen, and a click when
// the release lands on the same object. While a ModalPanel is open, a press on anything beneath it is
// dropped (see BlockedByModal).
class EventSystem {
public:
    void Process(Scene& scene, const std::vector<PointerEvent>& events);
    GameObject* RaycastTarget(const Scene& scene, Vector2 canvasPoint) const;
    void Clear() { _presses.clear(); }

    // The canvas-space matrix of an interface element, and whether the point lies in its rectangle.
    static Affine2 CanvasMatrix(const Transform& t);
    static bool Contains(const GameObject& object, Vector2 canvasPoint);
    // Whether the topmost open modal panel keeps the widget from taking input: the widget is drawn beneath
    // that panel (canvases in drawing order, then hierarchy order) and is not inside it. False while no
    // modal panel is open.
    static bool BlockedByModal(const Scene& scene, const GameObject& widget);

private:
    struct Press {
        int pointerId;
        GameObject* object; // the object whose handler took the press
    };

    static GameObject* HandlerObject(GameObject* hit);

    std::vector<Press> _presses;
};

} // namespace fm
