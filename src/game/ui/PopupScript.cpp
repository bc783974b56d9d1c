/*
 * Counts a popup's life and fades it step by step; InitData has to undo the last fade, since
 * FixedUpdate only lowers the alphas.
 */
#include "game/ui/PopupScript.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

namespace fm {

void PopupScript::InitData() {
    lifeCnt = 0.0f;
    if (Image* back = gameObject().GetComponent<Image>()) back->color.a = kBackAlpha;
    if (textColor) textColor->color.a = 1.0f;
}

void PopupScript::FixedUpdate() {
    lifeCnt += scene().time().deltaTime;
    if (textColor) {
        if (Image* back = gameObject().GetComponent<Image>())
            back->color.a = std::max(0.0f, back->color.a - kBackFadePerStep);
        // The text reaches 0 after 121 steps (120 * 0.0083 = 0.996), and the clamp keeps it from
        // going negative.
        textColor->color.a = std::max(0.0f, textColor->color.a - kTextFadePerStep);
    }
    if (lifeCnt > kLife) gameObject().SetActive(false);
}

} // namespace fm
