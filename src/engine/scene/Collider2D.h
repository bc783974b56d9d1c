#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/physics/TriggerWorld.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace fm {

// A trigger area of its object, on the object's layer, moved with its world transform. Its overlaps
// are reported to the components of its own object after each physics step.
class Collider2D : public Component {
public:
    Vector2 offset() const { return _offset; }
    void SetOffset(Vector2 offset);
    TriggerWorld::AreaId areaId() const { return _area; }

    void Awake() override;
    void OnEnable() override;
    // Switched off, even if only for a moment, its overlaps end: leave now, enter again at the next step.
    void OnDisable() override;

protected:
    virtual TriggerWorld::AreaId CreateArea(TriggerWorld& world) = 0;
    virtual void PushShape(TriggerWorld& world) = 0;
    void PushShapeIfRegistered();

    Vector2 _offset;

private:
    friend class Scene;
    static constexpr int kReceiverCapacity = 4;

    // The numbers of one transform that its children's and its own world pose are made of, bit for bit: the
    // position's x and y in one word, the scale's in another, and the rotation.
    struct PoseBits {
        uint64_t position = 0;
        uint64_t scale = 0;
        uint32_t rotation = 0;
    };
    struct PoseLink {
        const Transform* transform = nullptr;
        PoseBits bits;
    };
    static constexpr size_t kPoseChain = 4;
    // True while every transform up from this one is the one noted with the same numbers: the trigger world
    // already has the pose. Never true for a chain longer than kPoseChain. Inline: it runs for every live
    // collider each step.
    bool PoseUnchanged() const {
        if (_poseDepth == 0) return false;
        const Transform* t = &transform();
        for (size_t i = 0; i < _poseDepth; ++i) {
            const PoseLink& link = _poseChain[i];
            if (t != link.transform) return false;
            // Three words rather than five numbers.
            const PoseBits& was = link.bits;
            const uint64_t changed = (PlaneBits(t->localPosition) ^ was.position) |
                                     (PlaneBits(t->localScale) ^ was.scale) |
                                     (WordBits(t->localRotation) ^ was.rotation);
            if (changed != 0) return false;
            t = t->parent();
        }
        return t == nullptr;
    }
    void NotePose();
    static PoseBits BitsOf(const Transform& t);
    // The first two numbers of the vector, x and y, as one word.
    static uint64_t PlaneBits(const Vector3& v) {
        static_assert(offsetof(Vector3, y) == sizeof(float), "a vector's x and y read as one word");
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        return bits;
    }
    // The number's bits (the browser build's standard library has no std::bit_cast).
    static uint32_t WordBits(float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        return bits;
    }

    TriggerWorld::AreaId _area = 0;
    bool _registered = false;
    int _liveIndex = -1; // where it stands in the scene's list of live colliders; -1 while it is not live
    // What the trigger world was last told by the physics step: on (and not switched off since), and the
    // layer.
    bool _onInWorld = false;
    int _layerInWorld = std::numeric_limits<int>::min(); // none told yet
    std::array<PoseLink, kPoseChain> _poseChain{};       // what the pose last told was made of
    size_t _poseDepth = 0;                               // 0 while none is noted
    // The components of the object that may take trigger notifications, as the scene last found them; a count
    // of -1 when more than fit, and every component is asked.
    std::array<Component*, kReceiverCapacity> _receivers{};
    int _receiverCount = 0;
    uint32_t _receiverLayers = 0; // the layers any of them hears, one bit each
    uint32_t _receiversFound = 0; // the scene's receiver round they were found in; 0 for never
};

class BoxCollider2D final : public Collider2D {
public:
    Vector2 size() const { return _size; }
    void SetSize(Vector2 size);

private:
    TriggerWorld::AreaId CreateArea(TriggerWorld& world) override;
    void PushShape(TriggerWorld& world) override;

    Vector2 _size{1.0f, 1.0f};
};

class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return _radius; }
    void SetRadius(float radius);

private:
    TriggerWorld::AreaId CreateArea(TriggerWorld& world) override;
    void PushShape(TriggerWorld& world) override;

    float _radius = 0.5f;
};

} // namespace fm
