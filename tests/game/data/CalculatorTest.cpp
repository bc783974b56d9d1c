/*
 * Pins the arithmetic of prices and level-ups. The mart and shop-gold prices depend on their
 * arguments alone and are tested without a fixture; the other tests load the tables and share a
 * fresh record and a captured log. Those check two things for each purchase: what happens to the
 * balance, and whether the refusal or error leaves a log line or stays silent.
 */
#include "game/data/Calculator.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include "engine/system/DebugLog.h"

#include "game/data/TableData.h"

namespace fm {
namespace {

using Protocol::GameData;
using Protocol::SoldierData;

// The limits at which prices saturate instead of overflowing.
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

class CalculatorTest : public testing::Test {
protected:
    void SetUp() override {
        // The shop and level-up rules read the static tables, so these are loaded before each
        // test.
        TableData::dataLoad();
        // The empty sink keeps the messages out of the test output, while capture still records
        // them for comparison.
        log.SetSink([](std::string_view, bool) {});
        log.SetCapture(true);
    }

    DebugLog log;
    GameData gd;
};

// The rows sit on both sides of each band edge. The listed prices grow by 20 % a level below 20,
// then by 10 %, 7 % from 40, 5 % from 60, 3 % from 80, 1.5 % from 100, 0.3 % from 120 and 0.1 %
// from 500. For example, 12889 at level 39 times 1.07 gives 13791 at level 40. Fractions are cut
// off, as in 50 × 1.2 to the 9th = 257.99, listed as 257.
TEST(MartPrice, FollowsTheBandsOfTheCurve) {
    const struct {
        int level;
        int price;
    } cases[] = {
        {1, 50},
        {2, 60},
        {10, 257},
        {19, 1331},
        {20, 2107},
        {21, 2318},
        {39, 12889},
        {40, 13791},
        {59, 49876},
        {60, 52369},
        {79, 132335},
        {80, 136305},
        {99, 239011},
        {100, 242596},
        {119, 321913},
        {120, 322878},
        {499, 1004831},
        {500, 1005835},
        {1000, 1657928},
        // Levels of 0 and below use the 20-to-39 band.
        {0, 313},
        {-1, 284},
        {-5, 194},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Calculator::MartCalculator::GetMartPrice(c.level, 50), c.price) << "level " << c.level;
    }
}

TEST(MartPrice, JumpsAtLevelTwentyThenNeverFallsAndClampsAtTheIntMaximum) {
    // The step is larger than any band's growth: 1331 × 3 / 2 is 1996 in whole numbers, and level
    // 20 costs 2107.
    EXPECT_GT(Calculator::MartCalculator::GetMartPrice(20, 50),
              Calculator::MartCalculator::GetMartPrice(19, 50) * 3 / 2);
    int previous = Calculator::MartCalculator::GetMartPrice(1, 50);
    // The range runs far past level 8171, where the price reaches the limit and stays there, so
    // equal neighbours have to be allowed.
    for (int level = 2; level <= 20000; ++level) {
        const int price = Calculator::MartCalculator::GetMartPrice(level, 50);
        ASSERT_GE(price, previous) << "level " << level;
        previous = price;
    }
    EXPECT_EQ(Calculator::MartCalculator::GetMartPrice(8170, 50), 2147342743);
    // One more step of 0.1 % on 2147342743 would pass the int maximum, so the price is clamped
    // from here on.
    EXPECT_EQ(Calculator::MartCalculator::GetMartPrice(8171, 50), kMax);
    EXPECT_EQ(Calculator::MartCalculator::GetMartPrice(kMax, 50), kMax);
    // A negative base price saturates at the other end.
    EXPECT_EQ(Calculator::MartCalculator::GetMartPrice(kMax, -50), kMin);
    // At so low a level the growth factor all but vanishes, and the cut to a whole number leaves
    // 0.
    EXPECT_EQ(Calculator::MartCalculator::GetMartPrice(kMin, 50), 0);
    EXPECT_EQ(Calculator::MartCalculator::GetMartPrice(500, kMax), kMax);
}

// The listed amounts fit the mart price times 3 − 0.03 × level, never less than once the price:
// level 20 gives 2.4 × 2107 and a fraction, cut to 5056. At level 67 the formula would drop to
// 0.99, so the floor of 1 takes over.
TEST(ShopGold, VideoPaysTheFactoredPriceAndDiamondsThreeTimesIt) {
    const struct {
        int level;
        int video;
    } cases[] = {
        {1, 148},
        {2, 176},
        {10, 693},
        {20, 5056},
        {66, 71583},
        // From level 67 the factor stays at 1.
        {67, 73689},
        {100, 242596},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Calculator::ShopCalculator::GetVideoGold(c.level, 50), c.video) << "level " << c.level;
        EXPECT_EQ(Calculator::ShopCalculator::GetDiaGold(c.level, 50), 3 * c.video) << "level " << c.level;
    }
    // The video amount is cut to a whole number before it is tripled: 148.5 becomes 148 and then
    // 444, not 445.
    EXPECT_EQ(Calculator::ShopCalculator::GetDiaGold(1, 50), 444);
    EXPECT_EQ(Calculator::ShopCalculator::GetVideoGold(kMax, 50), kMax);
    EXPECT_EQ(Calculator::ShopCalculator::GetDiaGold(kMax, 50), kMax);
    // The video amount still fits an int at this level; only the tripling overflows, so the
    // multiplication needs its own clamp.
    EXPECT_EQ(Calculator::ShopCalculator::GetDiaGold(8000, 50), kMax)
        << "three times a large amount saturates";
}

// A level-up takes the cards of the current level and keeps the rest: level 1 costs 5, so 12 cards
// leave 7. The next level costs more than those 7. Level 20 is the last, and levels outside the
// table, 0 and 21, are refused with nothing changed.
TEST_F(CalculatorTest, CheckLevelUpAppliesOneLevelWhenTheCardsSuffice) {
    const struct {
        int level;
        int count;
        bool raised;
        int levelAfter;
        int countAfter;
    } cases[] = {
        {1, 12, true, 2, 7},     {2, 7, false, 2, 7},       {1, 4, false, 1, 4},
        {1, 5, true, 2, 0},      {19, 8000, true, 20, 0},   {20, 100000, false, 20, 100000},
        {0, 100, false, 0, 100}, {21, 100, false, 21, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " with " << c.count << " cards");
        SoldierData sd;
        sd.level = c.level;
        sd.count = c.count;
        EXPECT_EQ(Calculator::SoldierCalculator::CheckLevelUp(sd), c.raised);
        EXPECT_EQ(sd.level, c.levelAfter);
        EXPECT_EQ(sd.count, c.countAfter);
    }
}

TEST_F(CalculatorTest, RepeatedLevelUpsSpendALargeGiftOfCards) {
    const auto applyAll = [](int level, int count) {
        SoldierData sd;
        sd.level = level;
        sd.count = count;
        // Each call raises one level at most, so the loop runs until a call refuses, either for
        // lack of cards or at the last level.
        while (Calculator::SoldierCalculator::CheckLevelUp(sd)) {
        }
        return std::vector<int>{sd.level, sd.count};
    };
    // 5 cards for level 1 and 15 for level 2 use up all 20.
    EXPECT_EQ(applyAll(1, 20), (std::vector<int>{3, 0}));
    EXPECT_EQ(applyAll(1, 12), (std::vector<int>{2, 7}));
    // All 19 steps together cost 41170 cards; the surplus stays with the soldier.
    EXPECT_EQ(applyAll(1, 1000000), (std::vector<int>{20, 1000000 - 41170})) << "stops at the last level";
}

TEST_F(CalculatorTest, ShopPriceCheckComparesTheBalanceWithTheEntryPrice) {
    // The record is still empty here, so these entries pass with no balance at all.
    for (ShopType advert :
         {ShopType::GoldVideo, ShopType::DiamondVideo, ShopType::Silver15, ShopType::GameSpeed15}) {
        EXPECT_TRUE(Calculator::ShopCalculator::ShopPriceCheck(advert, gd, log)) << static_cast<int>(advert);
    }
    // Exactly the price is enough, and a passed check writes nothing to the log.
    gd.resource.gold = 3000;
    EXPECT_TRUE(Calculator::ShopCalculator::ShopPriceCheck(ShopType::SoldierBuy, gd, log));
    gd.resource.diamond = 100;
    EXPECT_TRUE(Calculator::ShopCalculator::ShopPriceCheck(ShopType::Silver20, gd, log));
    EXPECT_TRUE(log.captured().empty());

    gd.resource.gold = 2999;
    EXPECT_FALSE(Calculator::ShopCalculator::ShopPriceCheck(ShopType::SoldierBuy, gd, log));
    gd.resource.diamond = 49;
    EXPECT_FALSE(Calculator::ShopCalculator::ShopPriceCheck(ShopType::GoldDia, gd, log));
    // One line for each refusal, in the order of the calls, naming the entry, the balance and the
    // price.
    EXPECT_EQ(log.captured(), (std::vector<std::string>{
                                  "상점 구매 재화 부족 type : SoldierBuy, value : 2999, price : 3000",
                                  "상점 구매 재화 부족 type : GoldDia, value : 49, price : 50",
                              }));
    EXPECT_EQ(gd.resource.gold, 2999) << "a check takes nothing";
}

TEST_F(CalculatorTest, ShopPriceCheckAndApplyRefuseAnEntryWithoutARow) {
    // Plenty of gold, so the refusals can only come from the absent row. They are silent, unlike a
    // short balance.
    gd.resource.gold = 99999;
    for (ShopType missing : {ShopType::Shop, static_cast<ShopType>(7001)}) {
        EXPECT_FALSE(Calculator::ShopCalculator::ShopPriceCheck(missing, gd, log));
        EXPECT_FALSE(Calculator::ShopCalculator::ShopPriceApply(missing, gd, log));
    }
    EXPECT_EQ(gd.resource.gold, 99999);
    EXPECT_TRUE(log.captured().empty());
}

// SoldierBuy takes 3000 gold, GoldDia 50 diamonds and ItemBuy 100, which leaves 2000 and 150.
// GoldVideo takes neither.
TEST_F(CalculatorTest, ShopPriceApplyTakesGoldOrDiamondsAndNothingForAdverts) {
    gd.resource.gold = 5000;
    gd.resource.diamond = 300;
    EXPECT_TRUE(Calculator::ShopCalculator::ShopPriceApply(ShopType::SoldierBuy, gd, log));
    EXPECT_TRUE(Calculator::ShopCalculator::ShopPriceApply(ShopType::GoldDia, gd, log));
    EXPECT_TRUE(Calculator::ShopCalculator::ShopPriceApply(ShopType::ItemBuy, gd, log));
    EXPECT_TRUE(Calculator::ShopCalculator::ShopPriceApply(ShopType::GoldVideo, gd, log));
    EXPECT_EQ(gd.resource.gold, 2000);
    EXPECT_EQ(gd.resource.diamond, 150);
    EXPECT_TRUE(log.captured().empty());
}

TEST_F(CalculatorTest, ShopPriceApplyLogsAnEntryWhosePriceCannotBeTaken) {
    // A row with a price type that no balance answers to.
    constexpr int kKey = 123456;
    Protocol::TableShop odd;
    odd.index = kKey;
    odd.price = 10;
    odd.priceType = static_cast<ShopPriceType>(5);
    // The table is static and shared with the other tests, so this row must be removed again.
    TableData::shopData[kKey] = odd;
    gd.resource.gold = 100;
    // The result is kept in a variable so that the row is gone before the first expectation runs.
    const bool applied = Calculator::ShopCalculator::ShopPriceApply(static_cast<ShopType>(kKey), gd, log);
    TableData::shopData.erase(kKey);

    // The return value tells that the row was found, not that something was paid: no gold moves
    // and the failure shows only in the log.
    EXPECT_TRUE(applied) << "the entry exists";
    EXPECT_EQ(gd.resource.gold, 100);
    EXPECT_EQ(log.captured(), std::vector<std::string>{"상점 구매 에러 2"});
}

TEST_F(CalculatorTest, ActiveAttackUpgradePaysSilverButDoesNotCount) {
    // The price is 200 times one more than the number already bought: 200 at first, 400 after one.
    gd.resource.startGold = 200;
    EXPECT_TRUE(Calculator::ActiveUpgradeCalculator::ActiveUpgradePriceCheck(ActiveUpgrade::Attack, gd, log));
    EXPECT_EQ(gd.GetSilver(), 0);
    // Paying does not raise the count, so the caller has to. The entry with 0 exists because the
    // price look-up creates it.
    EXPECT_EQ(gd.activeUpgrade.at(static_cast<int>(ActiveUpgrade::Attack)), 0);

    gd.activeUpgrade[static_cast<int>(ActiveUpgrade::Attack)] = 1;
    gd.resource.startGold = 399;
    EXPECT_FALSE(
        Calculator::ActiveUpgradeCalculator::ActiveUpgradePriceCheck(ActiveUpgrade::Attack, gd, log));
    EXPECT_EQ(gd.GetSilver(), 399);
    gd.resource.startGold = 400;
    EXPECT_TRUE(Calculator::ActiveUpgradeCalculator::ActiveUpgradePriceCheck(ActiveUpgrade::Attack, gd, log));
    EXPECT_EQ(gd.GetSilver(), 0);
    EXPECT_TRUE(log.captured().empty()) << "a short balance refuses silently";
}

TEST_F(CalculatorTest, TeleportPaysDiamondsAndRepairIsNeverBought) {
    gd.resource.diamond = 2;
    gd.resource.startGold = 1000;
    // Teleport costs 3 diamonds; the 1000 silver neither helps nor gets touched.
    EXPECT_FALSE(
        Calculator::ActiveUpgradeCalculator::ActiveUpgradePriceCheck(ActiveUpgrade::TeleportTower, gd, log));
    EXPECT_EQ(gd.resource.diamond, 2);
    gd.resource.diamond = 3;
    EXPECT_TRUE(
        Calculator::ActiveUpgradeCalculator::ActiveUpgradePriceCheck(ActiveUpgrade::TeleportTower, gd, log));
    EXPECT_EQ(gd.resource.diamond, 0);
    EXPECT_EQ(gd.GetSilver(), 1000);
    EXPECT_TRUE(log.captured().empty());

    // Enough diamonds for a teleport, so these refusals are not about the balance. Unlike a short
    // balance they are logged, with the name or, for a value without one, the number.
    gd.resource.diamond = 50;
    EXPECT_FALSE(
        Calculator::ActiveUpgradeCalculator::ActiveUpgradePriceCheck(ActiveUpgrade::RepairTower, gd, log));
    EXPECT_FALSE(Calculator::ActiveUpgradeCalculator::ActiveUpgradePriceCheck(static_cast<ActiveUpgrade>(42),
                                                                              gd, log));
    EXPECT_EQ(gd.resource.diamond, 50);
    EXPECT_EQ(gd.GetSilver(), 1000);
    EXPECT_EQ(log.captured(), (std::vector<std::string>{"상점 구매 에러 2 : RepairTower, 0, 0, ",
                                                        "상점 구매 에러 2 : 42, 0, 0, "}));
}

} // namespace
} // namespace fm
