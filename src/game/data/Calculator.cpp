/*
 * Decides level-ups and prices from table rows and the player's balances. The card level-up and
 * both shop entry functions look up their row in TableData first and return false when it is
 * missing. ShopPriceCheck only reads the balance and ShopPriceApply takes the price, so the check
 * belongs before it, while ActiveUpgradePriceCheck does both in one call. The gold amounts build
 * on one another: GetDiaGold triples GetVideoGold, which scales the price GetMartPrice finds on
 * its banded curve.
 */
#include "game/data/Calculator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/system/DebugLog.h"

#include "game/data/EnumNames.h"
#include "game/data/IntRange.h"
#include "game/data/TableData.h"

namespace fm {
namespace {

// One band of the upgrade price curve: factor^(level - offset) x start, truncated. The exponent is
// taken in double so that extreme levels cannot overflow it.
int PriceBand(double factor, int level, int offset, int start) {
    return TruncateToInt(std::pow(factor, static_cast<double>(level) - offset) * start);
}

} // namespace

bool Calculator::SoldierCalculator::CheckLevelUp(Protocol::SoldierData& sd) {
    // The row of the current level holds the cards needed to leave it. A missing row or a 0 ends
    // levelling; without the test for 0 the level would rise for no cards.
    const auto row = TableData::soldierLevel.find(sd.level);
    if (row == TableData::soldierLevel.end() || row->second == 0) {
        return false;
    }
    const int need = row->second;
    if (sd.count < need) {
        return false;
    }
    // Surplus cards carry over to the next level: 7 cards against a need of 5 leave 2.
    sd.count -= need;
    ++sd.level;
    return true;
}

bool Calculator::ShopCalculator::ShopPriceCheck(ShopType shopType, const Protocol::GameData& gd,
                                                DebugLog& log) {
    const auto entry = TableData::shopData.find(static_cast<int>(shopType));
    if (entry == TableData::shopData.end()) {
        return false;
    }
    const int value = gd.GetResourceValue(entry->second.priceType);
    const int price = entry->second.price;
    if (value >= price) {
        return true;
    }
    const std::string amounts = ", value : " + std::to_string(value) + ", price : " + std::to_string(price);
    log.Log("상점 구매 재화 부족 type : " + ToString(shopType) + amounts);
    return false;
}

bool Calculator::ShopCalculator::ShopPriceApply(ShopType shopType, Protocol::GameData& gd, DebugLog& log) {
    const auto entry = TableData::shopData.find(static_cast<int>(shopType));
    if (entry == TableData::shopData.end()) {
        return false;
    }
    if (!gd.UseResource(entry->second.priceType, entry->second.price)) {
        log.Log("상점 구매 에러 2");
    }
    return true;
}

int Calculator::ShopCalculator::GetVideoGold(int martLevel, int tablePrice) {
    // Single precision throughout, as the shop panel shows the same amount.
    const float factor = std::max(3 + static_cast<float>(martLevel) * -0.03f, 1.0f);
    // With a table price of 100, level 2 costs 120 and the factor is 2.94, so the result is 352.8
    // cut to 352.
    const int price = MartCalculator::GetMartPrice(martLevel, tablePrice);
    return TruncateToInt(factor * static_cast<float>(price));
}

int Calculator::ShopCalculator::GetDiaGold(int martLevel, int tablePrice) {
    // Tripled in 64 bits, because a video gold above 715,827,882 would overflow an int.
    const std::int64_t gold = 3 * std::int64_t{GetVideoGold(martLevel, tablePrice)};
    return Saturate(gold);
}

bool Calculator::ActiveUpgradeCalculator::ActiveUpgradePriceCheck(ActiveUpgrade activeType,
                                                                  Protocol::GameData& gd, DebugLog& log) {
    const int price = gd.GetActiveUpgradePrice(activeType);
    // A type other than the two handled here keeps a balance of 0 and is never paid, so the call
    // returns false for it.
    int balance = 0;
    if (activeType == ActiveUpgrade::Attack) {
        balance = gd.GetSilver();
    } else if (activeType == ActiveUpgrade::TeleportTower) {
        balance = gd.resource.diamond;
    }
    if (balance < price) {
        return false;
    }
    bool paid = false;
    if (activeType == ActiveUpgrade::Attack) {
        paid = gd.UseSilver(price);
    } else if (activeType == ActiveUpgrade::TeleportTower) {
        paid = gd.UseDiamond(price);
    }
    if (paid) {
        return true;
    }
    // Reached when the balance covered the price but nothing was paid; a plain shortage has
    // already returned without a log line.
    log.Log("상점 구매 에러 2 : " + ToString(activeType) + ", " + std::to_string(balance) + ", " +
            std::to_string(price) + ", ");
    return false;
}

int Calculator::MartCalculator::GetMartPrice(int martLevel, int tablePrice) {
    if (martLevel == 1) {
        return tablePrice;
    }
    if (martLevel >= 2 && martLevel < 20) {
        return PriceBand(1.2, martLevel, 1, tablePrice);
    }
    // Each band starts from the previous band's full 20-martLevel factor (the first from 1.2^20, not from
    // its own last martLevel), truncated. Levels of 0 and below fall into the second band.
    const int x1 = PriceBand(1.2, 20, 0, tablePrice);
    // With a table price of 100, x1 is 3833 and level 20 costs 1.1 x 3833, cut to 4216, against
    // 2662 at level 19.
    if (martLevel < 40) {
        return PriceBand(1.1, martLevel, 19, x1);
    }
    // From here on the carried price equals that of the previous band's last level: level 39 has
    // the exponent 39 - 19 = 20, the same as x2, so level 40 costs 1.07 times level 39.
    const int x2 = PriceBand(1.1, 20, 0, x1);
    if (martLevel < 60) {
        return PriceBand(1.07, martLevel, 39, x2);
    }
    const int x3 = PriceBand(1.07, 20, 0, x2);
    if (martLevel < 80) {
        return PriceBand(1.05, martLevel, 59, x3);
    }
    const int x4 = PriceBand(1.05, 20, 0, x3);
    if (martLevel < 100) {
        return PriceBand(1.03, martLevel, 79, x4);
    }
    const int x5 = PriceBand(1.03, 20, 0, x4);
    if (martLevel < 120) {
        return PriceBand(1.015, martLevel, 99, x5);
    }
    const int x6 = PriceBand(1.015, 20, 0, x5);
    if (martLevel < 500) {
        return PriceBand(1.003, martLevel, 119, x6);
    }
    // The band from 120 to 499 spans 380 levels, hence this exponent in place of 20.
    const int x7 = PriceBand(1.003, 380, 0, x6);
    return PriceBand(1.001, martLevel, 499, x7);
}

} // namespace fm
