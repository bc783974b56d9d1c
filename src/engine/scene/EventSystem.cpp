#include "engine/scene/EventSystem.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

namespace fm {

namespace {

PointerHandler* HandlerOn(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (!c->enabled()) continue;
        if (auto* h = dynamic_cast<PointerHandler*>(c.get())) return h;
    }
    return nullptr;
}

bool AcceptsRays(const GameObject& object) {
    if (auto* image = object.GetComponent<Image>(); image && image->enabled() && image->raycastTarget)
        return true;
    if (auto* text = object.GetComponent<Text>(); text && text->enabled() && text->raycastTarget) return true;
    return false;
}

GameObject* TopmostIn(GameObject& object, Vector2 point) {
    if (!object.activeInHierarchy()) return nullptr;
    const auto& children = object.transform.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (GameObject* hit = TopmostIn((*it)->gameObject(), point)) return hit;
    }
    if (AcceptsRays(object) && EventSystem::Contains(object, point)) return &object;
    return nullptr;
}

} // namespace

Affine2 EventSystem::CanvasMatrix(const Transform& t) {
    Affine2 m;
    for (const Transform* at = &t; at; at = at->parent()) {
        if (at->gameObject().GetComponent<Canvas>()) break;
        m = at->localMatrix() * m;
    }
    return m;
}

bool EventSystem::Contains(const GameObject& object, Vector2 canvasPoint) {
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return false;
    Vector2 local = CanvasMatrix(object.transform).Inverse().Apply(canvasPoint);
    float left = -rect->pivot.x * rect->size.x;
    float bottom = -rect->pivot.y * rect->size.y;
    return local.x >= left && local.x <= left + rect->size.x && local.y >= bottom &&
           local.y <= bottom + rect->size.y;
}

GameObject* EventSystem::RaycastTarget(const Scene& scene, Vector2 canvasPoint) const {
    std::vector<std::pair<int, GameObject*>> canvases;
    for (GameObject* root : scene.roots()) {
        std::vector<Canvas*> found;
        root->GetComponentsInChildren(found);
        for (Canvas* c : found) {
            if (c->renderMode == Canvas::RenderMode::ScreenSpace)
                canvases.emplace_back(c->sortingOrder, &c->gameObject());
        }
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& [order, canvas] : canvases) {
        if (GameObject* hit = TopmostIn(*canvas, canvasPoint)) return hit;
    }
    return nullptr;
}

GameObject* EventSystem::HandlerObject(GameObject* hit) {
    for (Transform* t = hit ? &hit->transform : nullptr; t; t = t->parent()) {
        if (HandlerOn(t->gameObject())) return &t->gameObject();
    }
    return nullptr;
}

void EventSystem::Process(Scene& scene, const std::vector<PointerEvent>& events) {
    for (const PointerEvent& e : events) {
        auto press = std::find_if(_presses.begin(), _presses.end(),
                                  [&](const Press& p) { return p.pointerId == e.pointerId; });
        switch (e.type) {
        case PointerEvent::Type::Down: {
            if (press != _presses.end()) _presses.erase(press);
            GameObject* target = HandlerObject(RaycastTarget(scene, e.position));
            if (!target) break;
            _presses.push_back({e.pointerId, target});
            if (PointerHandler* h = HandlerOn(*target)) h->OnPointerDown(e);
            break;
        }
        case PointerEvent::Type::Drag:
            if (press != _presses.end() && press->object->activeInHierarchy()) {
                if (PointerHandler* h = HandlerOn(*press->object)) h->OnDrag(e);
            }
            break;
        case PointerEvent::Type::Up: {
            if (press == _presses.end()) break;
            GameObject* pressed = press->object;
            _presses.erase(press);
            if (!pressed->activeInHierarchy()) break;
            PointerHandler* h = HandlerOn(*pressed);
            if (!h) break;
            h->OnPointerUp(e);
            if (HandlerObject(RaycastTarget(scene, e.position)) == pressed) h->OnPointerClick(e);
            break;
        }
        }
    }
}

} // namespace fm
