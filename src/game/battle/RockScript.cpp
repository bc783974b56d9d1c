/*
 * Takes damage off a rock's hit points, switches the rock off when none are left, and shows the
 * remaining share on its bar when asked.
 */
#include "game/battle/RockScript.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"

namespace fm {

void RockScript::OnEnable() {
    hp = kHp;
    maxHp = kHp;
}

void RockScript::ApplyDamage(int dam) {
    hp -= dam;
    if (hp <= 0) gameObject().SetActive(false);
}

void RockScript::UpdateHpBar() {
    if (!Hpbar) return;
    if (auto* image = Hpbar->GetComponent<Image>())
        image->fillAmount = static_cast<float>(hp) / static_cast<float>(maxHp);
}

} // namespace fm
