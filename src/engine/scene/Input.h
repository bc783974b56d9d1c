#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace fm {

// A pointer (mouse or touch) event in canvas units: origin at the canvas centre, y up.
struct PointerEvent {
    enum class Type { Down, Drag, Up };
    Type type = Type::Down;
    Vector2 position;
    int pointerId = 0;
};

// Receives the pointer events routed to its object: the down on it, then every drag and the up of that
// pointer wherever they happen; a click when the up lands on the same object.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent& /*e*/) {}
    virtual void OnDrag(const PointerEvent& /*e*/) {}
    virtual void OnPointerUp(const PointerEvent& /*e*/) {}
    virtual void OnPointerClick(const PointerEvent& /*e*/) {}
};

// A control that the keyboard and gamepad can reach: it takes the focus, and Enter (the pad's A) presses
// it; the release of that key lets go of it again.
class SubmitHandler {
public:
    virtual ~SubmitHandler() = default;
    virtual bool CanFocus() const { return true; }
    virtual void OnSubmit() = 0;
    virtual void OnSubmitRelease() {}
};

// What the platform feeds in each frame: pointer events, the steering vector of keyboard and gamepad,
// the keys pressed and released this frame (by name: "Return", "Escape", "Up", "P" ...), the text typed,
// and whether the window has the focus.
class Input {
public:
    void QueuePointer(PointerEvent e) { _pending.push_back(e); }
    void SetKeyAxis(Vector2 axis) { _keyAxis = axis; }
    Vector2 keyAxis() const { return _keyAxis; }
    void PressKey(std::string_view name) { _pendingKeys.emplace_back(name); }
    void ReleaseKey(std::string_view name) { _pendingReleases.emplace_back(name); }
    // Most frames no key moves: those answer without a look at the name.
    bool GetKeyDown(std::string_view name) const { return !_keysDown.empty() && Holds(_keysDown, name); }
    bool GetKeyUp(std::string_view name) const { return !_keysUp.empty() && Holds(_keysUp, name); }
    // Whether the game's window is in front; a game in the background stands still.
    void SetFocused(bool focused) { _focused = focused; }
    bool focused() const { return _focused; }
    // Text the keyboard produced (UTF-8), as a text field takes it this frame.
    void TypeText(std::string_view text) { _pendingText.append(text); }
    const std::string& typedText() const { return _typedText; }

    // The scene takes the frame's events at the start of a frame.
    void BeginFrame(std::vector<PointerEvent>& pointerEvents);

private:
    static bool Holds(const std::vector<std::string>& keys, std::string_view name);

    std::vector<PointerEvent> _pending;
    std::vector<std::string> _pendingKeys;
    std::vector<std::string> _keysDown;
    std::vector<std::string> _pendingReleases;
    std::vector<std::string> _keysUp;
    std::string _pendingText;
    std::string _typedText;
    Vector2 _keyAxis;
    bool _focused = true;
};

} // namespace fm
