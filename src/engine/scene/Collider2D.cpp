/*
 * Ties a collider to its area in the scene's trigger world and tells cheaply whether it has moved.
 * NotePose records the local values of the object and its ancestors as bits, and PoseUnchanged
 * later compares the live chain with that record. Offset, size and radius are stored at once but
 * pushed to the world only when the collider is registered; before that, CreateArea picks up the
 * stored values.
 */
#include "engine/scene/Collider2D.h"

#include <cstddef>
#include <cstring>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace fm {

namespace {

static_assert(offsetof(Vector3, y) == sizeof(float), "a vector's x and y read as one word");

// The first two numbers of the vector, x and y, as one word.
uint64_t PlaneBits(const Vector3& v) {
    // Room for two floats, so z is left out and a change of z alone does not count as a move.
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// The number's bits (the browser build's standard library has no std::bit_cast).
uint32_t WordBits(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

} // namespace

Collider2D::PoseBits Collider2D::BitsOf(const Transform& t) {
    return {PlaneBits(t.localPosition), PlaneBits(t.localScale), WordBits(t.localRotation)};
}

bool Collider2D::PoseUnchanged() const {
    // Depth 0 means no usable record, which counts as changed.
    if (_poseDepth == 0) return false;
    const Transform* t = &gameObject().transform;
    for (size_t i = 0; i < _poseDepth; ++i) {
        const PoseLink& link = _poseChain[i];
        // Catches a new parent even when its values match the old one's.
        if (t != link.transform) return false;
        // Three words rather than five numbers: this runs for every live collider each step.
        const PoseBits& was = link.bits;
        // Bits are compared, not numbers: going from 0.0 to -0.0 counts as a change, while an
        // unchanged NaN does not.
        const uint64_t changed = (PlaneBits(t->localPosition) ^ was.position) |
                                 (PlaneBits(t->localScale) ^ was.scale) |
                                 (WordBits(t->localRotation) ^ was.rotation);
        if (changed != 0) return false;
        t = t->parent();
    }
    // The chain must also end where the noted one did, or an ancestor was added on top.
    return t == nullptr;
}

void Collider2D::NotePose() {
    _poseDepth = 0;
    size_t depth = 0;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        // A chain too deep to record leaves the depth at 0, so the collider is treated as moved.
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

TriggerWorld::AreaId CircleCollider2D::CreateArea(TriggerWorld& world) {
    return world.AddCircle(gameObject().layer, _offset, _radius);
}

void CircleCollider2D::PushShape(TriggerWorld& world) {
    world.SetCircle(areaId(), _offset, _radius);
}

} // namespace fm
