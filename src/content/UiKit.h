#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/RenderComponents.h"

#include "game/data/Enums.h"

#include "content/InterfaceTexts.h"

namespace fm {

class GameObject;
class Scene;
class Transform;

// Small builders for interface elements on a canvas: every element gets a RectTransform of the given
// size centred on its position (canvas units, y up). Decorative pictures and texts never take the pointer,
// so they cannot swallow a press meant for the stick or a button below them.
namespace ui {

GameObject& Node(Scene& scene, std::string name, Transform& parent, Vector2 position, Vector2 size);
// A plain rounded rectangle with a border.
Image& Panel(Scene& scene, std::string name, Transform& parent, Vector2 position, Vector2 size, Color fill,
             float cornerRadius, Color border = Color::Clear(), float borderWidth = 0.0f);
Image& Picture(Scene& scene, std::string name, Transform& parent, std::string sprite, Vector2 position,
               Vector2 size);
// A modal panel's root: a dim layer over the whole canvas that takes every press, so nothing behind the
// open panel reacts.
GameObject& Dim(Scene& scene, std::string name, Transform& canvas);
Text& Label(Scene& scene, std::string name, Transform& parent, std::string text, Vector2 position,
            Vector2 size, float fontSize, Color color = Color::White(),
            Text::Align align = Text::Align::Center, bool bold = true);
// A rounded button face; put its caption and icons on it as children.
Button& FaceButton(Scene& scene, std::string name, Transform& parent, Vector2 position, Vector2 size,
                   Color fill, Color border);

// The label shows the current language's text of a shop key (LanguageStr).
Text& Keyed(Text& text, ShopType key);
// The label shows one of two texts by the current language (LocalizedText).
Text& Localized(Text& text, const words::Words& texts);

// An overlay in the world with a world canvas of its own, so it can hang under a monster or the plain world
// parent without turning the sprites beside it into interface elements. Canvas units match the screen:
// one world unit is 60 of them. A parent, when given, holds it from the start.
GameObject& WorldCanvasRoot(Scene& scene, std::string name, Vector2 size, int sortingOrder,
                            Transform* parent = nullptr);
// A hit-point bar's face on root: the dark rounded frame and its horizontal fill "bar" in that colour.
Image& HitPointBar(Scene& scene, GameObject& root, Color fill);

} // namespace ui

} // namespace fm
