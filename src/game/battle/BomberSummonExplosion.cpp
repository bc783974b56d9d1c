/*
 * Hands a disappearing object's shot damage and position over to a separate explosion object.
 */
#include "game/battle/BomberSummonExplosion.h"

#include "engine/scene/GameObject.h"

#include "game/battle/ExplosionScript.h"
#include "game/battle/MissileScript.h"

namespace fm {

void BomberSummonExplosion::OnDisable() {
    if (!Explosion) return;
    Explosion->SetActive(true);
    if (auto* blast = Explosion->GetComponent<ExplosionScript>()) {
        // Without a MissileScript here the blast still goes off, with damage 0.
        const auto* shot = gameObject().GetComponent<MissileScript>();
        blast->InitData(shot ? shot->GetDam() : 0);
    }
    Explosion->transform.SetPosition(transform().position());
}

} // namespace fm
