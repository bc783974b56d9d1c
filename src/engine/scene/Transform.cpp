/*
 * Works out where scene objects stand: each transform stores its pose relative to its parent, and
 * world values are computed on every call by walking up the parents. Nothing is cached, so a
 * changed local field shows in the next query. The setters go the other way, turning a world value
 * into a local one through the parent. Depth stays out of the 2D matrices and is a plain sum of
 * local z.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace fm {

Affine2 Affine2::ComposeTurned(Vector2 position, float rotationDegrees, Vector2 scale) {
    float r = rotationDegrees * math::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

// A parent that is this transform or lies below it is refused silently, since a loop would make
// the walks up the parents endless. localScale is left alone, so the world scale may change even
// when the position stays.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent || parent == this || (parent && parent->IsChildOf(*this))) return;
    // Read before relinking, because both walk the old parents; the setters below then solve
    // against the new one.
    const Vector3 worldPos = worldPositionStays ? position() : Vector3{};
    const float worldRot = worldPositionStays ? rotation() : 0.0f;
    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    _owner->HierarchyChanged();
}

// The index counts places once this one is taken out: in A, B, C, moving A to 1 gives B, A, C.
void Transform::SetSiblingIndex(size_t index) {
    if (!_parent) return;
    std::vector<Transform*>& siblings = _parent->_children;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

size_t Transform::GetSiblingIndex() const {
    if (!_parent) return 0;
    const std::vector<Transform*>& siblings = _parent->_children;
    return static_cast<size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// Takes the first match for each part and never backtracks: with two children named A, "A/B" looks
// for B only under the first.
Transform* Transform::Find(std::string_view nameOrPath) const {
    const Transform* at = this;
    while (at && !nameOrPath.empty()) {
        size_t slash = nameOrPath.find('/');
        std::string_view name = nameOrPath.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : at->_children) {
            if (child->gameObject().name == name) {
                next = child;
                break;
            }
        }
        at = next;
        nameOrPath = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    }
    // Still at the start only when the path was empty, which counts as not found.
    return const_cast<Transform*>(at == this ? nullptr : at);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent) {
        if (t == &ancestor) return true;
    }
    return false;
}

Affine2 Transform::worldMatrix() const {
    Affine2 m = localMatrix();
    for (const Transform* t = _parent; t; t = t->_parent)
        m = t->localMatrix() * m;
    return m;
}

Affine2 Transform::visualMatrix() const {
    Affine2 m;
    for (const Transform* t = this; t; t = t->_parent) {
        const AnimationPose& p = t->animationPose;
        // The pose's offset is added to the local position, so it runs along the parent's axes,
        // not turned by this object's own rotation.
        Affine2 local = Affine2::Compose(t->localPosition.xy() + p.offset, t->localRotation + p.rotation,
                                         {t->localScale.x * p.scale.x, t->localScale.y * p.scale.y});
        m = local * m;
    }
    return m;
}

float Transform::visualAlpha() const {
    float alpha = 1.0f;
    for (const Transform* t = this; t; t = t->_parent)
        alpha *= t->animationPose.alpha;
    return alpha;
}

// The origin carried up through the parents: the world matrix's translation, without the rest of the matrix.
// Adding zero gives the same numbers as applying the whole matrix to (0, 0) would.
Vector3 Transform::position() const {
    Vector2 p = localPosition.xy();
    for (const Transform* t = _parent; t; t = t->_parent)
        p = t->localMatrix().Apply(p);
    return {p.x + 0.0f, p.y + 0.0f, worldZ()};
}

float Transform::worldZ() const {
    float z = 0;
    for (const Transform* t = this; t; t = t->_parent)
        z += t->localPosition.z;
    return z;
}

void Transform::SetPosition(Vector3 world) {
    if (!_parent) {
        localPosition = world;
        return;
    }
    localPosition = _parent->InverseTransformPoint(world);
}

Transform::Pose2D Transform::worldPose() const {
    Vector2 p = localPosition.xy();
    // Adding to zero turns -0 into 0, as rotation() does by starting its sum at 0.
    float r = 0.0f + localRotation;
    Vector2 s{localScale.x, localScale.y};
    for (const Transform* t = _parent; t; t = t->_parent) {
        p = t->localMatrix().Apply(p);
        r += t->localRotation;
        s.x *= t->localScale.x;
        s.y *= t->localScale.y;
    }
    return {{p.x + 0.0f, p.y + 0.0f}, r, s};
}

float Transform::rotation() const {
    float r = 0;
    for (const Transform* t = this; t; t = t->_parent)
        r += t->localRotation;
    return r;
}

// The result is not wrapped: a world turn of 10 under a parent at 350 stores -340.
void Transform::SetRotation(float worldDegrees) {
    localRotation = worldDegrees - (_parent ? _parent->rotation() : 0.0f);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale;
    for (const Transform* t = _parent; t; t = t->_parent) {
        s.x *= t->localScale.x;
        s.y *= t->localScale.y;
        s.z *= t->localScale.z;
    }
    return s;
}

Vector3 Transform::up() const {
    float r = rotation() * math::Deg2Rad;
    return {-std::sin(r), std::cos(r), 0};
}

Vector3 Transform::right() const {
    float r = rotation() * math::Deg2Rad;
    return {std::cos(r), std::sin(r), 0};
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector2 p = worldMatrix().Apply(local.xy());
    return {p.x, p.y, worldZ() + local.z};
}

// Where the scale along the chain collapses to zero, Inverse() gives the identity, so x and y come
// back unchanged.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector2 p = worldMatrix().Inverse().Apply(world.xy());
    return {p.x, p.y, world.z - worldZ()};
}

} // namespace fm
