#pragma once

#include "engine/scene/Component.h"

#include "game/data/Enums.h"

namespace fm {

// A buy button of the shop list (ShopBuyScript) or of an in-run offer (GameSpeedBtnAds): a press buys its
// entry through the controller, naming the button so the shop can swap it for its count-down.
class ShopBuyScript final : public Component {
public:
    ShopType shopType = ShopType::SoldierBuy;
    bool gameSpeedBtn = false; // true for GameSpeedBtnAds, the in-run offers

    void ButtonPress();
};

using GameSpeedBtnAds = ShopBuyScript;

} // namespace fm
