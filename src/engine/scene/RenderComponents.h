#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Input.h"
#include "engine/scene/Math.h"

namespace fm {

// The render model: plain data that the platform draws after each frame. World objects draw by depth
// (sorting order, then lower on screen in front); interface canvases draw on top, in hierarchy order.

enum class Material { Default, Flash };  // Flash draws the picture's shape in plain white

// A picture in the world. Pictures face left; a negative horizontal scale mirrors them.
class SpriteRenderer final : public Component {
public:
    std::string sprite;             // picture name: assets/<sprite>.svg
    Color color;
    Material material = Material::Default;
    Vector2 size{1.0f, 1.0f};       // world units the picture is fitted into (aspect kept)
    Vector2 pivot{0.5f, 0.5f};      // 0..1 from the picture's bottom-left corner
    int sortingOrder = 0;
};

// Sorts the renderers below it as one unit, at the group's own depth.
class SortingGroup final : public Component {
public:
    int sortingOrder = 0;
    bool sortByY = true;  // lower on screen draws in front
};

class Camera final : public Component {
public:
    float orthographicSize = 8.0f;  // half the visible height, world units
    Color backgroundColor = Color::Hex(0x2f5d3a);
};

// Marks the root of an interface. Screen space canvases are laid out in canvas units (540 × 960, origin at
// the centre, y up); world space canvases are placed in the world by their own transform.
class Canvas final : public Component {
public:
    enum class RenderMode { ScreenSpace, WorldSpace };
    RenderMode renderMode = RenderMode::ScreenSpace;
    int sortingOrder = 0;
    static constexpr Vector2 kReferenceSize{540.0f, 960.0f};
};

// Size and pivot of an interface element, in canvas units, centred on its transform's position by pivot.
class RectTransform final : public Component {
public:
    Vector2 size{100.0f, 100.0f};
    Vector2 pivot{0.5f, 0.5f};
};

class Image final : public Component {
public:
    enum class FillMethod { None, Horizontal };
    std::string sprite;             // empty: a plain (optionally rounded) rectangle in color
    Color color;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;        // with Horizontal fill, the left part shown
    bool raycastTarget = true;
    bool preserveAspect = true;
    float cornerRadius = 0.0f;      // canvas units, plain rectangles only
    Color borderColor = Color::Clear();
    float borderWidth = 0.0f;
};

class Text final : public Component {
public:
    enum class Align { Left, Center, Right };
    std::string text;
    float fontSize = 28.0f;         // canvas units
    Color color;
    Align align = Align::Center;
    bool bold = false;
    Color outlineColor = Color::Clear();
    float outlineWidth = 0.0f;
    bool raycastTarget = false;
    bool shrinkToFit = false;       // one line, drawn smaller when it is wider than its rectangle (numbers)
};

class Button final : public Component, public PointerHandler {
public:
    bool interactable = true;
    std::function<void()> onClick;

    bool pressed() const { return _pressed; }

    void OnPointerDown(const PointerEvent&) override { _pressed = true; }
    void OnPointerUp(const PointerEvent&) override { _pressed = false; }
    void OnPointerClick(const PointerEvent&) override { Click(); }
    // What a press and release on the button does; the automation mode calls it directly.
    void Click() {
        if (interactable && isActiveAndEnabled() && onClick) onClick();
    }
    void OnDisable() override { _pressed = false; }

private:
    bool _pressed = false;
};

}  // namespace fm
