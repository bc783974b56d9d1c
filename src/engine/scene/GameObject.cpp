/*
 * Keeps each object's active state in step with its ancestors and hands new components to the
 * scene. After a change the whole subtree is brought up to date first, then the scene is told once
 * of all the objects that flipped.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"

namespace fm {

GameObject::GameObject(Scene& scene, std::string name_) : name(std::move(name_)), _scene(&scene) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    HierarchyChanged();
}

std::string GameObject::Path() const {
    std::string path = name;
    for (const Transform* t = transform.parent(); t; t = t->parent()) {
        path.insert(0, 1, '/');
        path.insert(0, t->gameObject().name);
    }
    return path;
}

void GameObject::Attach(std::unique_ptr<Component> component, const void* madeAs) {
    component->_object = this;
    component->_transform = &transform;
    component->_scene = _scene;
    component->_madeAs = madeAs;
    // Taken before the move below, which leaves the pointer null. The back pointers are set by
    // now, as the scene may use them once it is told.
    Component& c = *component;
    _components.push_back(std::move(component));
    _scene->ComponentAttached(c);
}

void GameObject::HierarchyChanged() {
    std::vector<GameObject*>& flipped = _scene->AcquireScratch();
    RefreshActive(flipped);
    if (!flipped.empty()) _scene->ActivationChanged(flipped);
    _scene->ReleaseScratch();
}

void GameObject::RefreshActive(std::vector<GameObject*>& flipped) {
    const Transform* parent = transform.parent();
    bool now = _activeSelf && (!parent || parent->gameObject()._activeInHierarchy);
    // Children depend only on this result and their own flags, so when it stays the same the
    // subtree needs no visit.
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    flipped.push_back(this);
    for (Transform* child : transform.children())
        child->gameObject().RefreshActive(flipped);
}

} // namespace fm
