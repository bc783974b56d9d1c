/*
 * Uses _held to pair each press with one release, however many events arrive.
 */
#include "game/ui/HoldButton.h"

namespace fm {

void HoldButton::OnPointerDown(const PointerEvent&) {
    if (_held) return;
    _held = true;
    if (onPress) onPress();
}

void HoldButton::OnPointerUp(const PointerEvent&) {
    Release();
}

void HoldButton::OnDisable() {
    Release();
}

void HoldButton::Release() {
    if (!_held) return;
    // Cleared first, so an onRelease that hides the control cannot release twice.
    _held = false;
    if (onRelease) onRelease();
}

} // namespace fm
