/*
 * Pins the record's own money rules: reading a balance, paying from it, the price of upgrades
 * within a run, clearing, and additions at the int limit. The payment methods differ in
 * strictness: UseResource takes the price unchecked, while UseSilver and UseDiamond test it first.
 */
#include "game/data/GameData.h"

#include <gtest/gtest.h>
#include <limits>

namespace fm::Protocol {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();

TEST(GameData, ResourceValueByPriceType) {
    GameData gd;
    gd.resource.gold = 1234;
    gd.resource.diamond = 56;
    gd.resource.startGold = 999;
    EXPECT_EQ(gd.GetResourceValue(ShopPriceType::Gold), 1234);
    EXPECT_EQ(gd.GetResourceValue(ShopPriceType::Dia), 56);
    // A fixed large number stands in for a balance, so comparing it with a price lets an advert
    // through without a special case.
    EXPECT_EQ(gd.GetResourceValue(ShopPriceType::Video), 99999999);
    // An unknown price type counts as an empty balance instead of failing.
    EXPECT_EQ(gd.GetResourceValue(static_cast<ShopPriceType>(3)), 0);

    const GameData empty;
    EXPECT_EQ(empty.GetResourceValue(ShopPriceType::Video), 99999999) << "an advert is always affordable";
}

TEST(GameData, UseResourceTakesThePriceWithoutCheckingTheBalance) {
    GameData gd;
    gd.resource.gold = 100;
    gd.resource.diamond = 10;
    // 100 − 150 leaves −50, so the caller has to compare balance and price beforehand.
    EXPECT_TRUE(gd.UseResource(ShopPriceType::Gold, 150));
    EXPECT_EQ(gd.resource.gold, -50);
    EXPECT_TRUE(gd.UseResource(ShopPriceType::Dia, 4));
    EXPECT_EQ(gd.resource.diamond, 6);
    // A video payment succeeds and takes nothing; an unknown type fails and takes nothing, as the
    // unchanged balances below show.
    EXPECT_TRUE(gd.UseResource(ShopPriceType::Video, 20));
    EXPECT_FALSE(gd.UseResource(static_cast<ShopPriceType>(9), 1));
    EXPECT_EQ(gd.resource.gold, -50);
    EXPECT_EQ(gd.resource.diamond, 6);
}

// A price of 0 or less counts as a refusal, not as a free purchase, so a caller must not read
// false as a short balance only. Paying the exact balance is allowed.
TEST(GameData, UseSilverAndDiamondRefuseWithoutChange) {
    const struct {
        int balance;
        int price;
        bool paid;
        int left;
    } cases[] = {
        {10, 0, false, 10}, {10, -5, false, 10}, {10, 11, false, 10},
        {10, 10, true, 0},  {10, 3, true, 7},    {0, 1, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.balance << " pays " << c.price);
        GameData gd;
        // The same balance goes into both currencies, so each row tests the two methods against
        // the same rules.
        gd.resource.startGold = c.balance;
        gd.resource.diamond = c.balance;
        EXPECT_EQ(gd.UseSilver(c.price), c.paid);
        EXPECT_EQ(gd.GetSilver(), c.left);
        EXPECT_EQ(gd.UseDiamond(c.price), c.paid);
        EXPECT_EQ(gd.resource.diamond, c.left);
    }
}

TEST(GameData, ActiveUpgradePriceGrowsWithPurchasesOfTheRun) {
    GameData gd;
    const int attack = static_cast<int>(ActiveUpgrade::Attack);
    EXPECT_EQ(gd.GetActiveUpgradePrice(ActiveUpgrade::Attack), 200);
    // This has to come before the use of [] below, which would itself insert the missing entry
    // with 0.
    ASSERT_EQ(gd.activeUpgrade.count(attack), 1u) << "a first look-up records 0 bought";
    EXPECT_EQ(gd.activeUpgrade[attack], 0);
    // The price is 200 × (bought + 1): 400 after one purchase, 600 after two, and 200 again once
    // the counts are cleared.
    gd.activeUpgrade[attack] = 1;
    EXPECT_EQ(gd.GetActiveUpgradePrice(ActiveUpgrade::Attack), 400);
    gd.activeUpgrade[attack] = 2;
    EXPECT_EQ(gd.GetActiveUpgradePrice(ActiveUpgrade::Attack), 600);

    gd.activeUpgrade.clear();
    EXPECT_EQ(gd.GetActiveUpgradePrice(ActiveUpgrade::Attack), 200);

    // Five purchases leave the teleport price at 3; it does not grow.
    gd.activeUpgrade[static_cast<int>(ActiveUpgrade::TeleportTower)] = 5;
    EXPECT_EQ(gd.GetActiveUpgradePrice(ActiveUpgrade::TeleportTower), 3);
    EXPECT_EQ(gd.GetActiveUpgradePrice(ActiveUpgrade::RepairTower), 0);
    // A price of 0 marks an upgrade that has none. The look-up still adds an entry for the unknown
    // number.
    EXPECT_EQ(gd.GetActiveUpgradePrice(static_cast<ActiveUpgrade>(77)), 0);
    EXPECT_EQ(gd.activeUpgrade.count(77), 1u);
}

TEST(GameData, ClearEmptiesEverythingButTheMart) {
    GameData gd;
    // Each field gets a value other than its cleared one, so a field that Clear() misses shows up
    // below.
    gd.defaultData.first = 1;
    gd.defaultData.lastClearStage = 12;
    gd.resource.gold = 5;
    gd.resource.diamond = 6;
    gd.resource.startGold = 7;
    gd.soldier[1001].level = 3;
    gd.buff[1011].level = 2;
    gd.rewardData.gold = 8;
    gd.rewardData.diamond = 9;
    gd.activeUpgrade[1001] = 2;
    gd.mart.level = 14;
    gd.mart.hp = 330;

    gd.Clear();

    EXPECT_EQ(gd.defaultData.first, 0);
    EXPECT_EQ(gd.defaultData.lastClearStage, 0);
    EXPECT_EQ(gd.resource.gold, 0);
    EXPECT_EQ(gd.resource.diamond, 0);
    EXPECT_EQ(gd.resource.startGold, 0);
    EXPECT_TRUE(gd.soldier.empty());
    EXPECT_TRUE(gd.buff.empty());
    EXPECT_EQ(gd.rewardData.gold, 0);
    EXPECT_EQ(gd.rewardData.diamond, 0);
    EXPECT_TRUE(gd.activeUpgrade.empty());
    // The base level and its hit points outlive a clear, so code that wants a wholly new record
    // must reset the mart itself.
    EXPECT_EQ(gd.mart.level, 14);
    EXPECT_EQ(gd.mart.hp, 330);
}

TEST(GameData, CurrencyAdditionsSaturateInsteadOfWrapping) {
    GameData gd;
    gd.resource.gold = kMax - 100;
    gd.resource.diamond = kMax;
    gd.resource.startGold = kMax - 1;
    // The sum would pass the int maximum by far; the addition stops at the limit instead of
    // wrapping to a negative balance.
    gd.resource.gold += 3 * 99999999;
    gd.resource.diamond += 1;
    gd.resource.startGold += 2;
    EXPECT_EQ(gd.resource.gold, kMax);
    EXPECT_EQ(gd.resource.diamond, kMax);
    EXPECT_EQ(gd.GetSilver(), kMax);
    // A saturated balance can still be spent in full.
    EXPECT_TRUE(gd.UseSilver(kMax));
    EXPECT_EQ(gd.GetSilver(), 0);
}

} // namespace
} // namespace fm::Protocol
