#pragma once

#include "game/data/Enums.h"
#include "game/data/GameData.h"
#include "game/data/SoldierData.h"

namespace fm {

class DebugLog;

// Stateless price and level-up formulas over TableData and the player's record.
class Calculator {
public:
    class SoldierCalculator {
    public:
        // Applies at most one card level-up; callers repeat until it returns false.
        static bool CheckLevelUp(Protocol::SoldierData& sd);
    };

    class ShopCalculator {
    public:
        // Whether the player can pay for the entry; logs the shortage when not.
        static bool ShopPriceCheck(ShopType shopType, const Protocol::GameData& gd, DebugLog& log);
        // Takes the entry's price; false only when the entry does not exist.
        static bool ShopPriceApply(ShopType shopType, Protocol::GameData& gd, DebugLog& log);
        // Gold paid by the GoldVideo entry at the base level: the next upgrade price times a factor
        // that falls from 2.97 at level 1 to 1 at level 67.
        static int GetVideoGold(int martLevel, int tablePrice);
        // Gold paid by the GoldDia entry: three times the video gold.
        static int GetDiaGold(int martLevel, int tablePrice);
    };

    class ActiveUpgradeCalculator {
    public:
        // Checks and pays the next purchase of the type (silver for Attack, diamonds for
        // TeleportTower); does not count it.
        static bool ActiveUpgradePriceCheck(ActiveUpgrade activeType, Protocol::GameData& gd, DebugLog& log);
    };

    class MartCalculator {
    public:
        // Gold price of the next base upgrade at the level, from the base row's price.
        static int GetMartPrice(int martLevel, int tablePrice);
    };
};

} // namespace fm
