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
//
// It also moves the keyboard and gamepad focus over the controls that take it (SubmitHandler) on the
// screen canvases: the arrow keys (the pad's d-pad) go to the nearest such control in that direction,
// Tab and Shift+Tab (the pad's shoulders) step through them in reading order, Return (the pad's A)
// presses the focused one. While the arrows steer (see directionsSteer) only Tab moves the focus, unless a
// modal panel is open. The focus shows once a key has moved it and hides again at the next pointer press.
class EventSystem {
public:
    void Process(Scene& scene, const std::vector<PointerEvent>& events);
    void Navigate(Scene& scene, const Input& input);
    GameObject* RaycastTarget(const Scene& scene, Vector2 canvasPoint) const;
    void Clear() {
        _presses.clear();
        _focused = nullptr;
        _covered = nullptr;
        _submitted = nullptr;
    }

    // The focused control, or null; focusShown() says whether the player is steering the focus by keys.
    GameObject* focused() const { return _focused; }
    bool focusShown() const { return _focusShown && _focused; }
    void SetFocus(GameObject* control);
    // Set while the arrow keys and the d-pad steer something else (the in-run stick).
    bool directionsSteer = false;
    // The controls that can take the focus now: active, willing and not beneath an open modal panel.
    static std::vector<GameObject*> FocusCandidates(const Scene& scene);
    // Of the candidates, the nearest in that direction (a unit vector, y up) from the control; null if none.
    static GameObject* NearestInDirection(const std::vector<GameObject*>& candidates, const GameObject& from,
                                          Vector2 direction);
    // The centre of an interface element in canvas units.
    static Vector2 CanvasCentre(const GameObject& object);

    // The canvas-space matrix of an interface element, and whether the point lies in its rectangle.
    static Affine2 CanvasMatrix(const Transform& t);
    static bool Contains(const GameObject& object, Vector2 canvasPoint);
    // Whether the topmost open modal panel keeps the widget from taking input: the widget is drawn beneath
    // that panel (canvases in drawing order, then hierarchy order) and is not inside it. False while no
    // modal panel is open.
    static bool BlockedByModal(const Scene& scene, const GameObject& widget);
    // The topmost open modal panel, or null.
    static GameObject* TopModalPanel(const Scene& scene);

private:
    friend class ModalPanel;

    struct Press {
        int pointerId;
        GameObject* object; // the object whose handler took the press
    };

    // A canvas in the order the interface is drawn: world canvases under screen canvases, then by sorting
    // order, then by hierarchy order.
    struct CanvasInOrder {
        bool screen;
        int sortingOrder;
        int index;
        const GameObject* object;
    };
    struct DrawWalk;

    static GameObject* HandlerObject(GameObject* hit);
    static void CollectCanvases(const GameObject& object, int& index, std::vector<CanvasInOrder>& out);
    // The canvases in drawing order, walked for the widget (null: none), in the scene's own scratch list.
    static DrawWalk WalkCanvases(const Scene& scene, const GameObject* widget);
    // True when no modal panel can be open: none is counted, and no build is running (a panel built in it is
    // counted only as the build ends).
    static bool NoModalOpen(const Scene& scene);

    void MoveFocus(const std::vector<GameObject*>& candidates, GameObject* to);

    std::vector<Press> _presses;
    GameObject* _focused = nullptr;
    GameObject* _covered = nullptr;   // the control an opening panel took the focus from
    GameObject* _submitted = nullptr; // pressed by Return, until the key is let go
    Vector2 _lastFocusAt;             // where the focus was, to pick up from when its control goes away
    bool _focusShown = false;
    mutable std::vector<CanvasInOrder> _canvases; // scratch for WalkCanvases
    int _openModals = 0; // the modal panels whose objects are active and whose marks are enabled
};

} // namespace fm
