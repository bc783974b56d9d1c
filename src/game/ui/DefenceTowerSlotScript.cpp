/*
 * A press reports the slot and brings the one shared marker to this button. Enabling a slot button
 * hides the marker, so no old choice stays marked.
 */
#include "game/ui/DefenceTowerSlotScript.h"

#include "engine/scene/GameObject.h"

namespace fm {

void DefenceTowerSlotScript::OnEnable() {
    if (SelectedBtn && SelectedBtn->activeSelf()) SelectedBtn->SetActive(false);
}

void DefenceTowerSlotScript::PressBtn() {
    if (OpenDeploySoldier) OpenDeploySoldier(slotNum);
    if (!SelectedBtn) return;
    SelectedBtn->SetActive(true);
    SelectedBtn->transform.SetParent(&transform(), false);
    SelectedBtn->transform.localPosition = Vector3{0.0f, 0.0f, -1.0f};
}

} // namespace fm
