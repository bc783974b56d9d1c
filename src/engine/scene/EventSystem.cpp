/*
 * Turns pointer events and key presses into calls on the handlers of interface objects. Process
 * finds the target of a press by a front-to-back hit test and keeps the pressed object per
 * pointer, so later drags and the release reach it. Navigate first drops a focus that no longer
 * holds, then moves the focus or submits. Both rely on BlockedByModal, which numbers the shown
 * elements in drawing order and compares the widget's number with the top panel's.
 */
#include "engine/scene/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <tuple>

#include "engine/scene/GameObject.h"
#include "engine/scene/ModalPanel.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

namespace fm {

namespace {

// A disabled handler is passed over, so its object counts as having none and HandlerObject climbs
// on to the parent.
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

// Searches in the reverse of the order DrawWalk numbers: last child first, the object itself after
// all its children. A child is tried even when the point is outside its parent's rectangle, so
// children that stick out can still be hit.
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

// The index is shared by reference over all roots and counts each visited object, canvas or not,
// parent before children. A root canvas with a plain child followed by a canvas child gives the
// two canvases 0 and 2.
void EventSystem::CollectCanvases(const GameObject& object, int& index, std::vector<CanvasInOrder>& out) {
    const int at = index++;
    if (const auto* canvas = object.GetComponent<Canvas>()) {
        // Returning here leaves out the canvases nested below a disabled one too.
        if (!canvas->enabled()) return;
        out.push_back(
            {canvas->renderMode == Canvas::RenderMode::ScreenSpace, canvas->sortingOrder, at, &object});
    }
    // The search goes on beneath a canvas because a nested one needs its own entry; DrawWalk::Walk
    // stops at it.
    for (const Transform* child : object.transform.children()) {
        if (child->gameObject().activeSelf()) CollectCanvases(child->gameObject(), index, out);
    }
}

// Numbers the shown elements of one canvas in drawing order (a nested canvas draws on its own), noting
// the widget's number and the last open modal panel's.
struct EventSystem::DrawWalk {
    const GameObject* widget;
    int next = 0;
    int widgetAt = -1;
    int modalAt = -1;
    const GameObject* modal = nullptr;

    void Walk(const GameObject& object, const GameObject& canvas) {
        // The canvas being walked must be exempt, or the walk would end at its first object.
        if (&object != &canvas && object.GetComponent<Canvas>()) return;
        // One DrawWalk serves all canvases in turn, so the numbers run on and can be compared
        // between canvases.
        const int at = next++;
        if (&object == widget) widgetAt = at;
        // Later panels overwrite earlier ones, which leaves the one drawn last.
        if (auto* panel = object.GetComponent<ModalPanel>(); panel && panel->enabled()) {
            modal = &object;
            modalAt = at;
        }
        for (const Transform* child : object.transform.children()) {
            if (child->gameObject().activeSelf()) Walk(child->gameObject(), canvas);
        }
    }
};

EventSystem::DrawWalk EventSystem::WalkCanvases(const Scene& scene, const GameObject* widget) {
    // The scene's own list, kept from call to call so that it stops allocating once it has grown; the scene
    // runs on one thread and nothing below calls back in here.
    std::vector<CanvasInOrder>& canvases = scene.eventSystem()._canvases;
    canvases.clear();
    int index = 0;
    for (const GameObject* root : scene.roots()) {
        if (root->activeSelf()) CollectCanvases(*root, index, canvases);
    }
    // The hierarchy index tells every pair apart, so the order is total and needs no stable sort.
    std::sort(canvases.begin(), canvases.end(), [](const CanvasInOrder& a, const CanvasInOrder& b) {
        // False sorts before true, so world canvases come first whatever their sorting order:
        // (world, 5, 9), then (screen, 0, 2), then (screen, 0, 7).
        return std::tie(a.screen, a.sortingOrder, a.index) < std::tie(b.screen, b.sortingOrder, b.index);
    });
    DrawWalk walk{widget};
    for (const CanvasInOrder& canvas : canvases)
        walk.Walk(*canvas.object, *canvas.object);
    return walk;
}

namespace {

SubmitHandler* SubmitHandlerOn(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (!c->enabled()) continue;
        if (auto* h = dynamic_cast<SubmitHandler*>(c.get())) return h;
    }
    return nullptr;
}

// The modal test stands last because it may walk every canvas; the tests before it look only at
// the object.
bool Focusable(const Scene& scene, const GameObject& object) {
    if (!object.activeInHierarchy() || !object.GetComponent<RectTransform>()) return false;
    SubmitHandler* handler = SubmitHandlerOn(object);
    return handler && handler->CanFocus() && !EventSystem::BlockedByModal(scene, object);
}

// Adds a parent before its children and still descends into an object that was added, so the
// result is in hierarchy order.
void CollectFocusable(const Scene& scene, GameObject& object, std::vector<GameObject*>& out) {
    if (!object.activeInHierarchy()) return;
    if (auto* canvas = object.GetComponent<Canvas>();
        canvas && canvas->renderMode != Canvas::RenderMode::ScreenSpace)
        return; // world canvases move with the camera; their controls are reached in the world
    if (Focusable(scene, object)) out.push_back(&object);
    for (Transform* child : object.transform.children())
        CollectFocusable(scene, child->gameObject(), out);
}

// Squared distances are enough for comparing. On a tie the earlier candidate stays; an empty list
// gives null.
GameObject* NearestTo(const std::vector<GameObject*>& candidates, Vector2 point) {
    GameObject* best = nullptr;
    float bestDistance = 0.0f;
    for (GameObject* c : candidates) {
        float d = (EventSystem::CanvasCentre(*c) - point).sqrMagnitude();
        if (!best || d < bestDistance) {
            best = c;
            bestDistance = d;
        }
    }
    return best;
}

// Reading order: rows from the top (within a few units they count as one row), left to right in a row.
bool ReadsBefore(const GameObject* a, const GameObject* b) {
    // Centres at y 100 and 80 differ by 20, so they share a row and x decides; at 100 and 70 the
    // higher one reads first.
    constexpr float kRow = 24.0f;
    Vector2 pa = EventSystem::CanvasCentre(*a), pb = EventSystem::CanvasCentre(*b);
    if (std::abs(pa.y - pb.y) > kRow) return pa.y > pb.y;
    return pa.x < pb.x;
}

// The panel counts as inside itself, so a control on the panel's own object is not blocked.
bool Inside(const GameObject& object, const GameObject& panel) {
    for (const Transform* t = &object.transform; t; t = t->parent()) {
        if (&t->gameObject() == &panel) return true;
    }
    return false;
}

} // namespace

// Lets callers skip the canvas walk in the common case. During a build the count alone proves
// nothing, so the walk is made.
bool EventSystem::NoModalOpen(const Scene& scene) {
    return scene.eventSystem()._openModals == 0 && !scene.building();
}

bool EventSystem::BlockedByModal(const Scene& scene, const GameObject& widget) {
    if (NoModalOpen(scene)) return false;
    DrawWalk walk = WalkCanvases(scene, &widget);
    if (!walk.modal || Inside(widget, *walk.modal)) return false;
    // With the panel at 12, a widget at 5 is blocked and one at 20 is not, though it is outside
    // the panel. A widget the walk never reached keeps -1 and so counts as blocked.
    return walk.widgetAt < walk.modalAt;
}

GameObject* EventSystem::TopModalPanel(const Scene& scene) {
    if (NoModalOpen(scene)) return nullptr;
    // The walk holds const pointers only because it changes nothing; the scene hands its objects
    // out as non-const.
    return const_cast<GameObject*>(WalkCanvases(scene, nullptr).modal);
}

std::vector<GameObject*> EventSystem::FocusCandidates(const Scene& scene) {
    std::vector<GameObject*> out;
    for (GameObject* root : scene.roots()) {
        // Only roots that carry a Canvas themselves are entered.
        if (root->activeSelf() && root->GetComponent<Canvas>()) CollectFocusable(scene, *root, out);
    }
    return out;
}

// Of the controls ahead, the one with the least distance ahead plus twice the distance aside, so a
// neighbour in the same row or column wins over a nearer one off to the side.
GameObject* EventSystem::NearestInDirection(const std::vector<GameObject*>& candidates,
                                            const GameObject& from, Vector2 direction) {
    const Vector2 at = CanvasCentre(from);
    const Vector2 side{-direction.y, direction.x};
    GameObject* best = nullptr;
    float bestCost = 0.0f;
    for (GameObject* c : candidates) {
        if (c == &from) continue;
        const Vector2 to = CanvasCentre(*c) - at;
        const float ahead = Vector2::Dot(direction, to);
        // Leaves out controls behind the starting one and those exactly level with it.
        if (ahead <= 0.0f) continue;
        // Going right from (0, 0), a control at (100, 0) costs 100 and one at (60, 30) costs 60 +
        // 2 * 30 = 120, so the first wins although it is farther away.
        const float cost = ahead + 2.0f * std::abs(Vector2::Dot(side, to));
        if (!best || cost < bestCost) {
            best = c;
            bestCost = cost;
        }
    }
    return best;
}

// The pivot is the origin of the local rectangle. A 200 by 40 element with pivot (0, 0.5) has its
// centre at (100, 0) before the matrix is applied. Without a RectTransform the origin itself is
// used.
Vector2 EventSystem::CanvasCentre(const GameObject& object) {
    auto* rect = object.GetComponent<RectTransform>();
    Vector2 centre =
        rect ? Vector2{(0.5f - rect->pivot.x) * rect->size.x, (0.5f - rect->pivot.y) * rect->size.y}
             : Vector2{};
    return CanvasMatrix(object.transform).Apply(centre);
}

// Leaves _focusShown alone, so a pointer press can move the focus without showing it. Null clears
// the focus but keeps the last position for MoveFocus.
void EventSystem::SetFocus(GameObject* control) {
    _focused = control;
    if (control) _lastFocusAt = CanvasCentre(*control);
}

// A null target means the candidate nearest the last focus position. When an arrow finds nothing
// ahead, that is normally the focused control itself, so the focus stays put.
void EventSystem::MoveFocus(const std::vector<GameObject*>& candidates, GameObject* to) {
    if (!to) to = NearestTo(candidates, _lastFocusAt);
    if (to) SetFocus(to);
    _focusShown = _focused != nullptr;
}

// The focus is checked before any key is acted on, because the steps below use _focused as a
// control that can still take input.
void EventSystem::Navigate(Scene& scene, const Input& input) {
    auto down = [&](std::initializer_list<const char*> names) {
        return std::any_of(names.begin(), names.end(), [&](const char* n) { return input.GetKeyDown(n); });
    };
    auto up = [&](std::initializer_list<const char*> names) {
        return std::any_of(names.begin(), names.end(), [&](const char* n) { return input.GetKeyUp(n); });
    };
    const bool submit = down({"Return", "Keypad Enter"});
    const bool letGo = up({"Return", "Keypad Enter"});

    // A control that went away (hidden, or covered by a panel) loses the focus; while the player steers
    // by keys it passes to the nearest control still there. A control a panel covered gets it back when
    // the panel closes.
    if (_focused && !Focusable(scene, *_focused)) {
        // A control that was hidden is not remembered, and leaves _covered as it was. So when a
        // panel closes and its focused control goes inactive, _covered still names the control
        // beneath, which is focusable again and gets the focus back.
        if (_focused->activeInHierarchy()) _covered = _focused;
        _focused = nullptr;
        if (_focusShown) {
            const bool uncovered = _covered && Focusable(scene, *_covered);
            MoveFocus(FocusCandidates(scene), uncovered ? _covered : nullptr);
        }
    }

    const struct {
        const char* key;
        Vector2 direction;
    } arrows[] = {{"Up", {0, 1}}, {"Down", {0, -1}}, {"Left", {-1, 0}}, {"Right", {1, 0}}};
    const Vector2* direction = nullptr;
    for (const auto& arrow : arrows) {
        // Binding by reference matters: the pointer must lead into the array, not to a loop copy.
        // If several arrows go down at once, the last in the table wins, so Up with Right moves
        // right.
        if (input.GetKeyDown(arrow.key)) direction = &arrow.direction;
    }
    // Looked up only when an arrow went down: the walk over the canvases is not for every frame.
    if (direction && directionsSteer && !TopModalPanel(scene)) direction = nullptr;
    const bool forward = down({"Tab"}), back = down({"Shift+Tab"});

    // Return comes this way only while the focus is hidden; it then reveals the focus and presses
    // nothing.
    if (direction || forward || back || (submit && !focusShown())) {
        std::vector<GameObject*> candidates = FocusCandidates(scene);
        if (!focusShown()) {
            // The first key only shows where the focus is.
            MoveFocus(candidates, _focused && Focusable(scene, *_focused) ? _focused : nullptr);
        } else if (direction) {
            MoveFocus(candidates, NearestInDirection(candidates, *_focused, *direction));
        } else if (forward || back) {
            std::stable_sort(candidates.begin(), candidates.end(), ReadsBefore);
            auto at = std::find(candidates.begin(), candidates.end(), _focused);
            const auto n = static_cast<long>(candidates.size());
            // Wraps at both ends. With four controls, forward from 3 gives (3 + 1) % 4 = 0 and
            // back from 0 gives (0 + 3) % 4 = 3; adding n - 1 keeps the value from going negative.
            // A focus not in the list starts at the first.
            const long i = at == candidates.end() ? 0 : (at - candidates.begin() + (forward ? 1 : n - 1)) % n;
            MoveFocus(candidates, candidates[static_cast<size_t>(i)]);
        }
    } else if (submit && _focused) {
        if (SubmitHandler* handler = SubmitHandlerOn(*_focused)) {
            // Set before the call, so that a Clear made during OnSubmit is not undone.
            _submitted = _focused;
            handler->OnSubmit();
        }
    }
    // The release goes to the control that took the press, even if the focus has moved since.
    // Standing after the submit step, it also serves a press and release in the same frame.
    if (letGo && _submitted) {
        if (SubmitHandler* handler = SubmitHandlerOn(*_submitted)) handler->OnSubmitRelease();
        _submitted = nullptr;
    }
}

// Each parent's matrix is multiplied on the left, taking the result one level up. The nearest
// canvas ends the climb and its own transform is left out, so a canvas object itself gets the
// identity.
Affine2 EventSystem::CanvasMatrix(const Transform& t) {
    Affine2 m;
    for (const Transform* at = &t; at; at = at->parent()) {
        if (at->gameObject().GetComponent<Canvas>()) break;
        m = at->localMatrix() * m;
    }
    return m;
}

// The point is brought into the element's local space, so a rotated or scaled element needs only a
// plain range test. Edges count as inside: width 100 with pivot 0.5 covers -50 to 50.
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
            // World canvases take no part in the pointer hit test.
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

// Also decides the click on release, so pressing a button's image and letting go over its text
// still resolves to the same object. Null gives null.
GameObject* EventSystem::HandlerObject(GameObject* hit) {
    for (Transform* t = hit ? &hit->transform : nullptr; t; t = t->parent()) {
        if (HandlerOn(t->gameObject())) return &t->gameObject();
    }
    return nullptr;
}

void EventSystem::Process(Scene& scene, const std::vector<PointerEvent>& events) {
    for (const PointerEvent& e : events) {
        // Looked up afresh for each event, since earlier events and their handlers may have
        // changed the list.
        auto press = std::find_if(_presses.begin(), _presses.end(),
                                  [&](const Press& p) { return p.pointerId == e.pointerId; });
        switch (e.type) {
        case PointerEvent::Type::Down: {
            _focusShown = false;
            // Keeps at most one entry per pointer id.
            if (press != _presses.end()) _presses.erase(press);
            GameObject* target = HandlerObject(RaycastTarget(scene, e.position));
            // A dropped press leaves no entry, so the drags and release that follow it are ignored
            // too.
            if (!target || BlockedByModal(scene, *target)) break;
            _presses.push_back({e.pointerId, target});
            if (SubmitHandlerOn(*target)) SetFocus(target); // the keys go on from the control last pressed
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
            // The object is copied out and the entry erased before any handler runs, since a
            // handler may change _presses and invalidate the iterator.
            _presses.erase(press);
            // An object deactivated while held gets neither the release nor the click.
            if (!pressed->activeInHierarchy()) break;
            PointerHandler* h = HandlerOn(*pressed);
            if (!h) break;
            h->OnPointerUp(e);
            // The hit test runs after OnPointerUp, so a handler that hides its object there gets
            // no click.
            if (HandlerObject(RaycastTarget(scene, e.position)) == pressed) h->OnPointerClick(e);
            break;
        }
        }
    }
}

} // namespace fm
