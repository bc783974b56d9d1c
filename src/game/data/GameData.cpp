/*
 * Resets the player's record, reads balances, prices upgrades and takes payments. UseResource
 * subtracts unconditionally, so GetResourceValue must be compared with the price beforehand;
 * UseSilver and UseDiamond check for themselves. Silver is held in resource.startGold, separate
 * from resource.gold.
 */
#include "game/data/GameData.h"

namespace fm::Protocol {

void GameData::Clear() {
    defaultData.first = 0;
    defaultData.lastClearStage = 0;
    resource.diamond = 0;
    resource.gold = 0;
    resource.startGold = 0;
    soldier.clear();
    buff.clear();
    rewardData.diamond = 0;
    rewardData.gold = 0;
    activeUpgrade.clear();
}

int GameData::GetResourceValue(ShopPriceType type) const {
    switch (type) {
    case ShopPriceType::Gold: return resource.gold;
    case ShopPriceType::Dia: return resource.diamond;
    case ShopPriceType::Video: return 99999999;
    }
    return 0;
}

bool GameData::UseResource(ShopPriceType type, int price) {
    switch (type) {
    case ShopPriceType::Gold: resource.gold -= price; return true;
    case ShopPriceType::Dia: resource.diamond -= price; return true;
    case ShopPriceType::Video: return true;
    }
    return false;
}

int GameData::GetActiveUpgradePrice(ActiveUpgrade type) {
    // try_emplace keeps an existing count and inserts 0 otherwise, so this look-up can change the
    // map but never the count of an earlier purchase. With 2 bought, Attack costs 200 * 3 = 600.
    const int bought = activeUpgrade.try_emplace(static_cast<int>(type), 0).first->second;
    switch (type) {
    case ActiveUpgrade::Attack: return 200 * (bought + 1);
    case ActiveUpgrade::TeleportTower: return 3;
    case ActiveUpgrade::RepairTower: break;
    }
    return 0;
}

int GameData::GetSilver() const {
    return resource.startGold;
}

bool GameData::UseSilver(int price) {
    if (price <= 0 || resource.startGold < price) {
        return false;
    }
    resource.startGold -= price;
    return true;
}

bool GameData::UseDiamond(int price) {
    if (price <= 0 || resource.diamond < price) {
        return false;
    }
    resource.diamond -= price;
    return true;
}

} // namespace fm::Protocol
