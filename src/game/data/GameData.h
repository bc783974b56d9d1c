#pragma once

#include <map>

#include "game/data/BuffData.h"
#include "game/data/DefaultData.h"
#include "game/data/Enums.h"
#include "game/data/MartData.h"
#include "game/data/ResourceData.h"
#include "game/data/RewardData.h"
#include "game/data/SoldierData.h"

namespace fm::Protocol {

// The player's whole record. Every member always exists.
class GameData {
public:
    DefaultData defaultData;
    ResourceData resource;
    MartData mart;
    std::map<int, SoldierData> soldier; // keyed by SoldierType value
    std::map<int, BuffData> buff;       // keyed by BuffType value
    RewardData rewardData;              // what the current run pays
    std::map<int, int> activeUpgrade;   // ActiveUpgrade value -> bought in this run

    // Empties the record for reuse; the mart record is kept.
    void Clear();

    // Gold or diamonds; an advert is always affordable (99999999); 0 for any other type.
    int GetResourceValue(ShopPriceType type) const;
    // Takes the price without checking the balance (callers check first); false for an unknown type.
    bool UseResource(ShopPriceType type, int price);
    // The price of the next purchase of the type in this run; records a first look-up as 0 bought.
    int GetActiveUpgradePrice(ActiveUpgrade type);

    int GetSilver() const;
    // False, changing nothing, when the price is not positive or the balance is short.
    bool UseSilver(int price);
    bool UseDiamond(int price);
};

} // namespace fm::Protocol
