#pragma once

#include <cstdint>
#include <initializer_list>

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
    Transform& transform() const { return *_transform; }
    Scene& scene() const { return *_scene; }

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool updatesHeld() const { return _updateHeld; }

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

protected:
    // Narrows the trigger hooks to areas whose objects stand on these layers (when the notification is
    // delivered): the others are not reported to this component at all. For a component whose hooks pass
    // over every other layer anyway; unknown layers (-1) are left out. Every layer until it is called.
    void HearTriggersFrom(std::initializer_list<int> layers);
    // Takes the component out of the per-frame hook, or back in where it stood, while everything else goes on
    // as before: for one that has nothing to do each frame for a while.
    void HoldUpdates(bool held);

private:
    friend class GameObject;
    friend class Scene;

    static constexpr uint32_t kEveryLayer = ~uint32_t{0};
    static bool Hears(uint32_t layers, int layer) {
        // Every layer's bit is set in kEveryLayer, so only an unknown layer needs the second test.
        return static_cast<uint32_t>(layer) < 32 ? ((layers >> layer) & 1u) != 0 : layers == kEveryLayer;
    }

    enum : uint8_t {
        kFixedUpdateHook = 1,
        kUpdateHook = 2,
        kLateUpdateHook = 4,
        kTriggerEnterHook = 8,
        kTriggerExitHook = 16,
    };

    GameObject* _object = nullptr;
    // The object's transform and scene, kept at hand: nearly every hook asks for them.
    Transform* _transform = nullptr;
    Scene* _scene = nullptr;
    const void* _madeAs = nullptr;         // the tag of the class it was made as, given by AddComponent
    uint32_t _order = 0;                   // when it was attached, among all the scene's components
    uint32_t _triggerLayers = kEveryLayer; // one bit for each layer its trigger hooks hear
    uint32_t _routineCount = 0;            // its entries in the scene's list of timed routines, ended or not
    uint8_t _unusedHooks = 0;              // the hooks this component left as they are
    uint8_t _listedHooks = 0;              // the hooks whose scene lists hold it now
    uint8_t _liveHooks = 0;                // of those, the ones it is called for
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _onEnableCalled = false; // OnEnable ran and OnDisable has not yet
    bool _updateHeld = false;     // left out of the per-frame hook by HoldUpdates
};

} // namespace fm
