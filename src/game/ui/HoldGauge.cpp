#include "game/ui/HoldGauge.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

#include "game/ui/HoldButton.h"

namespace fm {

// Real time, so the gauge answers while the game stands still too.
void HoldGauge::Update() {
    if (!button || !fill) return;
    const bool held = button->held();
    const float step = scene().time().unscaledDeltaTime / kFillSeconds;
    fill->fillAmount = std::clamp(fill->fillAmount + (held ? step : -step), 0.0f, 1.0f);
    if (glow) glow->SetActive(held);
}

} // namespace fm
