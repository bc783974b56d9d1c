#include "engine/scene/EventSystem.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/GameObject.h"
#include "engine/scene/ModalPanel.h"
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

// A canvas in the order the interface is drawn: world canvases under screen canvases, then by sorting
// order, then by hierarchy order.
struct CanvasInOrder {
    bool screen;
    int sortingOrder;
    int index;
    const GameObject* object;
};

void CollectCanvases(const GameObject& object, int& index, std::vector<CanvasInOrder>& out) {
    const int at = index++;
    if (const auto* canvas = object.GetComponent<Canvas>()) {
        if (!canvas->enabled()) return;
        out.push_back(
            {canvas->renderMode == Canvas::RenderMode::ScreenSpace, canvas->sortingOrder, at, &object});
    }
    for (const Transform* child : object.transform.children()) {
        if (child->gameObject().activeSelf()) CollectCanvases(child->gameObject(), index, out);
    }
}

// Numbers the shown elements of one canvas in drawing order (a nested canvas draws on its own), noting
// the widget's number and the last open modal panel's.
struct DrawWalk {
    const GameObject& widget;
    int next = 0;
    int widgetAt = -1;
    int modalAt = -1;
    const GameObject* modal = nullptr;

    void Walk(const GameObject& object, const GameObject& canvas) {
        if (&object != &canvas && object.GetComponent<Canvas>()) return;
        const int at = next++;
        if (&object == &widget) widgetAt = at;
        if (auto* panel = object.GetComponent<ModalPanel>(); panel && panel->enabled()) {
            modal = &object;
            modalAt = at;
        }
        for (const Transform* child : object.transform.children()) {
            if (child->gameObject().activeSelf()) Walk(child->gameObject(), canvas);
        }
    }
};

bool Inside(const GameObject& object, const GameObject& panel) {
    for (const Transform* t = &object.transform; t; t = t->parent()) {
        if (&t->gameObject() == &panel) return true;
    }
    return false;
}

} // namespace

bool EventSystem::BlockedByModal(const Scene& scene, const GameObject& widget) {
    std::vector<CanvasInOrder> canvases;
    int index = 0;
    for (const GameObject* root : scene.roots()) {
        if (root->activeSelf()) CollectCanvases(*root, index, canvases);
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const CanvasInOrder& a, const CanvasInOrder& b) {
        return std::tie(a.screen, a.sortingOrder, a.index) < std::tie(b.screen, b.sortingOrder, b.index);
    });
    DrawWalk walk{widget};
    for (const CanvasInOrder& canvas : canvases)
        walk.Walk(*canvas.object, *canvas.object);
    if (!walk.modal || Inside(widget, *walk.modal)) return false;
    return walk.widgetAt < walk.modalAt;
}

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
            if (!target || BlockedByModal(scene, *target)) break;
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
