/*
 * Keeps a collider's area in the trigger world in step with its component. Enabling and disabling
 * go through the scene, while a new offset, size or radius is pushed at once if the area is
 * registered and otherwise waits in the fields for CreateArea.
 */
#include "engine/scene/Collider2D.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace fm {

Collider2D::PoseBits Collider2D::BitsOf(const Transform& t) {
    return {PlaneBits(t.localPosition), PlaneBits(t.localScale), WordBits(t.localRotation)};
}

void Collider2D::NotePose() {
    _poseDepth = 0;
    size_t depth = 0;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        // A fifth transform leaves here with the depth still 0, so PoseUnchanged answers false
        // rather than trusting a partial chain.
        if (depth == kPoseChain) return;
        _poseChain[depth++] = {t, BitsOf(*t)};
    }
    _poseDepth = depth;
}

void Collider2D::Awake() {
    scene().RegisterCollider(*this);
}

void Collider2D::OnEnable() {
    scene().ColliderLive(*this, true);
}

void Collider2D::OnDisable() {
    scene().ColliderLive(*this, false);
    if (_registered) scene().triggers().SetEnabled(_area, false);
    // Switching off and on between two steps must still show as a change.
    _onInWorld = false;
}

void Collider2D::SetOffset(Vector2 offset) {
    _offset = offset;
    PushShapeIfRegistered();
}

void Collider2D::PushShapeIfRegistered() {
    if (_registered) PushShape(scene().triggers());
}

void BoxCollider2D::SetSize(Vector2 size) {
    _size = size;
    PushShapeIfRegistered();
}

TriggerWorld::AreaId BoxCollider2D::CreateArea(TriggerWorld& world) {
    return world.AddBox(gameObject().layer, _offset, _size);
}

void BoxCollider2D::PushShape(TriggerWorld& world) {
    world.SetBox(areaId(), _offset, _size);
}

void CircleCollider2D::SetRadius(float radius) {
    _radius = radius;
    PushShapeIfRegistered();
}

// The layer is passed at creation; PushShape resends only offset and radius.
TriggerWorld::AreaId CircleCollider2D::CreateArea(TriggerWorld& world) {
    return world.AddCircle(gameObject().layer, _offset, _radius);
}

void CircleCollider2D::PushShape(TriggerWorld& world) {
    world.SetCircle(areaId(), _offset, _radius);
}

} // namespace fm
