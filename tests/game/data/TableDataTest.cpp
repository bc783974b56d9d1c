/*
 * Compares the game's built-in tables with literal values, so a changed number, key or text fails
 * here and has to be changed in both places. TableData holds its tables and the language as static
 * state shared by the tests; dataLoad fills them, and SetLanguage moves two pointers between the
 * English and the Korean texts. The fixture loads before each test and returns to English
 * afterwards. The state before the first load can't be recovered in a process that has already
 * loaded, so the last test starts a new one.
 */
#include "game/data/TableData.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fm {
namespace {

// The tables are keyed by plain int, and a scoped enum doesn't convert to int by itself.
template <typename E> int Key(E value) {
    return static_cast<int>(value);
}

// Each test gets a new fixture object but the same static tables. Loading again before each test
// is therefore harmless only as long as a repeated load adds no rows, which the first test below
// checks.
class TableDataTest : public testing::Test {
protected:
    void SetUp() override { TableData::dataLoad(); }
    // The language is process-wide; leave it as the first load sets it.
    void TearDown() override { TableData::SetLanguage(LanguageType::English); }
};

TEST_F(TableDataTest, EveryTableHasItsRowsAndASecondLoadAddsNone) {
    // The sizes are compared by position, so a table added here needs its count at the same place
    // in the expected list.
    const auto sizes = [] {
        return std::vector<std::size_t>{
            TableData::soldierData.size(),       TableData::buffData.size(),
            TableData::shopData.size(),          TableData::enemyData.size(),
            TableData::stageEnemy.size(),        TableData::soldierLevel.size(),
            TableData::fieldBoss.size(),         TableData::dailyRewardDic.size(),
            TableData::questRewardDic.size(),    TableData::couponStr.size(),
            TableData::shopDescriptionEn.size(), TableData::shopDescriptionKr.size(),
            TableData::buffDescriptionEn.size(), TableData::buffDescriptionKr.size(),
            TableData::stringValueEn.size(),     TableData::stringValueKr.size()};
    };
    // The 36 shop texts are the 27 keys from 10 to 36 plus one for each of the 9 shop entries; the
    // 17 buff texts match the 17 buff rows. Both stringValue tables stay empty after a load.
    const std::vector<std::size_t> expected{56, 17, 9, 32, 5, 20, 5, 7, 5, 3, 36, 36, 17, 17, 0, 0};
    EXPECT_EQ(sizes(), expected);
    TableData::dataLoad();
    EXPECT_EQ(sizes(), expected);
}

TEST_F(TableDataTest, MartRow) {
    // An ASSERT ends the test here when there is no row; with an EXPECT the next line would
    // dereference an empty optional.
    ASSERT_TRUE(TableData::martData.has_value());
    const auto& m = *TableData::martData;
    EXPECT_EQ((std::vector<int>{m.level, m.hp, m.population, m.damage, m.price, m.startGold}),
              (std::vector<int>{1, 10, 1, 2, 50, 50}));
}

TEST_F(TableDataTest, SoldierRows) {
    // A selection of the 56 rows, with the columns in the order the member name spells out: hit
    // points, damage, price, attack speed, stack and highest stack. The loop further down covers
    // the rest of the table by rule.
    const struct {
        SoldierType type;
        std::vector<int> hpDamagePriceAtkSpdStackMax;
    } rows[] = {
        {SoldierType::Gunner1, {100, 2, 100, 10, 1, 1}},
        {SoldierType::Gunner4, {100, 10, 10000, 10, 0, 0}},
        {SoldierType::Gunner8, {100, 30, 100000000, 10, 0, 0}},
        {SoldierType::Sniper1, {80, 4, 100, 20, 1, 1}},
        {SoldierType::Sniper4, {80, 20, 40000, 20, 0, 0}},
        {SoldierType::Sniper8, {80, 60, 800000000, 20, 0, 0}},
        {SoldierType::Bomb1, {150, 6, 100, 50, 1, 1}},
        {SoldierType::Bomb2, {150, 12, 200, 30, 0, 0}},
        {SoldierType::Bomb7, {150, 90, 70000000, 30, 0, 0}},
        {SoldierType::Repair1, {50, 1, 100, 5, 1, 1}},
        {SoldierType::Repair2, {50, 8, 200, 20, 0, 0}},
        {SoldierType::Pistol1, {120, 4, 100, 7, 1, 1}},
        {SoldierType::Pistol6, {120, 24, 6000000, 20, 0, 0}},
        {SoldierType::Stone1, {150, 4, 100, 20, 1, 3}},
        {SoldierType::Witch1, {70, 7, 100, 30, 1, 6}},
        {SoldierType::Witch8, {70, 32, 800000000, 20, 0, 0}},
    };
    for (const auto& r : rows) {
        // The lookup uses find and an ASSERT, so a missing card is reported by its key before the
        // iterator is dereferenced.
        const auto found = TableData::soldierData.find(Key(r.type));
        ASSERT_NE(found, TableData::soldierData.end()) << Key(r.type);
        const auto& s = found->second;
        EXPECT_EQ((std::vector<int>{s.hp, s.damage, s.price, s.atkSpd, s.stack, s.maxStack}),
                  r.hpDamagePriceAtkSpdStackMax)
            << Key(r.type);
    }
    // Keys ending in 001 are skipped, as those rows may start with a stack: 1001 % 1000 is 1. A
    // key such as 1002 leaves 2, so its stack and maxStack must both be 0. The row's own index
    // must also repeat the key it is filed under.
    for (const auto& [key, row] : TableData::soldierData) {
        EXPECT_EQ(row.index, key);
        if (key % 1000 != 1) {
            EXPECT_EQ(row.stack, 0) << key;
            EXPECT_EQ(row.maxStack, 0) << key;
        }
    }
}

TEST_F(TableDataTest, ItemRows) {
    // The columns are value, defaultValue and maxValue. CriticalValue, for example, has a value of
    // 5, a default of 120 and a maximum of 1000. Several rows carry a maximum of 0, so code that
    // applies maxValue can't assume it is positive.
    const struct {
        BuffType type;
        std::vector<int> valueDefaultMax;
    } rows[] = {
        {BuffType::Coin, {1, 0, 0}},          {BuffType::Shoes, {1, 0, 30}},
        {BuffType::HammerLegend, {50, 0, 0}}, {BuffType::Shield, {30, 0, 0}},
        {BuffType::Thorn, {2, 0, 0}},         {BuffType::DefenceTower, {1, 0, 8}},
        {BuffType::Thomb, {1, 5, 50}},        {BuffType::Board, {1, 0, 50}},
        {BuffType::CriticalRate, {1, 0, 50}}, {BuffType::CriticalValue, {5, 120, 1000}},
        {BuffType::StartStage, {1, 0, 0}},
    };
    for (const auto& r : rows) {
        const auto& b = TableData::buffData.at(Key(r.type));
        EXPECT_EQ(b.index, Key(r.type));
        EXPECT_EQ((std::vector<int>{b.value, b.defaultValue, b.maxValue}), r.valueDefaultMax) << Key(r.type);
    }
}

TEST_F(TableDataTest, ShopRows) {
    // The three numbers are price, value and coolSec. The price type sits in a separate column
    // because it is an enum and can't join the vector of ints.
    const struct {
        ShopType type;
        ShopPriceType priceType;
        std::vector<int> priceValueCool;
    } rows[] = {
        {ShopType::SoldierBuy, ShopPriceType::Gold, {3000, 30, 0}},
        {ShopType::ItemBuy, ShopPriceType::Dia, {100, 40, 0}},
        {ShopType::GoldVideo, ShopPriceType::Video, {20, 50, 600}},
        {ShopType::GoldDia, ShopPriceType::Dia, {50, 50, 0}},
        {ShopType::DiamondVideo, ShopPriceType::Video, {20, 60, 600}},
        {ShopType::Silver15, ShopPriceType::Video, {20, 70, 600}},
        {ShopType::Silver20, ShopPriceType::Dia, {100, 70, 600}},
        {ShopType::GameSpeed15, ShopPriceType::Video, {20, 70, 600}},
        {ShopType::GameSpeed20, ShopPriceType::Dia, {100, 70, 600}},
    };
    for (const auto& r : rows) {
        // A missing key makes at throw, which the test framework reports as a failure of this
        // test, so no separate check for the row is needed.
        const auto& s = TableData::shopData.at(Key(r.type));
        EXPECT_EQ(s.index, Key(r.type));
        EXPECT_EQ(s.priceType, r.priceType) << Key(r.type);
        EXPECT_EQ((std::vector<int>{s.price, s.value, s.coolSec}), r.priceValueCool) << Key(r.type);
        EXPECT_EQ(s.duration, 0);
    }
    // Silver20 is 70001, not 7001. The number is the key of both the row and its texts, so the
    // enum and the tables have to change together.
    EXPECT_EQ(Key(ShopType::Silver20), 70001);
    EXPECT_EQ(TableData::shopData.count(7001), 0u);
}

TEST_F(TableDataTest, MonsterRowsAndStageLists) {
    const struct {
        MonsterType type;
        std::vector<int> hpDamAtkSpdMvSpd;
    } rows[] = {
        {MonsterType::BatOrange, {3, 5, 20, 5}},    {MonsterType::Cyclop3, {7, 3, 15, 6}},
        {MonsterType::DustyGreen, {4, 4, 10, 7}},   {MonsterType::Goblin3, {7, 2, 20, 5}},
        {MonsterType::LandMonster4, {5, 2, 10, 8}}, {MonsterType::Skull2, {12, 4, 15, 7}},
        {MonsterType::Viking3, {10, 5, 10, 8}},     {MonsterType::Anubis, {20, 8, 10, 8}},
        {MonsterType::Lich, {20, 8, 10, 8}},        {MonsterType::Zombie, {20, 8, 10, 8}},
    };
    for (const auto& r : rows) {
        const auto& e = TableData::enemyData.at(Key(r.type));
        EXPECT_EQ(e.monsterType, Key(r.type));
        EXPECT_EQ((std::vector<int>{e.hp, e.dam, e.atkSpd, e.mvSpd}), r.hpDamAtkSpdMvSpd) << Key(r.type);
    }
    // These keys must stay without a row, and code that looks up a monsterType has to cope with
    // that. MonsterType::None is one of them, so it can't be looked up like a real monster.
    EXPECT_EQ(TableData::enemyData.count(20), 0u);
    EXPECT_EQ(TableData::enemyData.count(10012), 0u);
    EXPECT_EQ(TableData::enemyData.count(Key(MonsterType::None)), 0u);

    // Vectors compare by order as well as content, so the sequence and the repeats in a list are
    // fixed too: stage 2 must read 3, 3, 4, 4, 2, 2 and not merely hold those numbers.
    EXPECT_EQ(TableData::stageEnemy.at(1), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(TableData::stageEnemy.at(2), (std::vector<int>{3, 3, 4, 4, 2, 2}));
    EXPECT_EQ(TableData::stageEnemy.at(3), (std::vector<int>{5, 5, 8, 9, 10, 11}));
    // The parentheses matter: they make eleven elements of value 5, while braces would make the
    // two elements 11 and 5.
    EXPECT_EQ(TableData::stageEnemy.at(4), std::vector<int>(11, 5));
    EXPECT_EQ(TableData::stageEnemy.at(5), (std::vector<int>{17, 18, 19, 14, 15, 16}));
}

TEST_F(TableDataTest, CardLevels) {
    // Levels count from 1 and the array from 0, so level 1 is compared with expected[0], which is
    // 5, and level 20 with expected[19], which is 0. That last 0 is a real row, unlike levels 0
    // and 21, which have none.
    const int expected[] = {5,    15,   30,   50,   70,   100,  150,  250,  500,  1000,
                            1500, 2000, 2500, 3000, 4000, 5000, 6000, 7000, 8000, 0};
    for (int level = 1; level <= 20; ++level) {
        EXPECT_EQ(TableData::soldierLevel.at(level), expected[level - 1]) << level;
    }
    EXPECT_EQ(TableData::soldierLevel.count(0), 0u);
    EXPECT_EQ(TableData::soldierLevel.count(21), 0u);
}

TEST_F(TableDataTest, FieldBossRows) {
    // In each row the origin lies between the two bounds of its axis, but the bounds aren't always
    // in ascending order: Poison has randY1 at -17 and randY2 at -23. Code that draws from such a
    // pair can't take the first as the lower one.
    const struct {
        FieldBossType type;
        ResourceType rewardType;
        std::vector<int> values; // hp, dam, reward, randX1, randX2, randY1, randY2, originX, originY
    } rows[] = {
        {FieldBossType::Rabbit, ResourceType::Silver, {5000, 15, 5000, -13, -3, 7, 17, -9, 11}},
        {FieldBossType::Golem, ResourceType::Diamond, {10000, 25, 2, 7, 15, 17, 23, 10, 20}},
        {FieldBossType::Skeleton, ResourceType::Diamond, {20000, 35, 4, -16, -12, 44, 46, -14, 45}},
        {FieldBossType::IceSpirit, ResourceType::Diamond, {30000, 40, 7, -18, -12, -53, -49, -15, -51}},
        {FieldBossType::Poison, ResourceType::Diamond, {30000, 40, 10, 13, 19, -17, -23, 16, -20}},
    };
    for (const auto& r : rows) {
        const auto& b = TableData::fieldBoss.at(Key(r.type));
        EXPECT_EQ(b.fieldBossNo, Key(r.type));
        EXPECT_EQ(b.rewardType, r.rewardType);
        EXPECT_EQ((std::vector<int>{b.hp, b.dam, b.rewardValue, b.randX1, b.randX2, b.randY1, b.randY2,
                                    b.originX, b.originY}),
                  r.values)
            << Key(r.type);
    }
}

TEST_F(TableDataTest, DailyQuestAndCouponRows) {
    // Day 1 reads diamonds[0], which is 20, and day 7 reads diamonds[6], which is 200; the rewards
    // rise by 20 a day until the last one jumps.
    const int diamonds[] = {20, 40, 60, 80, 100, 120, 200};
    for (int day = 1; day <= 7; ++day) {
        const auto& d = TableData::dailyRewardDic.at(day);
        EXPECT_EQ(d.index, day);
        EXPECT_EQ(d.rewardType, ResourceType::Diamond);
        EXPECT_EQ(d.rewardValue, diamonds[day - 1]);
    }

    // An optional tells a quest without a dataKey from one whose key is an empty text; nullopt
    // equals only an empty optional. The keys are compared as exact strings, so renaming one fails
    // here.
    const struct {
        QuestType type;
        int maxCount;
        int reward;
        std::optional<std::string> dataKey;
    } quests[] = {
        {QuestType::TowerUpgrade, 5, 50, std::nullopt}, {QuestType::MonsterKill, 5000, 10, "totalKill"},
        {QuestType::MaxStage, 5, 25, "lastStage"},      {QuestType::ItemBuy, 5, 30, std::nullopt},
        {QuestType::Treasure, 5, 20, "treasureCount"},
    };
    for (const auto& q : quests) {
        const auto& row = TableData::questRewardDic.at(Key(q.type));
        EXPECT_EQ(row.index, q.type);
        EXPECT_EQ(row.maxCount, q.maxCount);
        EXPECT_EQ(row.rewardValue, q.reward);
        EXPECT_EQ(row.rewardType, ResourceType::Diamond);
        EXPECT_EQ(row.dataKey, q.dataKey);
    }

    // Comparing the whole map also catches an extra code, which looking up the three known ones
    // would miss.
    EXPECT_EQ(TableData::couponStr,
              (std::map<std::string, int>{{"Brightelm", 100}, {"Lanternhook", 100}, {"Pebblestream", 100}}));
    EXPECT_EQ(TableData::couponStr.count("brightelm"), 0u) << "codes are case-sensitive";
}

TEST_F(TableDataTest, TextsWithTrickySpacingAreExactBytes) {
    // Byte escapes make visible what an editor hides or may change: four spaces in a row, a space
    // at the end, and two zero-width spaces (E2 80 8B) in the Dagger text. The spelling "Reard" is
    // part of the expected bytes as well. The table member is a reference, so a row points at the
    // real map instead of copying it.
    const struct {
        const std::map<int, std::string>& table;
        int key;
        std::string bytes;
    } cases[] = {
        {TableData::shopDescriptionKr, Key(ShopType::Shop), "\xEC\x83\x81    \xEC\xA0\x90"},
        {TableData::shopDescriptionKr, Key(ShopType::Close), "\xEB\x8B\xAB    \xEA\xB8\xB0"},
        {TableData::shopDescriptionKr, Key(ShopType::StageEndText1),
         "\xEA\xB0\x95\xEC\xA0\x9C \xEC\xA2\x85\xEB\xA3\x8C \xEC\x8B\x9C "},
        {TableData::shopDescriptionEn, Key(ShopType::GetRewardx2), "Reard x4"},
        {TableData::shopDescriptionKr, Key(ShopType::GetRewardx2), "4\xEB\xB0\xB0 \xED\x9A\x8D\xEB\x93\x9D"},
        {TableData::shopDescriptionEn, Key(ShopType::GoldVideo), "{0} Get Gold"},
        {TableData::shopDescriptionEn, Key(ShopType::ReviewText1), "Thanks for playing Fablemoor!"},
        {TableData::buffDescriptionEn, Key(BuffType::Dagger),
         "Attack Speed \xE2\x80\x8B\xE2\x80\x8BIncreased by {0}% "},
        {TableData::buffDescriptionEn, Key(BuffType::Board), "Soldier's recruitment cost reduced by {0}%"},
        {TableData::buffDescriptionKr, Key(BuffType::Coin),
         "\xEC\x8B\xA4\xEB\xB2\x84 \xED\x9A\x8D\xEB\x93\xB1\xEB\x9F\x89 {0}% \xEC\xA6\x9D\xEA\xB0\x80"},
    };
    for (const auto& c : cases) {
        const auto found = c.table.find(c.key);
        ASSERT_NE(found, c.table.end()) << c.key;
        EXPECT_EQ(found->second, c.bytes) << c.key;
    }
}

TEST_F(TableDataTest, EveryTextKeyExistsInBothLanguages) {
    std::vector<int> shopKeys;
    for (int key = 10; key <= 36; ++key) {
        shopKeys.push_back(key);
    }
    // The shop entries have texts under their own numbers, outside the run from 10 to 36, so they
    // are added one by one. A new entry with a text belongs in this list.
    for (ShopType entry : {ShopType::SoldierBuy, ShopType::ItemBuy, ShopType::GoldVideo, ShopType::GoldDia,
                           ShopType::DiamondVideo, ShopType::Silver15, ShopType::Silver20,
                           ShopType::GameSpeed15, ShopType::GameSpeed20}) {
        shopKeys.push_back(Key(entry));
    }
    std::vector<int> buffKeys;
    for (int key = 1001; key <= 1017; ++key) {
        buffKeys.push_back(key);
    }
    // Returns the keys in ascending order, since a std::map iterates that way, and on the way
    // checks that no text is empty.
    const auto keysOf = [](const std::map<int, std::string>& table) {
        std::vector<int> keys;
        for (const auto& [key, text] : table) {
            EXPECT_FALSE(text.empty()) << key;
            keys.push_back(key);
        }
        return keys;
    };
    // The entries were appended in enum-name order, not by number, so they must be sorted before
    // they can equal the map's ascending keys. buffKeys is built ascending and needs no sort.
    std::sort(shopKeys.begin(), shopKeys.end());
    EXPECT_EQ(keysOf(TableData::shopDescriptionEn), shopKeys);
    EXPECT_EQ(keysOf(TableData::shopDescriptionKr), shopKeys);
    EXPECT_EQ(keysOf(TableData::buffDescriptionEn), buffKeys);
    EXPECT_EQ(keysOf(TableData::buffDescriptionKr), buffKeys);
}

TEST_F(TableDataTest, SetLanguageSwitchesBothPointersAndSurvivesAReload) {
    TableData::SetLanguage(LanguageType::Korean);
    EXPECT_EQ(TableData::GetCurrnetLanguage(), LanguageType::Korean);
    EXPECT_EQ(TableData::shopDescription, &TableData::shopDescriptionKr);
    EXPECT_EQ(TableData::buffDescription, &TableData::buffDescriptionKr);
    // Key 21 has a different text in each language, so reading it proves that the pointer leads to
    // the right content and not just to the right address.
    EXPECT_EQ(TableData::shopDescription->at(21), "4배 획득");

    // Loading again must not put the texts back to English once a language has been chosen.
    TableData::dataLoad();
    EXPECT_EQ(TableData::GetCurrnetLanguage(), LanguageType::Korean);
    EXPECT_EQ(TableData::shopDescription, &TableData::shopDescriptionKr);

    // 2 is neither English nor Korean here. Such a value must change nothing: the language and the
    // text pointer both stay Korean.
    TableData::SetLanguage(static_cast<LanguageType>(2));
    EXPECT_EQ(TableData::GetCurrnetLanguage(), LanguageType::Korean);
    EXPECT_EQ(TableData::shopDescription, &TableData::shopDescriptionKr);

    TableData::SetLanguage(LanguageType::English);
    EXPECT_EQ(TableData::GetCurrnetLanguage(), LanguageType::English);
    EXPECT_EQ(TableData::shopDescription, &TableData::shopDescriptionEn);
    EXPECT_EQ(TableData::buffDescription, &TableData::buffDescriptionEn);
    EXPECT_EQ(TableData::shopDescription->at(21), "Reard x4");
    EXPECT_EQ(TableData::buffDescription->at(Key(BuffType::Sword)), "All damage increased by {0}%");
}

// The process starts with Korean as the language while the first load points the texts at English;
// only a fresh process shows it, so the check runs in a re-executed child.
TEST(TableDataFirstLoad, TextsAreEnglishWhileTheLanguageReadsKorean) {
    // The death test style is a flag for the whole process, so the old value is saved here and put
    // back at the end, or later death tests would run in this style too.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    // The threadsafe style starts the test program afresh for the child. The fast style would only
    // fork, and the child would inherit tables and pointers already set by earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child can report only through its exit code, so the four findings are joined into one: 0
    // when all hold, 1 otherwise. The first two must be read before dataLoad, which sets the
    // pointers.
    EXPECT_EXIT(
        {
            const bool unsetBefore =
                TableData::shopDescription == nullptr && TableData::buffDescription == nullptr;
            const bool koreanBefore = TableData::GetCurrnetLanguage() == LanguageType::Korean;
            TableData::dataLoad();
            const bool englishTexts = TableData::shopDescription == &TableData::shopDescriptionEn &&
                                      TableData::buffDescription == &TableData::buffDescriptionEn;
            const bool stillKorean = TableData::GetCurrnetLanguage() == LanguageType::Korean;
            std::exit(unsetBefore && koreanBefore && englishTexts && stillKorean ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

} // namespace
} // namespace fm
