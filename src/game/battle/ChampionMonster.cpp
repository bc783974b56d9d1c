/*
 * Deactivates its own object once 2.5 seconds have passed, restarting the count whenever it is
 * enabled again.
 */
#include "game/battle/ChampionMonster.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace fm {

void ChampionMonster::OnEnable() {
    lifeTime = 0.0f;
}

void ChampionMonster::Update() {
    lifeTime += scene().time().deltaTime;
    if (lifeTime > kShowSeconds) gameObject().SetActive(false);
}

} // namespace fm
