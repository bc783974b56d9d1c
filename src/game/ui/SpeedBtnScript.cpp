/*
 * Steps the game speed through ShopActions and shows the result as the button's face, or opens the
 * speed offer when there is nothing to step to.
 */
#include "game/ui/SpeedBtnScript.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/system/DebugLog.h"

#include "game/persistence/NumberText.h"
#include "game/ui/ShopActions.h"

namespace fm {

void SpeedBtnScript::PreessBtn() {
    ShopActions* shop = ShopActions::Find(scene());
    if (!shop) return;
    // A press steps the speed here; RefreshSprite reads it through the const GetCurrentGameSpeed,
    // so enabling the button does not step it.
    const float speed = shop->ChangeGameSpeed();
    scene().log().Log("testtest" + FormatFloat(speed));
    // The return keeps the 999 marker from being handled as a speed.
    if (speed == kNothingBought) {
        if (GameSpeedPanel) GameSpeedPanel->SetActive(true);
        return;
    }
    SetBtnSprite(speed);
}

void SpeedBtnScript::RefreshSprite() {
    if (ShopActions* shop = ShopActions::Find(scene())) SetBtnSprite(shop->GetCurrentGameSpeed());
}

void SpeedBtnScript::SetBtnSprite(float speed) {
    const std::string* face = speed == 1.0f   ? &Speed1Sprite
                              : speed == 1.5f ? &Speed15Sprite
                              : speed == 2.0f ? &Speed20Sprite
                                              : nullptr;
    Image* image = gameObject().GetComponent<Image>();
    if (face && image) image->sprite = *face;
}

} // namespace fm
