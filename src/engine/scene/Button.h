#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/EventSystem.h"
#include "engine/scene/Input.h"

namespace fm {

class Button final : public Component, public PointerHandler, public SubmitHandler {
public:
    bool interactable = true;
    std::function<void()> onClick;

    bool pressed() const { return _pressed; }

    void OnPointerDown(const PointerEvent&) override { _pressed = true; }
    void OnPointerUp(const PointerEvent&) override { _pressed = false; }
    void OnPointerClick(const PointerEvent&) override { Click(); }
    // What a press and release on the button does; the automation mode calls it directly. A button beneath
    // an open modal panel does nothing, however the click reaches it.
    void Click() {
        if (interactable && isActiveAndEnabled() && onClick &&
            !EventSystem::BlockedByModal(scene(), gameObject()))
            onClick();
    }
    void OnDisable() override { _pressed = false; }
    bool CanFocus() const override { return interactable; }
    void OnSubmit() override { Click(); }

private:
    bool _pressed = false;
};

} // namespace fm
