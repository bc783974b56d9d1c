/*
 * SetMineData arms the mine and places it with its damage; the first soldier body to enter the
 * trigger then disarms it, passes that damage on and plays the animation.
 */
#include "game/battle/BossMineScript.h"

#include "engine/scene/Animator.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "game/battle/SoldierStatus.h"

namespace fm {

void BossMineScript::Awake() {
    _soldierBodyLayer = scene().layers().NameToLayer("SoldierBody");
}

void BossMineScript::SetMineData(int dam, float /*speed*/, float posx, float posy) {
    Arm(true);
    bossDam = dam;
    transform().SetPosition({posx, posy, kDepth});
}

void BossMineScript::OnTriggerEnter2D(Collider2D& other) {
    if (other.gameObject().layer != _soldierBodyLayer || !_attackSw) return;
    // Once per arming.
    Arm(false);
    // The collider belongs to the body, so SoldierStatus is looked up on its parent; without
    // either, the mine is spent but hurts nobody.
    if (Transform* soldier = other.transform().parent()) {
        if (auto* status = soldier->gameObject().GetComponent<SoldierStatus>()) status->ApplyDamage(bossDam);
    }
    if (auto* animator = gameObject().GetComponentInChildren<Animator>()) animator->Play("Mine");
}

void BossMineScript::Arm(bool armed) {
    _attackSw = armed;
    if (ArmedCue) ArmedCue->SetActive(armed);
}

} // namespace fm
