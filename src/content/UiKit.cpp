/*
 * Builds interface elements as scene objects, in layers: Node makes the bare object with its
 * rectangle, and Panel, Picture, Label and FaceButton put a drawable on it. Dim turns a Panel into
 * a modal layer that catches presses. Keyed and Localized take a finished label and tie its text
 * to the language. WorldCanvasRoot starts a separate canvas in the world, on which HitPointBar can
 * draw.
 */
#include "content/UiKit.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/ModalPanel.h"
#include "engine/scene/Scene.h"

#include "game/data/TableData.h"
#include "game/ui/LanguageStr.h"
#include "game/ui/LocalizedText.h"

#include "content/InterfaceStyle.h"

namespace fm::ui {

GameObject& Node(Scene& scene, std::string name, Transform& parent, Vector2 position, Vector2 size) {
    GameObject& object = scene.CreateObject(std::move(name), &parent);
    object.layer = scene.layers().NameToLayer("UI");
    object.transform.localPosition = position;
    object.AddComponent<RectTransform>().size = size;
    return object;
}

Image& Panel(Scene& scene, std::string name, Transform& parent, Vector2 position, Vector2 size, Color fill,
             float cornerRadius, Color border, float borderWidth) {
    Image& image = Node(scene, std::move(name), parent, position, size).AddComponent<Image>();
    image.color = fill;
    image.cornerRadius = cornerRadius;
    image.borderColor = border;
    image.borderWidth = borderWidth;
    image.raycastTarget = false;
    return image;
}

GameObject& Dim(Scene& scene, std::string name, Transform& canvas) {
    Image& dim =
        Panel(scene, std::move(name), canvas, {0.0f, 0.0f}, Canvas::kReferenceSize, style::kDim, 0.0f);
    // Panel has just switched presses off, so this has to come after it.
    dim.raycastTarget = true;
    dim.gameObject().AddComponent<ModalPanel>();
    return dim.gameObject();
}

Image& Picture(Scene& scene, std::string name, Transform& parent, std::string sprite, Vector2 position,
               Vector2 size) {
    Image& image = Node(scene, std::move(name), parent, position, size).AddComponent<Image>();
    image.sprite = std::move(sprite);
    image.raycastTarget = false;
    return image;
}

Text& Label(Scene& scene, std::string name, Transform& parent, std::string text, Vector2 position,
            Vector2 size, float fontSize, Color color, Text::Align align, bool bold) {
    Text& label = Node(scene, std::move(name), parent, position, size).AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.align = align;
    label.bold = bold;
    label.outlineColor = style::kTextOutline;
    label.outlineWidth = style::kTextOutlineWidth;
    return label;
}

Button& FaceButton(Scene& scene, std::string name, Transform& parent, Vector2 position, Vector2 size,
                   Color fill, Color border) {
    GameObject& object = Node(scene, std::move(name), parent, position, size);
    // Not made through Panel, which would turn raycastTarget off; the face keeps Image's default.
    Image& face = object.AddComponent<Image>();
    face.color = fill;
    face.cornerRadius = style::kButtonRadius;
    face.borderColor = border;
    face.borderWidth = style::kButtonBorder;
    return object.AddComponent<Button>();
}

Text& Keyed(Text& text, ShopType key) {
    text.gameObject().AddComponent<LanguageStr>().shopType = key;
    // The text is filled in at once if the table is there. With no table, or no entry for the key,
    // the label keeps the text it was made with; LanguageStr holds the key either way.
    if (TableData::shopDescription) {
        if (auto it = TableData::shopDescription->find(static_cast<int>(key));
            it != TableData::shopDescription->end()) {
            text.text = it->second;
        }
    }
    return text;
}

Text& Localized(Text& text, const words::Words& texts) {
    auto& localized = text.gameObject().AddComponent<LocalizedText>();
    localized.english = texts.english;
    localized.korean = texts.korean;
    text.text = LocalizedText::KoreanTexts() ? localized.korean : localized.english;
    return text;
}

GameObject& WorldCanvasRoot(Scene& scene, std::string name, Vector2 size, int sortingOrder,
                            Transform* parent) {
    // Made without Node, so that the object is not put on the "UI" layer and parent may be null.
    GameObject& root = scene.CreateObject(std::move(name), parent);
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.renderMode = Canvas::RenderMode::WorldSpace;
    canvas.sortingOrder = sortingOrder;
    root.AddComponent<RectTransform>().size = size;
    // Sizes stay in canvas units and the scale shrinks them, children included: at 60 units to a
    // world unit, a root 160 wide covers about 2.67 world units.
    const float s = style::kWorldUnitsPerCanvasUnit;
    root.transform.localScale = {s, s, 1.0f};
    return root;
}

Image& HitPointBar(Scene& scene, GameObject& root, Color fill) {
    // The root must already have its RectTransform, as one from WorldCanvasRoot does.
    const Vector2 size = root.GetComponent<RectTransform>()->size;
    Image& frame = root.AddComponent<Image>();
    frame.color = Color::Hex(0x1a1016, 0.85f);
    frame.cornerRadius = size.y / 2;
    frame.raycastTarget = false;
    // Four units smaller each way leaves a 2-unit rim of frame all round. For a root 12 high the
    // bar is 8 high with radius 4, inside the frame's radius of 6. Both root sizes must exceed 4.
    Image& bar =
        Panel(scene, "bar", root.transform, {0.0f, 0.0f}, {size.x - 4, size.y - 4}, fill, (size.y - 4) / 2);
    bar.fillMethod = Image::FillMethod::Horizontal;
    return bar;
}

} // namespace fm::ui
