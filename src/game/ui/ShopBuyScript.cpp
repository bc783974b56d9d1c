/*
 * Passes a press on to the scene's shop; without one the press does nothing.
 */
#include "game/ui/ShopBuyScript.h"

#include "engine/scene/Scene.h"

#include "game/ui/ShopActions.h"

namespace fm {

void ShopBuyScript::ButtonPress() {
    if (ShopActions* shop = ShopActions::Find(scene())) shop->ShopBuy(shopType, &gameObject(), gameSpeedBtn);
}

} // namespace fm
