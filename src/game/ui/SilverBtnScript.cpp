/*
 * Shows the silver bonus on the button's face and opens the offer panel on a press, reading the
 * bonus from ShopActions afresh each time.
 */
#include "game/ui/SilverBtnScript.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"

#include "game/ui/ShopActions.h"

namespace fm {

void SilverBtnScript::PreessBtn() {
    ShopActions* shop = ShopActions::Find(scene());
    if (shop && shop->GetSilverBonus() == 1.0f && GameSilverPanel) GameSilverPanel->SetActive(true);
}

void SilverBtnScript::RefreshSprite() {
    if (ShopActions* shop = ShopActions::Find(scene())) SetBtnSprite(shop->GetSilverBonus());
}

void SilverBtnScript::SetBtnSprite(float Silver) {
    // Exact float comparison works for 1, 1.5 and 2 because they have exact binary forms; a value
    // such as 1.4999999 would leave the face as it was.
    const std::string* face = Silver == 1.0f   ? &Silver1Sprite
                              : Silver == 1.5f ? &Silver15Sprite
                              : Silver == 2.0f ? &Silver20Sprite
                                               : nullptr;
    Image* image = gameObject().GetComponent<Image>();
    if (face && image) image->sprite = *face;
}

} // namespace fm
