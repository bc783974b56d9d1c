#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/physics/TriggerWorld.h"
#include "engine/scene/AnimationLibrary.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Input.h"
#include "engine/scene/LayerTable.h"
#include "engine/scene/Services.h"
#include "engine/scene/Time.h"

namespace fm {

class Camera;
class Collider2D;

// Owns every scene object and runs the frame:
// start hooks → game-service results → input events → fixed steps (each: fixed hooks, physics step, trigger
// notifications) → per-frame hooks → timed routines → late per-frame hooks. Rendering reads the scene
// afterwards.
class Scene {
public:
    using Builder = std::function<GameObject&(Scene&)>;

    explicit Scene(Services services);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // Objects created while a build runs get their awake and on-enable hooks when the whole build is done,
    // so a component can find its siblings and children there.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    void Build(const std::function<void()>& build);
    bool building() const { return _buildDepth > 0; }

    // A template is built once, inactive, under the templates root; a copy is a fresh call of its builder.
    GameObject& RegisterTemplate(const Builder& builder);
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
    Transform& templatesRoot() { return _templatesRoot->transform; }

    // The scene content: built by LoadScene now, and again (deferred to the end of the frame) when asked
    // during a frame. Objects marked DontDestroyOnLoad survive the reload.
    void SetContent(std::function<void(Scene&)> content) { _content = std::move(content); }
    void LoadScene();
    void DontDestroyOnLoad(GameObject& root);

    // The first active object of that name, in creation order; "A/B/C" walks from a root down the children.
    GameObject* Find(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    // The objects without a parent, in creation order. A view over the scene's own list, so walking it
    // allocates nothing; it holds until an object is created or destroyed.
    class RootIterator {
    public:
        using Base = std::vector<std::unique_ptr<GameObject>>::const_iterator;
        using value_type = GameObject*;
        using difference_type = std::ptrdiff_t;

        RootIterator() = default;
        RootIterator(Base at, Base end) : _at(at), _end(end) { SkipChildren(); }
        GameObject* operator*() const { return _at->get(); }
        RootIterator& operator++() {
            ++_at;
            SkipChildren();
            return *this;
        }
        RootIterator operator++(int) {
            RootIterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const RootIterator& other) const { return _at == other._at; }

    private:
        void SkipChildren() {
            while (_at != _end && (*_at)->transform.parent())
                ++_at;
        }
        Base _at{};
        Base _end{};
    };
    struct Roots {
        RootIterator first, last;
        RootIterator begin() const { return first; }
        RootIterator end() const { return last; }
    };
    Roots roots() const { return {{_objects.begin(), _objects.end()}, {_objects.end(), _objects.end()}}; }
    template <class T> T* FindObjectOfType() const {
        for (Component* c : _components) {
            if (auto* t = dynamic_cast<T*>(c); t && t->gameObject().activeInHierarchy()) return t;
        }
        return nullptr;
    }

    void Tick(float frameSeconds);
    // Runs the start hooks still waiting, as the next frame does before it takes any input: for input
    // that arrives between frames (a scripted click), so it never finds a scene that has not loaded.
    void RunPendingStarts();

    Time& time() { return _time; }
    const Time& time() const { return _time; }
    TriggerWorld& triggers() { return _triggers; }
    LayerTable& layers() { return _layers; }
    Input& input() { return _input; }
    EventSystem& eventSystem() { return _eventSystem; }
    const EventSystem& eventSystem() const { return _eventSystem; }
    AnimationLibrary& animations() { return _animations; }
    Camera* mainCamera() const; // the camera on the object tagged "MainCamera"
    // A scene that nobody will draw (the headless bot) culls its animations, as an engine does for what no
    // camera shows: animators keep their state's time and sprite swaps but leave the visual-only pose as it
    // stands. There is no way back, so no pose is ever left stale on screen.
    void NeverDrawn() { _drawn = false; }
    bool drawn() const { return _drawn; }

    DebugLog& log() const { return _services.log; }
    Random& random() const { return _services.random; }
    Clock& clock() const { return _services.clock; }
    PreferenceStore& prefs() const { return _services.prefs; }
    AudioBackend& audio() const { return _services.audio; }
    UrlOpener& urls() const { return _services.urls; }
    GameServices* games() const { return _services.games; }

private:
    // The hooks below are the scene's side of objects and components; game code reaches them only
    // through GameObject and Component.
    friend class Collider2D;
    friend class Component;
    friend class GameObject;

    void RegisterCollider(Collider2D& collider);
    // Live: active and enabled, so that the physics step poses it.
    void ColliderLive(Collider2D& collider, bool live);
    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(const Component& owner);
    void ActivationChanged(const std::vector<GameObject*>& flipped);
    // Scratch lists for activation changes, one per nesting level, so toggling objects never allocates.
    std::vector<GameObject*>& AcquireScratch();
    void ReleaseScratch();
    void ComponentAttached(Component& component);
    void ComponentEnabledChanged(Component& component);

    struct RoutineEntry {
        Component* owner;
        Routine::Handle handle;
        RoutineId id;
        bool dead;
    };

    void RunHooksOf(const std::vector<GameObject*>& objects);
    void RunHooksOf(GameObject& object);
    void Enable(Component& component);
    void Disable(Component& component);
    void RunStarts();
    void JoinHooks(Component& c);
    void LeaveHooks(Component& c);
    void HoldUpdate(Component& c, bool held);
    void JoinList(std::vector<Component*>& list, Component& c, uint8_t hook);
    static bool StepsBefore(const Component* a, const Component* b) { return a->_order < b->_order; }
    // The hook is a template argument, so that each list calls its hook straight through the class's table.
    template <void (Component::*Run)()> void RunHook(std::vector<Component*>& list, uint8_t hook);
    void FixedStep();
    void PhysicsStep();
    void DeliverTriggerEvents();
    void FindReceivers(Collider2D& collider);
    void ResumeRoutines();
    void SweepRoutines();
    void ReloadNow();

    Services _services;
    Time _time;
    TriggerWorld _triggers;
    LayerTable _layers;
    Input _input;
    EventSystem _eventSystem;
    AnimationLibrary _animations;

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _components; // in the order they were attached
    // The started ones that are active and enabled, for each per-step hook, in attach order, less the
    // components found to keep its default; one that left stays until the hook's next round passes it.
    std::vector<Component*> _fixedUpdaters, _updaters, _lateUpdaters;
    // The list whose hook runs now, where its round goes on and the attach order of the last one it ran.
    std::vector<Component*>* _hookRunning = nullptr;
    size_t _hookNext = 0;
    int64_t _hookReached = -1; // none yet
    uint32_t _nextOrder = 0;
    // Moves on whenever the components that take trigger notifications may have changed.
    uint32_t _receiverRound = 1;
    std::vector<Component*> _pendingStart;
    std::vector<Collider2D*> _colliderByArea;
    std::vector<Collider2D*> _colliders;
    std::vector<Collider2D*> _liveColliders; // in no particular order
    std::unordered_map<const GameObject*, Builder> _templates;
    GameObject* _templatesRoot = nullptr;

    std::deque<std::vector<GameObject*>> _scratch; // a deque keeps outer levels in place as it grows
    size_t _scratchDepth = 0;
    std::vector<Component*> _startingNow;

    std::vector<RoutineEntry> _routines;
    RoutineId _nextRoutineId = 1;
    bool _resumingRoutines = false;

    int _buildDepth = 0;
    std::vector<GameObject*> _builtObjects;
    std::function<void(Scene&)> _content;
    bool _inTick = false;
    bool _drawn = true;
    bool _reloadRequested = false;
    float _fixedAccumulator = 0.0f;
    std::vector<PointerEvent> _frameEvents;
    mutable Camera* _mainCamera = nullptr;
};

} // namespace fm
