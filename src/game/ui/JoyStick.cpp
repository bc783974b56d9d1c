/*
 * Turns either a finger's drag or the key axis into joyVec and moves the base and knob to match.
 * PointDown, Drag and Drop follow the finger, while Update handles the keys and stands back as
 * long as _dragging is set. Both ways end in Drop, which clears the vector and returns the
 * pictures to the rest position that FirstActivation recorded.
 */
#include "game/ui/JoyStick.h"

#include <algorithm>

#include "engine/scene/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

namespace fm {

namespace {

void SetAlpha(GameObject* object, float alpha) {
    if (!object) return;
    if (auto* image = object->GetComponent<Image>()) image->color.a = alpha;
}

} // namespace

// The stick of the in-run screen is hidden on the main screen; it is still the scene's stick.
JoyStick& JoyStick::Instance(Scene& scene) {
    if (auto* stick = scene.FindObjectOfType<JoyStick>()) return *stick;
    for (GameObject* root : scene.roots()) {
        if (auto* stick = root->GetComponentInChildren<JoyStick>(true)) return *stick;
    }
    JoyStick* made = nullptr;
    // A stick made here has no base or knob: presses are ignored, but the keys still set joyVec.
    scene.Build([&] { made = &scene.CreateObject("JoyStick").AddComponent<JoyStick>(); });
    return *made;
}

void JoyStick::Start() {
    FirstActivation();
}

// Records the rest position and radius once, before anything moves the base. Input can come before
// Start, so the other ways in call it too; without a base it waits for a later call.
void JoyStick::FirstActivation() {
    if (_activated || !bGStick) return;
    _activated = true;
    if (auto* rect = bGStick->GetComponent<RectTransform>()) stickRadius = 0.5f * rect->size.y;
    joyStickFirstPosition = bGStick->transform.localPosition;
    SetJoyStickColor(kIdleAlpha);
}

Vector3 JoyStick::ToStickSpace(Vector2 canvasPoint) const {
    Transform* parent = bGStick ? bGStick->transform.parent() : nullptr;
    if (!parent) return canvasPoint;
    return EventSystem::CanvasMatrix(*parent).Inverse().Apply(canvasPoint);
}

void JoyStick::SetJoyStickColor(float alpha) {
    SetAlpha(bGStick, alpha);
    SetAlpha(smallStick, alpha);
}

void JoyStick::PointDown(Vector2 pointer) {
    FirstActivation();
    if (!bGStick || !smallStick) return;
    _dragging = true;
    _keySteering = false;
    Vector3 p = ToStickSpace(pointer);
    bGStick->transform.localPosition = p;
    smallStick->transform.localPosition = p;
    stickFirstPosition = p;
    SetJoyStickColor(kDragAlpha);
}

void JoyStick::Drag(const PointerEvent& baseEventData) {
    if (!_dragging) return;
    Vector3 p = ToStickSpace(baseEventData.position);
    p.z = 0.0f;
    Vector3 from{stickFirstPosition.x, stickFirstPosition.y, 0.0f};
    joyVec = (p - from).normalized();
    float d = Vector3::Distance(from, p);
    // With radius 50, a finger 120 away leaves the knob at 50, and one 20 away has it right
    // underneath. The distance does not change joyVec, which carries direction only.
    smallStick->transform.localPosition = stickFirstPosition + joyVec * std::min(d, stickRadius);
}

void JoyStick::Drop() {
    FirstActivation();
    _dragging = false;
    _keySteering = false;
    joyVec = {};
    if (bGStick) bGStick->transform.localPosition = joyStickFirstPosition;
    if (smallStick) smallStick->transform.localPosition = joyStickFirstPosition;
    SetJoyStickColor(kIdleAlpha);
}

void JoyStick::OnEnable() {
    scene().eventSystem().directionsSteer = true;
}

void JoyStick::OnDisable() {
    scene().eventSystem().directionsSteer = false;
}

// Keyboard and gamepad steer through the same vector while no finger is on the stick; the knob leans
// the same way at the rest position so the player sees where the squad goes.
void JoyStick::Update() {
    if (_dragging) return;
    Vector2 axis = scene().input().keyAxis();
    if (axis.sqrMagnitude() > 0.0f) {
        FirstActivation();
        _keySteering = true;
        joyVec = Vector3(axis).normalized();
        if (smallStick) smallStick->transform.localPosition = joyStickFirstPosition + joyVec * stickRadius;
        SetJoyStickColor(kDragAlpha);
    } else if (_keySteering) {
        // Runs once when the keys are let go, since Drop clears _keySteering; idle frames then
        // leave the stick alone.
        Drop();
    }
}

} // namespace fm
