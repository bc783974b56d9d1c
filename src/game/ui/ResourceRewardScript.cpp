/*
 * Fills a reward label, lifts it a little each fixed step and hides it when its time is up.
 */
#include "game/ui/ResourceRewardScript.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

namespace fm {

void ResourceRewardScript::SetRewardData(int reward) {
    // A label used again gets its full 3 s, rising about 0.6 units in all.
    time = 0.0f;
    if (rewardText) rewardText->text = "+ " + std::to_string(reward);
}

void ResourceRewardScript::FixedUpdate() {
    float dt = scene().time().deltaTime;
    time += dt;
    if (time > kLife) gameObject().SetActive(false);
    transform().SetPosition(transform().position() + Vector3{0.0f, kRise * dt, 0.0f});
}

} // namespace fm
