#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace fm {

class Scene;

// One address per component class: the tag an object's component carries for the exact class it was made as.
template <class T> inline constexpr char kComponentClass = 0;

// A scene object: name, tag, layer, own active flag, a transform in the hierarchy and components.
// Objects are created by the scene and live until the scene is reloaded.
class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    Transform transform{*this};

    Scene& scene() const { return *_scene; }
    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    // The object's path from its root, "Root/Child/Leaf".
    std::string Path() const;

    template <class T, class... Args> T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        Attach(std::move(owned), &kComponentClass<T>);
        return component;
    }

    template <class T> T* GetComponent() const {
        for (const auto& c : _components) {
            if constexpr (std::is_final_v<T>) {
                // A final class has no subclasses: comparing the class it was made as is enough, and far
                // cheaper than a type-name compare.
                if (c->_madeAs == &kComponentClass<T>) return static_cast<T*>(c.get());
            } else if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }

    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform.children()) {
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (const auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (Transform* child : transform.children()) {
            child->gameObject().GetComponentsInChildren(out, includeInactive);
        }
    }

    template <class T> T* GetComponentInParent() const {
        for (const Transform* t = &transform; t; t = t->parent()) {
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

private:
    friend class Scene;
    friend class Transform;

    void Attach(std::unique_ptr<Component> component, const void* madeAs);
    void HierarchyChanged();
    // Recomputes activeInHierarchy down the tree, collecting the objects whose state flipped.
    void RefreshActive(std::vector<GameObject*>& flipped);

    Scene* _scene;
    bool _persistent = false;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    std::vector<std::unique_ptr<Component>> _components;
};

} // namespace fm
