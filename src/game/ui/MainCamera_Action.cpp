/*
 * Moves the camera in LateUpdate towards Player plus the offsets while follow is set; the stage
 * and centre-view calls switch follow and place the camera at once.
 */
#include "game/ui/MainCamera_Action.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace fm {

void MainCamera_Action::JumpToPlayer() {
    if (Player) transform().SetPosition(Player->transform.position());
}

void MainCamera_Action::StageStart() {
    follow = true;
    JumpToPlayer();
}

void MainCamera_Action::CenterViewStart() {
    follow = false;
    transform().SetPosition(kCenterView);
}

void MainCamera_Action::CenterViewEnd() {
    follow = true;
    JumpToPlayer();
}

void MainCamera_Action::LateUpdate() {
    if (!follow || !Player) return;
    Vector3 p = Player->transform.position();
    cameraPosition = {p.x + offsetX, p.y + offsetY, kDepth};
    Vector3 current = transform().position();
    // The share moved this frame: 2 * 0.02 s gives 0.04 of the way left. The clamp stops frames
    // over 0.5 s from overshooting.
    float t = math::Clamp01(kFollowRate * scene().time().deltaTime);
    transform().SetPosition(current + (cameraPosition - current) * t);
}

} // namespace fm
