#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Transform.h"

namespace fm {

class GameObject;
class Scene;

// What the main camera looks at; absent when the scene has no active main camera.
struct CameraView {
    bool present = false;
    Vector2 position;
    float orthographicSize = 8.0f;
    Color background = Color::Black();
};

// A picture in the world. `matrix` maps the picture's own world units (origin at its pivot) to the world;
// the picture is fitted into `size` keeping its aspect.
struct SpriteDraw {
    std::string_view sprite;
    Affine2 matrix;
    Vector2 size;
    Vector2 pivot;
    Color color; // the renderer's colour with the animated alpha applied
    Material material = Material::Default;
};

// How a button draws: pressed ones darker, non-interactable ones grey.
enum class WidgetState { Normal, Pressed, Disabled };

// An image or a text of an interface canvas. Its rectangle is given by its corners in canvas units (screen
// canvases) or world units (world canvases), so a rotated or mirrored element stays exact; its lengths
// (corner radius, border, font size, outline) are in the same units.
struct WidgetDraw {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    std::array<Vector2, 4> corners; // bottom-left, bottom-right, top-right, top-left
    Color color;                    // with the animated alpha applied
    WidgetState state = WidgetState::Normal;

    // Images: a picture, or a plain rectangle (optionally rounded, with a border) when the sprite is empty.
    std::string_view sprite;
    float fill = 1.0f; // the left part of the rectangle shown
    bool preserveAspect = true;
    float cornerRadius = 0.0f;
    Color borderColor = Color::Clear();
    float borderWidth = 0.0f;

    // Texts.
    std::string_view text;
    float fontSize = 0.0f;
    Text::Align align = Text::Align::Center;
    bool bold = false;
    Color outlineColor = Color::Clear();
    float outlineWidth = 0.0f;
    bool shrinkToFit = false;
};

// Collects what a scene shows this frame as plain draw items, in drawing order: the world sprites by
// depth, then the world-space canvases, then the screen-space canvases on top. The string views point
// into the scene's components: use the items before the scene changes again.
//
// Depth: a renderer below a SortingGroup sorts with the nearest group as one unit, at the group's order
// and (when the group sorts by y) its object's world y, lower in front; inside the unit the renderers go by
// their own order, then hierarchy order. A renderer without a group is a unit of its own, sorted by y.
// Canvases go by their sorting order, each in hierarchy order: parents first, later siblings on top.
//
// World sprites wholly outside the main camera's view are left out: the view is the 9:16 portrait canvas,
// its half height the camera's orthographic size.
class RenderQueue {
public:
    static constexpr float kViewAspect = 9.0f / 16.0f; // width over height
    void Collect(const Scene& scene);

    const CameraView& camera() const { return _camera; }
    const std::vector<SpriteDraw>& sprites() const { return _sprites; }
    const std::vector<WidgetDraw>& worldWidgets() const { return _worldWidgets; }
    const std::vector<WidgetDraw>& screenWidgets() const { return _screenWidgets; }
    // A hash of everything drawn (the camera, every item with its picture names and texts): a frame whose
    // fingerprint equals the last one drawn looks the same, and need not be drawn again.
    uint64_t fingerprint() const { return _fingerprint; }
    // The same for each item on its own, in drawing order: the sprites, the world widgets, the screen
    // widgets.
    const std::vector<uint64_t>& itemPrints() const { return _itemPrints; }

private:
    struct DepthKey {
        int order;
        float y;
        int unit; // hierarchy index of the unit's object, so units never interleave
        int inner;
        int index;
        size_t item;
    };
    struct Unit {
        int order;
        float y;
        int index;
    };
    struct CanvasEntry {
        const Canvas* canvas;
        int index;
    };

    void Walk(const GameObject& object, const Unit* unit, bool insideCanvas);
    // `placement` puts a world canvas in the world; null for a screen canvas.
    void WalkWidgets(const GameObject& object, const GameObject& canvas, const Affine2* placement,
                     std::vector<WidgetDraw>& out);
    bool InView(const Affine2& matrix, Vector2 size) const;
    void SortSprites();
    void TakeFingerprint();

    CameraView _camera;
    std::vector<SpriteDraw> _sprites;
    std::vector<WidgetDraw> _worldWidgets;
    std::vector<WidgetDraw> _screenWidgets;
    std::vector<DepthKey> _keys;
    std::vector<SpriteDraw> _sorted;
    std::vector<CanvasEntry> _canvases;
    int _nextIndex = 0;
    std::vector<uint64_t> _itemPrints;
    uint64_t _fingerprint = 0;
};

} // namespace fm
