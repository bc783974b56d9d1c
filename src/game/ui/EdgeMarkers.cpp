#include "game/ui/EdgeMarkers.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace fm {

EdgeMarkers::Placement EdgeMarkers::Place(Vector2 target, Vector2 visibleMin, Vector2 visibleMax,
                                          float inset) {
    if (target.x >= visibleMin.x && target.x <= visibleMax.x && target.y >= visibleMin.y &&
        target.y <= visibleMax.y)
        return {};
    const Vector2 centre = (visibleMin + visibleMax) * 0.5f;
    const Vector2 half{std::max(0.0f, (visibleMax.x - visibleMin.x) * 0.5f - inset),
                       std::max(0.0f, (visibleMax.y - visibleMin.y) * 0.5f - inset)};
    const Vector2 away = target - centre;
    // The line leaves the inner rectangle through the side it reaches first.
    float reach = 1.0f;
    if (away.x != 0.0f) reach = std::min(reach, half.x / std::fabs(away.x));
    if (away.y != 0.0f) reach = std::min(reach, half.y / std::fabs(away.y));
    float turn = std::atan2(away.y, away.x) * math::Rad2Deg - 90.0f;
    if (turn <= -180.0f) turn += 360.0f; // straight down is a half turn, whichever way
    return {true, centre + away * reach, turn};
}

void EdgeMarkers::LateUpdate() {
    size_t used = 0;
    // In a scene nobody draws the arrows stay hidden: nothing would show them.
    if (monsters && taken && view && scene().drawn()) {
        const Vector2 eye = view->position().xy();
        taken->ForEachTaken([&](size_t place) {
            if (used == arrows.size()) return false;
            if (place >= monsters->size()) return false;
            const GameObject* monster = (*monsters)[place];
            if (!monster->activeInHierarchy()) return true;
            const Vector2 at = (monster->transform.position().xy() - eye) * canvasUnitsPerWorldUnit;
            const Placement placement = Place(at, visibleMin, visibleMax, inset);
            if (!placement.shown) return true;
            GameObject& arrow = *arrows[used++];
            arrow.transform.localPosition = {placement.position.x, placement.position.y, 0.0f};
            arrow.transform.localRotation = placement.rotation;
            if (!arrow.activeSelf()) arrow.SetActive(true);
            return true;
        });
    }
    for (size_t i = used; i < arrows.size(); ++i)
        if (arrows[i]->activeSelf()) arrows[i]->SetActive(false);
}

// Outside a run no arrow stays behind for the next one.
void EdgeMarkers::OnDisable() {
    for (GameObject* arrow : arrows)
        arrow->SetActive(false);
}

} // namespace fm
