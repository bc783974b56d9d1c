#pragma once

#include <cstdint>

#include "engine/scene/Routine.h"

namespace fm {

class Collider2D;
class GameObject;
class Scene;
class Transform;

using RoutineId = uint64_t;

// A behaviour attached to a scene object. The scene calls its hooks in the frame order; a disabled
// component, or any component of an inactive object, gets none of them.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *_object; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // The default per-step hooks do nothing but note that, so the scene stops calling them.
    virtual void FixedUpdate() { _unusedHooks |= kFixedUpdateHook; }
    virtual void Update() { _unusedHooks |= kUpdateHook; }
    virtual void LateUpdate() { _unusedHooks |= kLateUpdateHook; }
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) { _unusedHooks |= kTriggerEnterHook; }
    virtual void OnTriggerExit2D(Collider2D& /*other*/) { _unusedHooks |= kTriggerExitHook; }

private:
    friend class GameObject;
    friend class Scene;

    enum : uint8_t {
        kFixedUpdateHook = 1,
        kUpdateHook = 2,
        kLateUpdateHook = 4,
        kTriggerEnterHook = 8,
        kTriggerExitHook = 16,
    };

    GameObject* _object = nullptr;
    const void* _madeAs = nullptr; // the tag of the class it was made as, given by AddComponent
    uint32_t _order = 0;           // when it was attached, among all the scene's components
    uint8_t _unusedHooks = 0;      // the hooks this component left as they are
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _onEnableCalled = false; // OnEnable ran and OnDisable has not yet
};

} // namespace fm
