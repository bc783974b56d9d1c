/*
 * Turns enumeration values into text and back by searching small constant tables. The value lists
 * of Enums.h are expanded into one table per enumeration, so a value added to a list gets its text
 * without a change here. The generated ToString and TryParse only pick the table; NameOf and Parse
 * do the work for all the enumerations.
 */
#include "game/data/EnumNames.h"

#include <charconv>
#include <span>

namespace fm {
namespace {

// The name views a string literal made by the macro below, so it stays valid for the whole run.
struct NameRow {
    std::string_view name;
    int number;
};

// One row per value of an enumeration's list in Enums.h.
#define FM_NAME_ROW(name, number) NameRow{#name, number},

// Rows are searched in list order, so if two names shared a number the first would be returned.
std::string NameOf(std::span<const NameRow> rows, int number) {
    for (const NameRow& row : rows) {
        if (row.number == number) {
            return std::string(row.name);
        }
    }
    return std::to_string(number);
}

// Names are tried before numbers, and result is written only on success.
template <typename E> bool Parse(std::span<const NameRow> rows, std::string_view text, E& result) {
    for (const NameRow& row : rows) {
        if (row.name == text) {
            result = static_cast<E>(row.number);
            return true;
        }
    }
    // A number names the value with that number, named or not.
    if (!text.empty() && text.front() == '+') {
        // from_chars accepts a minus but no plus, so the plus is dropped here. "+5" reads as 5,
        // while "+-5" is refused, since the rest would otherwise pass as -5.
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return false;
        }
    }
    int number = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, number);
    // The whole text has to be one number that fits an int: "5x" stops before the end, " 5" fails
    // because from_chars skips no blanks, and a lone "+" is empty by now.
    if (text.empty() || ec != std::errc() || ptr != end) {
        return false;
    }
    result = static_cast<E>(number);
    return true;
}

} // namespace

// The name table of one enumeration, expanded from its value list, and the two functions reading it.
#define FM_ENUM_NAMES(Type, VALUES)                                                                          \
    static std::span<const NameRow> NameRows(Type) {                                                         \
        static constexpr NameRow rows[] = {VALUES(FM_NAME_ROW)};                                             \
        return rows;                                                                                         \
    }                                                                                                        \
    std::string ToString(Type value) {                                                                       \
        return NameOf(NameRows(value), static_cast<int>(value));                                             \
    }                                                                                                        \
    bool TryParse(std::string_view text, Type& result) {                                                     \
        return Parse(NameRows(result), text, result);                                                        \
    }

// Each line defines the functions EnumNames.h declares for that type. The parameter of NameRows
// serves only to select the table by overload. A new enumeration needs a line here and both
// declarations there.
FM_ENUM_NAMES(SoldierType, FM_SOLDIER_TYPE_VALUES)
FM_ENUM_NAMES(BuffType, FM_BUFF_TYPE_VALUES)
FM_ENUM_NAMES(ShopType, FM_SHOP_TYPE_VALUES)
FM_ENUM_NAMES(ShopPriceType, FM_SHOP_PRICE_TYPE_VALUES)
FM_ENUM_NAMES(ResourceType, FM_RESOURCE_TYPE_VALUES)
FM_ENUM_NAMES(MaxGameSpeed, FM_MAX_GAME_SPEED_VALUES)
FM_ENUM_NAMES(ActiveUpgrade, FM_ACTIVE_UPGRADE_VALUES)
FM_ENUM_NAMES(GameState, FM_GAME_STATE_VALUES)
FM_ENUM_NAMES(ChestType, FM_CHEST_TYPE_VALUES)
FM_ENUM_NAMES(FieldBossType, FM_FIELD_BOSS_TYPE_VALUES)
FM_ENUM_NAMES(BossAttackType, FM_BOSS_ATTACK_TYPE_VALUES)
FM_ENUM_NAMES(MonsterType, FM_MONSTER_TYPE_VALUES)
FM_ENUM_NAMES(SoldierMoveType, FM_SOLDIER_MOVE_TYPE_VALUES)
FM_ENUM_NAMES(QuestType, FM_QUEST_TYPE_VALUES)
FM_ENUM_NAMES(LanguageType, FM_LANGUAGE_TYPE_VALUES)
FM_ENUM_NAMES(SettingSoundBtnType, FM_SETTING_SOUND_BTN_TYPE_VALUES)
FM_ENUM_NAMES(AudioSourceType, FM_AUDIO_SOURCE_TYPE_VALUES)
FM_ENUM_NAMES(ErrorMessage::Success, FM_ERROR_SUCCESS_VALUES)
FM_ENUM_NAMES(ErrorMessage::DataManager::BuyRandomActiveSoldier, FM_ERROR_BUY_RANDOM_ACTIVE_SOLDIER_VALUES)

} // namespace fm
