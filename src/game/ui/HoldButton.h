#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Input.h"

namespace fm {

// A control that acts while it is held: onPress when the finger goes down on it, onRelease when the
// finger lifts (wherever it is then) or the control is hidden while held.
class HoldButton final : public Component, public PointerHandler {
public:
    std::function<void()> onPress;
    std::function<void()> onRelease;

    bool held() const { return _held; }

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnDisable() override;

private:
    void Release();

    bool _held = false;
};

} // namespace fm
