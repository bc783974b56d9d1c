#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Input.h"

namespace fm {

class GameObject;
class Scene;

// The floating stick of the in-run screen. It sits on the stick area (an interface element that takes
// the pointer); a press draws base and knob under the finger and a drag turns into the unit vector
// joyVec, which the tower reads in its fixed step. The keyboard and gamepad axis of the input feeds
// the same vector while no finger is on the stick. Positions are in canvas units.
class JoyStick final : public Component, public PointerHandler {
public:
    static constexpr float kIdleAlpha = 0.1f;
    static constexpr float kDragAlpha = 0.5f;

    // The scene's single stick; made on a new object "JoyStick" when the scene has none.
    static JoyStick& Instance(Scene& scene);

    GameObject* bGStick = nullptr;    // the base (an image)
    GameObject* smallStick = nullptr; // the knob (an image)
    Vector3 joyStickFirstPosition;
    Vector3 stickFirstPosition;
    float stickRadius = 0.0f;
    Vector3 joyVec;

    void Start() override;
    void Update() override;
    // While the stick is on screen the arrow keys and the d-pad steer instead of moving the focus.
    void OnEnable() override;
    void OnDisable() override;

    void PointDown(Vector2 pointer);
    void Drag(const PointerEvent& baseEventData);
    void Drop();
    void SetJoyStickColor(float alpha);

    bool dragging() const { return _dragging; }

    void OnPointerDown(const PointerEvent& e) override { PointDown(e.position); }
    void OnDrag(const PointerEvent& e) override { Drag(e); }
    void OnPointerUp(const PointerEvent&) override { Drop(); }

private:
    void FirstActivation();
    // A canvas point in the space of the base's parent.
    Vector3 ToStickSpace(Vector2 canvasPoint) const;

    bool _activated = false;
    bool _dragging = false;
    bool _keySteering = false;
};

} // namespace fm
