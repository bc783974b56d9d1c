#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Input.h"

namespace fm {

class GameObject;
class Text;

// A one-line text field. A press on it gives it the keyboard; while it has it, the text typed each frame
// is appended and Backspace takes off the last character; Return, Escape or hiding the field lets the
// keyboard go. The field shows its text on its text widget, and the placeholder while it is empty.
class InputField final : public Component, public PointerHandler {
public:
    Text* textComponent = nullptr;
    GameObject* placeholder = nullptr;
    size_t characterLimit = 0; // characters (not bytes); 0: no limit
    std::function<void(const std::string&)> onValueChanged;

    const std::string& text() const { return _text; }
    bool isFocused() const { return _focused; }

    // Replaces the whole text, as a player who selects it all and types anew; the limit applies.
    void SetTextAsTyped(std::string_view typed);
    void Focus(bool focused);

    void OnPointerClick(const PointerEvent&) override { Focus(true); }
    void OnEnable() override { Refresh(); }
    void OnDisable() override { _focused = false; }
    void Update() override;

private:
    void Append(std::string_view typed);
    void Refresh();

    std::string _text;
    bool _focused = false;
};

} // namespace fm
