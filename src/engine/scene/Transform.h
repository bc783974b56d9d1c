#pragma once

#include <cmath>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace fm {

class GameObject;

// A 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
// The products, the inverse and the unturned compose are written here: every walk up the parents makes them.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 Inverse() const {
        float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return {};
        // Most maps neither scale nor turn: a division by exactly one gives the number itself, bit for bit,
        // so the four divisions are left out.
        if (det == 1.0f) return {d, -b, -c, a, -(d * tx + -c * ty), -(-b * tx + a * ty)};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    static Affine2 Compose(Vector2 position, float rotationDegrees, Vector2 scale) {
        if (rotationDegrees != 0.0f) return ComposeTurned(position, rotationDegrees, scale);
        // Most objects are not turned: they need no trigonometry, and get the numbers cos 0 and sin ±0 give.
        const float sn = rotationDegrees;
        return {scale.x, sn * scale.x, -sn * scale.y, scale.y, position.x, position.y};
    }
    // Compose for a turn other than zero.
    static Affine2 ComposeTurned(Vector2 position, float rotationDegrees, Vector2 scale);
};

// Visual-only offsets written by animations; game logic and triggers never see them.
struct AnimationPose {
    Vector2 offset;
    float rotation = 0.0f;
    Vector2 scale{1.0f, 1.0f};
    float alpha = 1.0f;

    bool operator==(const AnimationPose&) const = default;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 localPosition;
    float localRotation = 0.0f; // degrees about the view axis
    Vector3 localScale{1.0f, 1.0f, 1.0f};
    AnimationPose animationPose;

    GameObject& gameObject() const { return *_owner; }
    Transform* parent() const { return _parent; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return _children; }
    size_t childCount() const { return _children.size(); }
    // Makes room for that many more children than it has, so that taking them in allocates nothing.
    void ReserveChildren(size_t more) { _children.reserve(_children.size() + more); }
    Transform* GetChild(size_t index) const { return index < _children.size() ? _children[index] : nullptr; }
    // Moves this object to that place among its parent's children (clamped to the last): siblings draw in
    // order, so a later one draws over an earlier one and takes the presses first.
    void SetSiblingIndex(size_t index);
    size_t GetSiblingIndex() const;
    // A direct child by name, inactive ones too; "A/B/C" walks down the children.
    Transform* Find(std::string_view nameOrPath) const;
    bool IsChildOf(const Transform& ancestor) const;

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    Vector3 lossyScale() const;
    // position(), rotation() and lossyScale() in the plane, in one walk up the parents.
    struct Pose2D {
        Vector2 position;
        float rotation;
        Vector2 scale;
    };
    Pose2D worldPose() const;
    Vector3 up() const;
    Vector3 right() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Affine2 localMatrix() const {
        return Affine2::Compose(localPosition.xy(), localRotation, {localScale.x, localScale.y});
    }
    Affine2 worldMatrix() const;
    // The world matrix with every animation pose along the chain applied: what the player sees.
    Affine2 visualMatrix() const;
    float visualAlpha() const;

private:
    // The depth through the parents: the sum of the local depths.
    float worldZ() const;

    GameObject* _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
};

} // namespace fm
