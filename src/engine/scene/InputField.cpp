/*
 * Edits a UTF-8 string by whole characters and mirrors it to the widgets. Update and
 * SetTextAsTyped both add text through Append, which holds the limit. Refresh runs before the
 * callback, so a listener finds the widgets already up to date.
 */
#include "engine/scene/InputField.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"

namespace fm {

namespace {

// Bytes of the form 10xxxxxx continue a UTF-8 character: of "é" (C3 A9) only A9 matches, so it
// counts once.
bool Continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

size_t Characters(std::string_view s) {
    size_t n = 0;
    for (char byte : s)
        n += Continuation(byte) ? 0 : 1;
    return n;
}

} // namespace

void InputField::SetTextAsTyped(std::string_view typed) {
    _text.clear();
    Append(typed);
    Refresh();
    if (onValueChanged) onValueChanged(_text);
}

void InputField::Focus(bool focused) {
    _focused = focused && isActiveAndEnabled();
}

void InputField::Update() {
    if (!_focused) return;
    const Input& input = scene().input();
    const std::string before = _text;
    if (input.GetKeyDown("Backspace") && !_text.empty()) {
        size_t cut = _text.size() - 1;
        // Steps back to the lead byte, so that "é" loses both its bytes, not just the last.
        while (cut > 0 && Continuation(_text[cut]))
            --cut;
        _text.erase(cut);
    }
    Append(input.typedText());
    // Tested after Append, so text typed in the same frame as Return is still taken.
    if (input.GetKeyDown("Return") || input.GetKeyDown("Escape")) _focused = false;
    if (_text == before) return;
    Refresh();
    if (onValueChanged) onValueChanged(_text);
}

// Whole characters only: a character that would pass the limit is dropped with everything after it.
void InputField::Append(std::string_view typed) {
    size_t count = Characters(_text);
    for (size_t at = 0; at < typed.size();) {
        size_t end = at + 1;
        while (end < typed.size() && Continuation(typed[end]))
            ++end;
        if (characterLimit != 0 && count >= characterLimit) break;
        _text.append(typed.substr(at, end - at));
        ++count;
        at = end;
    }
}

void InputField::Refresh() {
    if (textComponent) textComponent->text = _text;
    if (placeholder) placeholder->SetActive(_text.empty());
}

} // namespace fm
