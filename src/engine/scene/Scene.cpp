#include "engine/scene/Scene.h"

#include <algorithm>
#include <unordered_set>

#include "engine/scene/Audio.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/GameServices.h"
#include "engine/scene/RenderComponents.h"
#include "engine/system/DebugLog.h"

namespace fm {

Scene::Scene(Services services) : _services(services) {}

Scene::~Scene() {
    for (RoutineEntry& r : _routines)
        r.handle.destroy();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    _objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *_objects.back();
    if (parent) object.transform.SetParent(parent, false);
    if (_buildDepth > 0) _builtObjects.push_back(&object);
    return object;
}

void Scene::Build(const std::function<void()>& build) {
    ++_buildDepth;
    build();
    if (--_buildDepth > 0) return;
    std::vector<GameObject*> built;
    built.swap(_builtObjects);
    RunHooksOf(built);
}

GameObject& Scene::RegisterTemplate(const Builder& builder) {
    if (!_templatesRoot) {
        _templatesRoot = &CreateObject("Templates");
        _templatesRoot->SetActive(false);
    }
    GameObject* made = nullptr;
    Build([&] {
        made = &builder(*this);
        made->transform.SetParent(&_templatesRoot->transform, false);
    });
    _templates[made] = builder;
    return *made;
}

GameObject& Scene::Instantiate(const GameObject& original, Transform* parent) {
    auto it = _templates.find(&original);
    GameObject* made = nullptr;
    Build([&] {
        if (it != _templates.end()) {
            made = &it->second(*this);
        } else {
            // Not a template: an empty object of the same name, so the caller never holds a dangling copy.
            log().LogWarning("Instantiate: \"" + original.name + "\" is not a template");
            made = &CreateObject(original.name);
        }
        made->transform.SetParent(parent, false);
    });
    return *made;
}

void Scene::LoadScene() {
    if (_inTick) {
        _reloadRequested = true;
        return;
    }
    ReloadNow();
}

void Scene::DontDestroyOnLoad(GameObject& root) {
    if (root.transform.parent()) root.transform.SetParent(nullptr);
    root._persistent = true;
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view rootName = nameOrPath.substr(0, slash);
        for (const auto& o : _objects) {
            if (o->transform.parent() || o->name != rootName || !o->activeInHierarchy()) continue;
            Transform* t = o->transform.Find(nameOrPath.substr(slash + 1));
            if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
        }
        return nullptr;
    }
    for (const auto& o : _objects) {
        if (o->name == nameOrPath && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& o : _objects) {
        if (o->tag == tag && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

Camera* Scene::mainCamera() const {
    if (_mainCamera && _mainCamera->gameObject().activeInHierarchy()) return _mainCamera;
    _mainCamera = nullptr;
    for (const auto& o : _objects) {
        if (o->tag != "MainCamera" || !o->activeInHierarchy()) continue;
        if (auto* cam = o->GetComponent<Camera>()) return _mainCamera = cam;
    }
    return nullptr;
}

// --- hooks ---------------------------------------------------------------------------------------

void Scene::ComponentAttached(Component& component) {
    component._order = _nextOrder++;
    ++_receiverRound;
    _components.push_back(&component);
    // Room for every component, so that joining a hook list in play never allocates.
    for (auto* list : {&_fixedUpdaters, &_updaters, &_lateUpdaters}) {
        if (list->capacity() < _components.size()) list->reserve(_components.capacity());
    }
    if (_buildDepth > 0) {
        _builtObjects.push_back(&component.gameObject());
        return;
    }
    RunHooksOf(component.gameObject());
}

void Scene::RunHooksOf(const std::vector<GameObject*>& objects) {
    for (GameObject* object : objects)
        RunHooksOf(*object);
}

void Scene::RunHooksOf(GameObject& object) {
    // Index loop: a hook may add components to its own object.
    for (size_t i = 0; i < object._components.size(); ++i) {
        if (!object.activeInHierarchy()) break;
        Component& c = *object._components[i];
        if (!c._awoken) {
            c._awoken = true;
            c.Awake();
        }
        if (c._enabled && !c._onEnableCalled && object.activeInHierarchy()) Enable(c);
    }
}

std::vector<GameObject*>& Scene::AcquireScratch() {
    if (_scratchDepth == _scratch.size()) _scratch.emplace_back();
    std::vector<GameObject*>& list = _scratch[_scratchDepth++];
    list.clear();
    return list;
}

void Scene::ReleaseScratch() {
    --_scratchDepth;
}

void Scene::Enable(Component& c) {
    c._onEnableCalled = true;
    if (c._started)
        JoinHooks(c);
    else
        _pendingStart.push_back(&c);
    c.OnEnable();
}

void Scene::Disable(Component& c) {
    c._onEnableCalled = false;
    if (c._started) LeaveHooks(c);
    c.OnDisable();
}

void Scene::ActivationChanged(const std::vector<GameObject*>& flipped) {
    for (GameObject* object : flipped) {
        if (object->activeInHierarchy()) {
            // Objects still being built get their hooks when the build ends.
            if (_buildDepth > 0) {
                _builtObjects.push_back(object);
                continue;
            }
            RunHooksOf(*object);
            continue;
        }
        for (size_t i = 0; i < object->_components.size(); ++i) {
            Component& c = *object->_components[i];
            if (c._onEnableCalled && !object->activeInHierarchy()) Disable(c);
            StopRoutinesOf(c);
        }
    }
}

void Scene::ComponentEnabledChanged(Component& c) {
    if (!c._awoken || !c.gameObject().activeInHierarchy()) return;
    if (c._enabled && !c._onEnableCalled)
        Enable(c);
    else if (!c._enabled && c._onEnableCalled)
        Disable(c);
}

void Scene::RunPendingStarts() {
    RunStarts();
}

void Scene::RunStarts() {
    if (_pendingStart.empty()) return;
    // Starts may enable further components; those wait for the next round.
    _startingNow.swap(_pendingStart);
    for (size_t i = 0; i < _startingNow.size(); ++i) {
        Component* c = _startingNow[i];
        if (c->_started || !c->isActiveAndEnabled()) continue;
        c->_started = true;
        if (c->_onEnableCalled) JoinHooks(*c);
        c->Start();
    }
    _startingNow.clear();
}

// --- the frame -------------------------------------------------------------------------------------

void Scene::Tick(float frameSeconds) {
    _inTick = true;
    float dt = std::min(std::max(frameSeconds, 0.0f), _time.maximumDeltaTime);
    _time.unscaledDeltaTime = dt;
    _time.unscaledTime += dt;
    ++_time.frameCount;

    // Starts come before the frame's input, so that no press reaches a scene whose loading has not run.
    RunStarts();
    if (_services.games) _services.games->DeliverResults();
    _input.BeginFrame(_frameEvents);
    _eventSystem.Process(*this, _frameEvents);
    _eventSystem.Navigate(*this, _input);

    RunStarts();
    _fixedAccumulator += dt * _time.timeScale;
    while (_time.timeScale > 0.0f && _fixedAccumulator + 1e-6f >= _time.fixedDeltaTime) {
        _fixedAccumulator -= _time.fixedDeltaTime;
        FixedStep();
    }
    if (_time.timeScale <= 0.0f) _fixedAccumulator = 0.0f;

    _time.deltaTime = dt * _time.timeScale;
    _time.time += _time.deltaTime;
    RunStarts();
    RunHook<&Component::Update>(_updaters, Component::kUpdateHook);
    ResumeRoutines();
    RunHook<&Component::LateUpdate>(_lateUpdaters, Component::kLateUpdateHook);
    audio().Advance(_time.deltaTime);
    _inTick = false;
    if (_reloadRequested) {
        _reloadRequested = false;
        ReloadNow();
    }
}

// A component takes part in the per-step hooks from its start while it is active and enabled, in the order
// the components were attached: one switched off and on again steps where it stepped before.
void Scene::JoinHooks(Component& c) {
    if ((c._unusedHooks & Component::kFixedUpdateHook) == 0)
        JoinList(_fixedUpdaters, c, Component::kFixedUpdateHook);
    if ((c._unusedHooks & Component::kUpdateHook) == 0 && !c._updateHeld)
        JoinList(_updaters, c, Component::kUpdateHook);
    if ((c._unusedHooks & Component::kLateUpdateHook) == 0)
        JoinList(_lateUpdaters, c, Component::kLateUpdateHook);
}

void Scene::LeaveHooks(Component& c) {
    c._liveHooks = 0;
}

void Scene::HoldUpdate(Component& c, bool held) {
    if (c._updateHeld == held) return;
    c._updateHeld = held;
    if (!c._started || !c._onEnableCalled || (c._unusedHooks & Component::kUpdateHook) != 0) return;
    if (held)
        c._liveHooks &= static_cast<uint8_t>(~Component::kUpdateHook);
    else
        JoinList(_updaters, c, Component::kUpdateHook);
}

// One that left keeps its place in the list until the hook's next round passes it, so one switched off and
// on again in between needs no search.
void Scene::JoinList(std::vector<Component*>& list, Component& c, uint8_t hook) {
    if ((c._liveHooks & hook) != 0) return;
    c._liveHooks |= hook;
    if ((c._listedHooks & hook) != 0) return;
    c._listedHooks |= hook;
    list.insert(std::upper_bound(list.begin(), list.end(), &c, StepsBefore), &c);
    // One that joins behind the hook being run now is not run again in this round.
    if (&list == _hookRunning && int64_t{c._order} <= _hookReached) ++_hookNext;
}

// The lists change as hooks switch objects on and off; the round goes on from the last component it passed.
// The ones that left, and those whose hook turned out to be the default one, leave the list after the loop.
template <void (Component::*Run)()> void Scene::RunHook(std::vector<Component*>& list, uint8_t hook) {
    bool sweep = false;
    _hookRunning = &list;
    _hookNext = 0;
    _hookReached = -1;
    while (_hookNext < list.size()) {
        Component* c = list[_hookNext++];
        _hookReached = c->_order;
        if ((c->_liveHooks & hook) == 0) {
            sweep = true;
            continue;
        }
        (c->*Run)();
        sweep |= (c->_unusedHooks & hook) != 0;
    }
    _hookRunning = nullptr;
    if (!sweep) return;
    std::erase_if(list, [hook](Component* c) {
        if ((c->_liveHooks & hook) != 0 && (c->_unusedHooks & hook) == 0) return false;
        c->_listedHooks &= static_cast<uint8_t>(~hook);
        c->_liveHooks &= static_cast<uint8_t>(~hook);
        return true;
    });
}

void Scene::FixedStep() {
    _time.inFixedStep = true;
    float frameDelta = _time.deltaTime;
    _time.deltaTime = _time.fixedDeltaTime;
    RunHook<&Component::FixedUpdate>(_fixedUpdaters, Component::kFixedUpdateHook);
    PhysicsStep();
    DeliverTriggerEvents();
    _time.fixedTime += _time.fixedDeltaTime;
    ++_time.fixedStepCount;
    _time.deltaTime = frameDelta;
    _time.inFixedStep = false;
}

void Scene::RegisterCollider(Collider2D& collider) {
    if (collider._registered) return;
    collider._area = collider.CreateArea(_triggers);
    // Off until the physics step finds it live: it may never be, when its object is switched off in awake.
    _triggers.SetEnabled(collider._area, false);
    collider._registered = true;
    if (_colliderByArea.size() <= collider._area) _colliderByArea.resize(collider._area + 1, nullptr);
    _colliderByArea[collider._area] = &collider;
    _colliders.push_back(&collider);
    // Room for every collider to be live at once, so that one coming to life in play never allocates.
    _liveColliders.reserve(_colliders.capacity());
}

void Scene::ColliderLive(Collider2D& collider, bool live) {
    if (live == (collider._liveIndex >= 0)) return;
    if (live) {
        collider._liveIndex = static_cast<int>(_liveColliders.size());
        _liveColliders.push_back(&collider);
        return;
    }
    Collider2D* last = _liveColliders.back();
    _liveColliders[static_cast<size_t>(collider._liveIndex)] = last;
    last->_liveIndex = collider._liveIndex;
    _liveColliders.pop_back();
    collider._liveIndex = -1;
}

// Only the live colliders are posed; the others were switched off in the trigger world as they left. The
// world is told of a switch, a layer or a pose only when it changed.
void Scene::PhysicsStep() {
    for (Collider2D* c : _liveColliders) {
        if (!c->_registered) continue;
        if (!c->_onInWorld) {
            _triggers.SetEnabled(c->_area, true);
            c->_onInWorld = true;
        }
        if (const int layer = c->gameObject().layer; layer != c->_layerInWorld) {
            _triggers.SetLayer(c->_area, layer);
            c->_layerInWorld = layer;
        }
        if (c->PoseUnchanged()) continue;
        const Transform::Pose2D pose = c->transform().worldPose();
        _triggers.SetPose(c->_area, pose.position, pose.rotation, pose.scale);
        c->NotePose();
    }
    _triggers.Step();
}

void Scene::DeliverTriggerEvents() {
    // Read where the world keeps them, one at a time: no hook steps the world, so their number holds, but one
    // that makes an area may move the list as it makes room.
    const size_t count = _triggers.events().size();
    for (size_t i = 0; i < count; ++i) {
        const TriggerWorld::Event e = _triggers.events()[i];
        if (e.self >= _colliderByArea.size() || e.other >= _colliderByArea.size()) continue;
        Collider2D* self = _colliderByArea[e.self];
        Collider2D* other = _colliderByArea[e.other];
        if (!self || !other) continue;
        GameObject& object = self->gameObject();
        if (self->_receiversFound != _receiverRound) FindReceivers(*self);
        if (!Component::Hears(self->_receiverLayers, other->gameObject().layer)) continue;
        const uint8_t hook = e.enter ? Component::kTriggerEnterHook : Component::kTriggerExitHook;
        // A disabled behaviour gets no trigger notifications either.
        auto deliver = [&](Component& c) {
            if (!c._enabled || (c._unusedHooks & hook) != 0) return;
            // Read as each hears it: an earlier one may have moved the other object to another layer.
            if (!Component::Hears(c._triggerLayers, other->gameObject().layer)) return;
            if (e.enter)
                c.OnTriggerEnter2D(*other);
            else
                c.OnTriggerExit2D(*other);
            // One that turned out to ignore them is left out from now on.
            if ((c._unusedHooks & hook) != 0) ++_receiverRound;
        };
        if (self->_receiverCount < 0) {
            for (size_t r = 0; r < object._components.size() && object.activeInHierarchy(); ++r)
                deliver(*object._components[r]);
        } else {
            for (int r = 0; r < self->_receiverCount && object.activeInHierarchy(); ++r)
                deliver(*self->_receivers[r]);
        }
    }
    _triggers.ClearEvents();
}

void Scene::FindReceivers(Collider2D& collider) {
    constexpr uint8_t both = Component::kTriggerEnterHook | Component::kTriggerExitHook;
    collider._receiverCount = 0;
    collider._receiverLayers = 0;
    collider._receiversFound = _receiverRound;
    for (const auto& c : collider.gameObject()._components) {
        if ((c->_unusedHooks & both) == both) continue;
        if (collider._receiverCount == Collider2D::kReceiverCapacity) {
            collider._receiverCount = -1;
            collider._receiverLayers = Component::kEveryLayer;
            return;
        }
        collider._receivers[collider._receiverCount++] = c.get();
        collider._receiverLayers |= c->_triggerLayers;
    }
}

// --- timed routines --------------------------------------------------------------------------------

RoutineId Scene::StartRoutine(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    RoutineId id = _nextRoutineId++;
    if (!owner.gameObject().activeInHierarchy()) {
        h.destroy();
        return id;
    }
    h.resume();
    if (h.done() || !owner.gameObject().activeInHierarchy()) {
        h.destroy();
        return id;
    }
    h.promise().suspendedFrame = _time.frameCount;
    _routines.push_back({&owner, h, id, false});
    ++owner._routineCount;
    return id;
}

void Scene::StopRoutine(RoutineId id) {
    for (RoutineEntry& r : _routines) {
        if (r.id == id) r.dead = true;
    }
    if (!_resumingRoutines) SweepRoutines();
}

void Scene::StopRoutinesOf(const Component& owner) {
    // Most components never start one: their objects switch off without a look through the list.
    if (owner._routineCount == 0) return;
    bool any = false;
    for (RoutineEntry& r : _routines) {
        if (r.owner == &owner && !r.dead) r.dead = any = true;
    }
    if (any && !_resumingRoutines) SweepRoutines();
}

void Scene::ResumeRoutines() {
    _resumingRoutines = true;
    size_t count = _routines.size();
    for (size_t i = 0; i < count; ++i) {
        if (_routines[i].dead) continue;
        Routine::Handle h = _routines[i].handle;
        auto& p = h.promise();
        if (p.suspendedFrame == _time.frameCount) continue;
        bool ready = p.wait == Routine::promise_type::Wait::NextFrame;
        if (p.wait == Routine::promise_type::Wait::Seconds) {
            p.remaining -= _time.deltaTime;
            ready = p.remaining <= 0.0f;
        }
        if (!ready) continue;
        p.wait = Routine::promise_type::Wait::None;
        h.resume();
        if (h.done())
            _routines[i].dead = true;
        else
            p.suspendedFrame = _time.frameCount;
    }
    _resumingRoutines = false;
    SweepRoutines();
}

void Scene::SweepRoutines() {
    auto dead = std::stable_partition(_routines.begin(), _routines.end(),
                                      [](const RoutineEntry& r) { return !r.dead; });
    std::vector<Routine::Handle> finished;
    for (auto it = dead; it != _routines.end(); ++it) {
        finished.push_back(it->handle);
        --it->owner->_routineCount;
    }
    _routines.erase(dead, _routines.end());
    // Destroyed after the list is settled: a routine's locals may stop other routines as they go.
    for (Routine::Handle h : finished)
        h.destroy();
}

// --- reload ----------------------------------------------------------------------------------------

void Scene::ReloadNow() {
    std::unordered_set<const GameObject*> doomed;
    for (const auto& o : _objects) {
        const Transform* root = &o->transform;
        while (root->parent())
            root = root->parent();
        if (!root->gameObject()._persistent) doomed.insert(o.get());
    }
    for (const auto& o : _objects) {
        if (!doomed.contains(o.get()) || !o->activeInHierarchy()) continue;
        for (const auto& c : o->_components) {
            if (c->_onEnableCalled) Disable(*c);
        }
    }
    auto doomedComponent = [&](const Component* c) { return doomed.contains(&c->gameObject()); };
    for (RoutineEntry& r : _routines) {
        if (doomedComponent(r.owner)) r.dead = true;
    }
    SweepRoutines();
    for (Collider2D*& c : _colliderByArea) {
        if (c && doomedComponent(c)) {
            _triggers.Remove(c->_area);
            c = nullptr;
        }
    }
    std::erase_if(_colliders, doomedComponent);
    for (Collider2D* c : _liveColliders) {
        if (doomedComponent(c)) c->_liveIndex = -1;
    }
    std::erase_if(_liveColliders, doomedComponent);
    for (size_t i = 0; i < _liveColliders.size(); ++i)
        _liveColliders[i]->_liveIndex = static_cast<int>(i);
    std::erase_if(_components, doomedComponent);
    for (auto* list : {&_fixedUpdaters, &_updaters, &_lateUpdaters})
        std::erase_if(*list, doomedComponent);
    std::erase_if(_pendingStart, doomedComponent);
    _triggers.ClearEvents();
    _eventSystem.Clear();
    _templates.clear();
    _templatesRoot = nullptr;
    _mainCamera = nullptr;
    std::erase_if(_objects, [&](const auto& o) { return doomed.contains(o.get()); });
    if (_content) Build([&] { _content(*this); });
}

} // namespace fm
