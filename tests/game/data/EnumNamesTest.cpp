/*
 * Pins the text and number of the game's enum values and the conversion between them. The first
 * two tests spell out chosen values and the edge cases of parsing by hand. The last one feeds the
 * value lists that come with the enums through one round-trip template, so a value added to a list
 * is covered without any change here, while a new enum needs its own line.
 */
#include "game/data/EnumNames.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <set>
#include <string>

namespace fm {
namespace {

TEST(EnumNames, NamesAndNumbersAsStoredAndLogged) {
    // Names are compared letter for letter, including odd spellings and the lower-case "none" of
    // SoldierType beside the "None" of MonsterType.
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
    // A number is accepted even when no value carries it, so a successful parse does not prove
    // that the value is a listed one.
    EXPECT_TRUE(TryParse("-12", soldier));
    EXPECT_EQ(static_cast<int>(soldier), -12);

    ActiveUpgrade upgrade = ActiveUpgrade::Attack;
    // Empty text, wrong case, a trailing space, trailing letters, a sign without digits, two signs
    // and a number too large for an int all fail, and a failed parse leaves the target as it was.
    for (const char* bad : {"", "attack", "Attack ", "12x", "+", "+-1", "99999999999"}) {
        EXPECT_FALSE(TryParse(bad, upgrade)) << '"' << bad << '"';
        EXPECT_EQ(upgrade, ActiveUpgrade::Attack);
    }
    EXPECT_TRUE(TryParse("TeleportTower", upgrade));
    EXPECT_EQ(upgrade, ActiveUpgrade::TeleportTower);

    LanguageType language = LanguageType::English;
    // Case matters here too, in an enum other than the one above.
    EXPECT_FALSE(TryParse("korean", language));
    EXPECT_TRUE(TryParse("Korean", language));
    EXPECT_EQ(language, LanguageType::Korean);
}

struct ListedValue {
    // Points to a string literal made by FM_LISTED, so nothing has to own it.
    const char* name;
    int number;
};

// Every listed value prints as its name, parses back from its name and from its number, and owns its
// number alone (a shared number would print the first name for both).
template <typename E> void ExpectEveryValueRoundTrips(std::initializer_list<ListedValue> values) {
    std::set<int> numbers;
    // Expectations rather than assertions, so one bad value does not hide the ones after it; the
    // trace names the value concerned.
    for (const ListedValue& v : values) {
        SCOPED_TRACE(v.name);
        // insert() reports false in second when the number is already in the set.
        EXPECT_TRUE(numbers.insert(v.number).second) << "number used twice";
        const E value = static_cast<E>(v.number);
        EXPECT_EQ(ToString(value), v.name);
        // Starts one off the expected number, so a parse that returns true without writing its
        // result is caught.
        E parsed = static_cast<E>(v.number + 1);
        EXPECT_TRUE(TryParse(v.name, parsed));
        EXPECT_EQ(static_cast<int>(parsed), v.number);
        // Set off again, or the result of the parse by name would hide a failure of the parse by
        // number.
        parsed = static_cast<E>(v.number + 1);
        EXPECT_TRUE(TryParse(std::to_string(v.number), parsed));
        EXPECT_EQ(static_cast<int>(parsed), v.number);
    }
}

// Turns one list entry into a ListedValue: #name makes the text, and the trailing comma separates
// it from the next entry.
#define FM_LISTED(name, number) {#name, number},
// VALUES is itself a macro that applies FM_LISTED to each of its entries. The semicolon is part of
// the expansion, so the uses below go without one.
#define FM_EXPECT_ROUND_TRIPS(Type, VALUES) ExpectEveryValueRoundTrips<Type>({VALUES(FM_LISTED)});

TEST(EnumNames, EveryListedValueRoundTrips) {
    FM_EXPECT_ROUND_TRIPS(SoldierType, FM_SOLDIER_TYPE_VALUES)
    FM_EXPECT_ROUND_TRIPS(BuffType, FM_BUFF_TYPE_VALUES)
    FM_EXPECT_ROUND_TRIPS(ShopType, FM_SHOP_TYPE_VALUES)
    FM_EXPECT_ROUND_TRIPS(ShopPriceType, FM_SHOP_PRICE_TYPE_VALUES)
    FM_EXPECT_ROUND_TRIPS(ResourceType, FM_RESOURCE_TYPE_VALUES)
    FM_EXPECT_ROUND_TRIPS(MaxGameSpeed, FM_MAX_GAME_SPEED_VALUES)
    FM_EXPECT_ROUND_TRIPS(ActiveUpgrade, FM_ACTIVE_UPGRADE_VALUES)
    FM_EXPECT_ROUND_TRIPS(GameState, FM_GAME_STATE_VALUES)
    FM_EXPECT_ROUND_TRIPS(ChestType, FM_CHEST_TYPE_VALUES)
    FM_EXPECT_ROUND_TRIPS(FieldBossType, FM_FIELD_BOSS_TYPE_VALUES)
    FM_EXPECT_ROUND_TRIPS(BossAttackType, FM_BOSS_ATTACK_TYPE_VALUES)
    FM_EXPECT_ROUND_TRIPS(MonsterType, FM_MONSTER_TYPE_VALUES)
    FM_EXPECT_ROUND_TRIPS(SoldierMoveType, FM_SOLDIER_MOVE_TYPE_VALUES)
    FM_EXPECT_ROUND_TRIPS(QuestType, FM_QUEST_TYPE_VALUES)
    FM_EXPECT_ROUND_TRIPS(LanguageType, FM_LANGUAGE_TYPE_VALUES)
    FM_EXPECT_ROUND_TRIPS(SettingSoundBtnType, FM_SETTING_SOUND_BTN_TYPE_VALUES)
    FM_EXPECT_ROUND_TRIPS(AudioSourceType, FM_AUDIO_SOURCE_TYPE_VALUES)
    FM_EXPECT_ROUND_TRIPS(ErrorMessage::Success, FM_ERROR_SUCCESS_VALUES)
    FM_EXPECT_ROUND_TRIPS(ErrorMessage::DataManager::BuyRandomActiveSoldier,
                          FM_ERROR_BUY_RANDOM_ACTIVE_SOLDIER_VALUES)
}

} // namespace
} // namespace fm
