#include "engine/scene/Collider2D.h"

#include <bit>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace fm {

namespace {

std::array<uint32_t, 5> PoseBits(const Transform& t) {
    return {std::bit_cast<uint32_t>(t.localPosition.x), std::bit_cast<uint32_t>(t.localPosition.y),
            std::bit_cast<uint32_t>(t.localRotation), std::bit_cast<uint32_t>(t.localScale.x),
            std::bit_cast<uint32_t>(t.localScale.y)};
}

} // namespace

bool Collider2D::PoseUnchanged() const {
    if (_poseDepth == 0) return false;
    const Transform* t = &gameObject().transform;
    for (size_t i = 0; i < _poseDepth; ++i) {
        const PoseLink& link = _poseChain[i];
        if (t != link.transform) return false;
        // One expression rather than a loop over the numbers: this runs for every live collider each step.
        const std::array<uint32_t, 5>& was = link.bits;
        const uint32_t changed = (std::bit_cast<uint32_t>(t->localPosition.x) ^ was[0]) |
                                 (std::bit_cast<uint32_t>(t->localPosition.y) ^ was[1]) |
                                 (std::bit_cast<uint32_t>(t->localRotation) ^ was[2]) |
                                 (std::bit_cast<uint32_t>(t->localScale.x) ^ was[3]) |
                                 (std::bit_cast<uint32_t>(t->localScale.y) ^ was[4]);
        if (changed != 0) return false;
        t = t->parent();
    }
    return t == nullptr;
}

void Collider2D::NotePose() {
    _poseDepth = 0;
    size_t depth = 0;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (depth == kPoseChain) return;
        _poseChain[depth++] = {t, PoseBits(*t)};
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
