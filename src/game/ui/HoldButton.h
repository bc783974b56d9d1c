#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Input.h"

namespace fm {

// A control that acts while it is held: onPress when the finger goes down on it, onRelease when the
// finger lifts (wherever it is then) or the control is hidden while held. Enter (the pad's A) holds it
// the same way while the key is down.
class HoldButton final : public Component, public PointerHandler, public SubmitHandler {
public:
    std::function<void()> onPress;
    std::function<void()> onRelease;

    bool held() const { return _held; }

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnDisable() override;
    void OnSubmit() override { OnPointerDown({}); }
    void OnSubmitRelease() override { Release(); }

private:
    void Release();

    bool _held = false;
};

} // namespace fm
