/*
 * Turns a scene into flat lists of sprites and widgets in drawing order, rebuilt from nothing by
 * each Collect. The camera is read first because Walk culls sprites against it; Walk then numbers
 * the objects it enters and gathers sprites, their depth keys and the canvases. The sprites are
 * ordered through those keys, and WalkWidgets expands the sorted canvases, parents before
 * children, into the world or the screen list. The fingerprint comes last, as it hashes the
 * finished lists in their final order.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include <type_traits>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace fm {

namespace {

// The local matrix with the object's animation pose applied.
Affine2 VisualLocal(const Transform& t) {
    // The pose adds to position and rotation but multiplies the scale: a scale of 2 under a pose
    // of 0.5 draws at 1.
    const AnimationPose& p = t.animationPose;
    return Affine2::Compose(t.localPosition.xy() + p.offset, t.localRotation + p.rotation,
                            {t.localScale.x * p.scale.x, t.localScale.y * p.scale.y});
}

// What the player sees of an element relative to its canvas: like EventSystem::CanvasMatrix, with poses.
Affine2 VisualCanvasMatrix(const Transform& t, const GameObject& canvas) {
    Affine2 m;
    // The climb stops short of the canvas, so the canvas's own transform is not in the result; for
    // a world canvas the caller multiplies it in as the placement. Parents go on the left because
    // the innermost transform applies first.
    for (const Transform* at = &t; at && &at->gameObject() != &canvas; at = at->parent())
        m = VisualLocal(*at) * m;
    return m;
}

Color WithAlpha(Color c, float alpha) {
    c.a *= alpha;
    return c;
}

WidgetState StateOf(const GameObject& object) {
    const auto* button = object.GetComponent<Button>();
    // A button component that is switched off draws as Normal; Disabled is for one that is enabled
    // but not interactable, and it wins over a press still held.
    if (!button || !button->enabled()) return WidgetState::Normal;
    if (!button->interactable) return WidgetState::Disabled;
    return button->pressed() ? WidgetState::Pressed : WidgetState::Normal;
}

template <class T> const T* Enabled(const GameObject& object) {
    const T* c = object.GetComponent<T>();
    return c && c->enabled() ? c : nullptr;
}

} // namespace

void RenderQueue::Collect(const Scene& scene) {
    _sprites.clear();
    _worldWidgets.clear();
    _screenWidgets.clear();
    _keys.clear();
    _canvases.clear();
    _nextIndex = 0;

    _camera = {};
    if (const Camera* cam = scene.mainCamera()) {
        _camera.present = true;
        _camera.position = cam->transform().position().xy();
        _camera.orthographicSize = cam->orthographicSize;
        _camera.background = cam->backgroundColor;
    }

    for (const GameObject* root : scene.roots()) {
        if (root->activeInHierarchy()) Walk(*root, nullptr, false);
    }
    SortSprites();

    std::stable_sort(_canvases.begin(), _canvases.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
        return std::tie(a.canvas->sortingOrder, a.index) < std::tie(b.canvas->sortingOrder, b.index);
    });
    for (const CanvasEntry& entry : _canvases) {
        const GameObject& canvas = entry.canvas->gameObject();
        if (entry.canvas->renderMode == Canvas::RenderMode::WorldSpace) {
            const Affine2 placement = canvas.transform.visualMatrix();
            WalkWidgets(canvas, canvas, &placement, _worldWidgets);
        } else {
            WalkWidgets(canvas, canvas, nullptr, _screenWidgets);
        }
    }
    TakeFingerprint();
}

namespace {

// FNV-1a, 64 bits, over the bytes of the values fed to it.
class Fingerprint {
public:
    void Add(std::string_view bytes) {
        for (char c : bytes)
            _hash = (_hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
        // The length too, so that neighbouring names cannot trade letters.
        Add(bytes.size());
    }
    template <class T> void Add(const T& value) {
        // A string_view would pass this check too, but the plain overload above is preferred for
        // it, so its letters are hashed and not its pointer. The raw bytes are fed in, padding
        // included, so types with gaps between members do not belong here.
        static_assert(std::is_trivially_copyable_v<T>);
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes)
            _hash = (_hash ^ b) * 0x100000001B3ull;
    }
    uint64_t value() const { return _hash; }

private:
    uint64_t _hash = 0xCBF29CE484222325ull;
};

// Every field of WidgetDraw has to be fed in: one left out could change without changing the
// fingerprint, and the frame would be taken for the last one drawn.
void AddWidget(Fingerprint& f, const WidgetDraw& w) {
    f.Add(w.kind);
    f.Add(w.corners);
    f.Add(w.color);
    f.Add(w.state);
    f.Add(w.sprite);
    f.Add(w.fill);
    f.Add(w.preserveAspect);
    f.Add(w.cornerRadius);
    f.Add(w.borderColor);
    f.Add(w.borderWidth);
    f.Add(w.text);
    f.Add(w.fontSize);
    f.Add(w.align);
    f.Add(w.bold);
    f.Add(w.outlineColor);
    f.Add(w.outlineWidth);
    f.Add(w.shrinkToFit);
}

} // namespace

void RenderQueue::TakeFingerprint() {
    _itemPrints.clear();
    for (const SpriteDraw& s : _sprites) {
        Fingerprint f;
        f.Add(s.sprite);
        f.Add(s.matrix);
        f.Add(s.size);
        f.Add(s.pivot);
        f.Add(s.color);
        f.Add(s.material);
        _itemPrints.push_back(f.value());
    }
    for (const auto* widgets : {&_worldWidgets, &_screenWidgets}) {
        for (const WidgetDraw& w : *widgets) {
            Fingerprint f;
            AddWidget(f, w);
            _itemPrints.push_back(f.value());
        }
    }
    Fingerprint f;
    f.Add(_camera.present);
    f.Add(_camera.position);
    f.Add(_camera.orthographicSize);
    f.Add(_camera.background);
    // The counts mark where one list ends and the next begins: without them, a lone widget moved
    // from the world list to the screen list would give the same sequence of item hashes.
    f.Add(_sprites.size());
    f.Add(_worldWidgets.size());
    f.Add(_screenWidgets.size());
    for (uint64_t item : _itemPrints)
        f.Add(item);
    _fingerprint = f.value();
}

void RenderQueue::Walk(const GameObject& object, const Unit* unit, bool insideCanvas) {
    int index = _nextIndex++;
    if (const auto* canvas = object.GetComponent<Canvas>()) {
        // A disabled canvas hides its whole subtree, sprites and nested canvases included, since
        // the walk goes no deeper.
        if (!canvas->enabled()) return;
        _canvases.push_back({canvas, index});
        insideCanvas = true;
    }

    // Lives in this call's frame, which is long enough: the pointer to it is handed only to the
    // calls for the children below. A nested group replaces the outer one for its own subtree.
    Unit own;
    if (const auto* group = Enabled<SortingGroup>(object); group && !insideCanvas) {
        // Keys sort ascending and later items draw on top, so y is negated: objects at y 3 and y
        // -2 get -3 and 2, and the lower one is drawn last. A group not sorted by y competes as if
        // it stood at 0.
        own = {group->sortingOrder, group->sortByY ? -object.transform.position().y : 0.0f, index};
        unit = &own;
    }

    if (const auto* renderer = Enabled<SpriteRenderer>(object);
        renderer && !insideCanvas && !renderer->sprite.empty() &&
        InView(object.transform.visualMatrix(), renderer->size)) {
        const Transform& t = object.transform;
        _sprites.push_back({renderer->sprite, t.visualMatrix(), renderer->size, renderer->pivot,
                            WithAlpha(renderer->color, t.visualAlpha()), renderer->material});
        Unit alone{renderer->sortingOrder, -t.position().y, index};
        const Unit& u = unit ? *unit : alone;
        _keys.push_back({u.order, u.y, u.index, renderer->sortingOrder, index, _sprites.size() - 1});
    }

    for (const Transform* child : object.transform.children()) {
        // The object's own flag is enough here, as the walk only reaches children through active
        // parents.
        if (child->gameObject().activeSelf()) Walk(child->gameObject(), unit, insideCanvas);
    }
}

// Whatever the pivot, the picture lies within its size's reach of the pivot's point, stretched by the matrix.
bool RenderQueue::InView(const Affine2& m, Vector2 size) const {
    if (!_camera.present) return true; // nothing of the world is drawn then anyway
    // A generous bound, so a sprite just outside may be kept. With half height 8 the half width is
    // 4.5; an unrotated, unscaled 1 by 1 sprite has reach 2 * 2 = 4 and stays while within 8.5
    // sideways and 12 vertically of the camera.
    const float reach =
        (std::fabs(m.a) + std::fabs(m.b) + std::fabs(m.c) + std::fabs(m.d)) * (size.x + size.y);
    const float halfHeight = _camera.orthographicSize;
    const float halfWidth = halfHeight * kViewAspect;
    return std::fabs(m.tx - _camera.position.x) <= halfWidth + reach &&
           std::fabs(m.ty - _camera.position.y) <= halfHeight + reach;
}

void RenderQueue::SortSprites() {
    std::sort(_keys.begin(), _keys.end(), [](const DepthKey& a, const DepthKey& b) {
        // The unit comes before the inner order: with equal order and y, a renderer of inner order
        // 3 in unit 5 still precedes one of inner order 1 in unit 9. The index is unique to each
        // object, so no two keys tie and the unstable sort gives the same result each frame.
        return std::tie(a.order, a.y, a.unit, a.inner, a.index) <
               std::tie(b.order, b.y, b.unit, b.inner, b.index);
    });
    _sorted.clear();
    // The keys hold positions in the unsorted list, so that list must stay untouched until every
    // item is copied.
    for (const DepthKey& k : _keys)
        _sorted.push_back(_sprites[k.item]);
    _sprites.swap(_sorted);
}

void RenderQueue::WalkWidgets(const GameObject& object, const GameObject& canvas, const Affine2* placement,
                              std::vector<WidgetDraw>& out) {
    // The walk starts at the canvas itself, hence the first test. A nested canvas is skipped even
    // when disabled, so its elements do not fall to the outer one.
    if (&object != &canvas && object.GetComponent<Canvas>()) return; // a nested canvas draws on its own

    const auto* image = Enabled<Image>(object);
    const auto* text = Enabled<Text>(object);
    if (image || text) {
        Affine2 m = VisualCanvasMatrix(object.transform, canvas);
        if (placement) m = *placement * m;
        Vector2 size, pivot{0.5f, 0.5f};
        if (const auto* rect = object.GetComponent<RectTransform>()) {
            size = rect->size;
            pivot = rect->pivot;
        }
        // The pivot is the local origin: a 100 by 40 element with pivot 0.5, 0.5 starts at -50,
        // -20.
        float left = -pivot.x * size.x, bottom = -pivot.y * size.y;
        // Lengths drawn with the element (font size, corner radius, border) scale with it, as its height
        // does.
        float scale = std::hypot(m.c, m.d);
        WidgetDraw base;
        base.corners = {m.Apply({left, bottom}), m.Apply({left + size.x, bottom}),
                        m.Apply({left + size.x, bottom + size.y}), m.Apply({left, bottom + size.y})};
        base.state = StateOf(object);
        float alpha = object.transform.visualAlpha();

        // An element with both components yields two items, the image first so that the text lies
        // on top.
        if (image) {
            WidgetDraw d = base;
            d.kind = WidgetDraw::Kind::Image;
            d.color = WithAlpha(image->color, alpha);
            d.sprite = image->sprite;
            d.fill =
                image->fillMethod == Image::FillMethod::Horizontal ? math::Clamp01(image->fillAmount) : 1.0f;
            d.preserveAspect = image->preserveAspect;
            d.cornerRadius = image->cornerRadius * scale;
            d.borderColor = WithAlpha(image->borderColor, alpha);
            d.borderWidth = image->borderWidth * scale;
            out.push_back(d);
        }
        if (text) {
            WidgetDraw d = base;
            d.kind = WidgetDraw::Kind::Text;
            d.color = WithAlpha(text->color, alpha);
            d.text = text->text;
            d.fontSize = text->fontSize * scale;
            d.align = text->align;
            d.bold = text->bold;
            d.outlineColor = WithAlpha(text->outlineColor, alpha);
            d.outlineWidth = text->outlineWidth * scale;
            d.shrinkToFit = text->shrinkToFit;
            out.push_back(d);
        }
    }

    for (const Transform* child : object.transform.children()) {
        if (child->gameObject().activeSelf()) WalkWidgets(child->gameObject(), canvas, placement, out);
    }
}

} // namespace fm
