/*
 * Moves a cursor down from the top edge and sets each active child's local position; inactive
 * children take up no room.
 */
#include "engine/scene/VerticalLayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace fm {

void VerticalLayoutGroup::LateUpdate() {
    const auto* own = gameObject().GetComponent<RectTransform>();
    float y = (own ? own->size.y / 2 : 0.0f) - paddingTop;
    for (Transform* child : transform().children()) {
        if (!child->gameObject().activeSelf()) continue;
        const auto* rect = child->gameObject().GetComponent<RectTransform>();
        const float height = (rect ? rect->size.y : 0.0f) * child->localScale.y;
        child->localPosition.x = 0.0f;
        // The position is the child's centre: own height 100, paddingTop 10 and child height 20
        // give 50 - 10 - 10 = 30.
        child->localPosition.y = y - height / 2;
        y -= height + spacing;
    }
}

} // namespace fm
