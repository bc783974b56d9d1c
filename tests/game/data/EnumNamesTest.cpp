#include "game/data/EnumNames.h"

#include <gtest/gtest.h>

namespace fm {
namespace {

TEST(EnumNames, NamesAndNumbersAsStoredAndLogged) {
    EXPECT_EQ(ToString(SoldierType::Gunner1), "Gunner1");
    EXPECT_EQ(static_cast<int>(SoldierType::Witch8), 7008);
    EXPECT_EQ(ToString(SoldierType::none), "none");
    EXPECT_EQ(ToString(ShopType::Silver20), "Silver20");
    EXPECT_EQ(static_cast<int>(ShopType::Silver20), 70001);
    EXPECT_EQ(ToString(ShopType::GetRewardx2), "GetRewardx2");
    EXPECT_EQ(ToString(BuffType::Amor), "Amor");
    EXPECT_EQ(ToString(BuffType::Thomb), "Thomb");
    EXPECT_EQ(ToString(ShopPriceType::Gold), "Gold");
    EXPECT_EQ(ToString(MonsterType::None), "None");
    EXPECT_EQ(static_cast<int>(MonsterType::None), 9999999);
    EXPECT_EQ(ToString(ErrorMessage::DataManager::BuyRandomActiveSoldier::FullPopulation), "FullPopulation");
    EXPECT_EQ(ToString(static_cast<ShopType>(7001)), "7001") << "a value without a name prints its number";
    EXPECT_EQ(ToString(static_cast<ActiveUpgrade>(-3)), "-3");
}

TEST(EnumNames, ParsesExactNamesAndNumbers) {
    SoldierType soldier = SoldierType::none;
    EXPECT_TRUE(TryParse("Repair1", soldier));
    EXPECT_EQ(soldier, SoldierType::Repair1);
    EXPECT_TRUE(TryParse("5001", soldier));
    EXPECT_EQ(soldier, SoldierType::Pistol1);
    EXPECT_TRUE(TryParse("-12", soldier));
    EXPECT_EQ(static_cast<int>(soldier), -12);

    ActiveUpgrade upgrade = ActiveUpgrade::Attack;
    for (const char* bad : {"", "attack", "Attack ", "12x", "+", "+-1", "99999999999"}) {
        EXPECT_FALSE(TryParse(bad, upgrade)) << '"' << bad << '"';
        EXPECT_EQ(upgrade, ActiveUpgrade::Attack);
    }
    EXPECT_TRUE(TryParse("TeleportTower", upgrade));
    EXPECT_EQ(upgrade, ActiveUpgrade::TeleportTower);

    LanguageType language = LanguageType::English;
    EXPECT_FALSE(TryParse("korean", language));
    EXPECT_TRUE(TryParse("Korean", language));
    EXPECT_EQ(language, LanguageType::Korean);
}

} // namespace
} // namespace fm
