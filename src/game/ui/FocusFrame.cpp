/*
 * Each frame the ring is matched to the focused control's centre and drawn size, or hidden when no
 * focus is to be shown.
 */
#include "game/ui/FocusFrame.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

namespace fm {

namespace {

// The control's size as drawn: its rectangle scaled by every transform up to its canvas.
Vector2 DrawnSize(const GameObject& control) {
    Vector2 size = control.GetComponent<RectTransform>()->size;
    for (const Transform* t = &control.transform; t; t = t->parent()) {
        // The canvas's own scale is left out, as the ring's size is in canvas units.
        if (t->gameObject().GetComponent<Canvas>()) break;
        size.x *= std::abs(t->localScale.x);
        size.y *= std::abs(t->localScale.y);
    }
    return size;
}

} // namespace

void FocusFrame::LateUpdate() {
    if (!ring) return;
    const EventSystem& events = scene().eventSystem();
    GameObject* control = events.focusShown() ? events.focused() : nullptr;
    ring->SetActive(control != nullptr);
    if (!control) return;
    const Vector2 at = EventSystem::CanvasCentre(*control);
    ring->transform.localPosition = {at.x, at.y, 0.0f};
    // The margin counts on both sides: a 100 by 40 control gets a 116 by 56 ring.
    ring->GetComponent<RectTransform>()->size = DrawnSize(*control) + Vector2{2 * kMargin, 2 * kMargin};
    if (auto* image = ring->GetComponent<Image>()) {
        // Beat runs from 0 to 1, so alpha stays within 0.6 to 1, even in stopped time.
        const float beat = 0.5f + 0.5f * std::sin(static_cast<float>(scene().time().unscaledTime) * 6.0f);
        image->borderColor.a = 0.6f + 0.4f * beat;
    }
}

} // namespace fm
