/*
 * Enabling the panel brings both offers back for as long as newStartSw stays set.
 */
#include "game/ui/InGameShopPanel.h"

#include "engine/scene/GameObject.h"

namespace fm {

void InGameShopPanel::NewStageStart() {
    if (Btn1) Btn1->SetActive(true);
    if (Btn2) Btn2->SetActive(true);
}

void InGameShopPanel::OnEnable() {
    if (newStartSw) NewStageStart();
}

} // namespace fm
