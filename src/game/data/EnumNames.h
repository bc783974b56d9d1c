/*
 * Converts the game's enumerations to text and back with one pair of overloads per enumeration,
 * the argument's type choosing the name table. What ToString writes, TryParse reads back to the
 * same value, even for a value without a name, which travels as its number. TryParse does not
 * check that a number belongs to the enumeration, so a caller that needs a named value has to test
 * for it.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/data/Enums.h"

namespace fm {

// Enumeration values as text, the way logs and stored texts show them: the value's name, or its
// decimal number when it has no name.
std::string ToString(SoldierType value);
// The text is the name as spelled in the value's list, without its enumeration, so equal names in
// two enumerations give equal texts.
std::string ToString(BuffType value);
std::string ToString(ShopType value);
std::string ToString(ShopPriceType value);
std::string ToString(ResourceType value);
std::string ToString(MaxGameSpeed value);
std::string ToString(ActiveUpgrade value);
std::string ToString(GameState value);
std::string ToString(ChestType value);
std::string ToString(FieldBossType value);
std::string ToString(BossAttackType value);
std::string ToString(MonsterType value);
std::string ToString(SoldierMoveType value);
std::string ToString(QuestType value);
std::string ToString(LanguageType value);
std::string ToString(SettingSoundBtnType value);
std::string ToString(AudioSourceType value);
std::string ToString(ErrorMessage::Success value);
std::string ToString(ErrorMessage::DataManager::BuyRandomActiveSoldier value);

// Reads a value's exact (case-sensitive) name or a decimal number; false leaves result unchanged.
bool TryParse(std::string_view text, SoldierType& result);
// The number may carry one sign, as in "-7" or "+7", but no blanks around it.
bool TryParse(std::string_view text, BuffType& result);
bool TryParse(std::string_view text, ShopType& result);
bool TryParse(std::string_view text, ShopPriceType& result);
bool TryParse(std::string_view text, ResourceType& result);
bool TryParse(std::string_view text, MaxGameSpeed& result);
bool TryParse(std::string_view text, ActiveUpgrade& result);
bool TryParse(std::string_view text, GameState& result);
bool TryParse(std::string_view text, ChestType& result);
bool TryParse(std::string_view text, FieldBossType& result);
bool TryParse(std::string_view text, BossAttackType& result);
bool TryParse(std::string_view text, MonsterType& result);
bool TryParse(std::string_view text, SoldierMoveType& result);
bool TryParse(std::string_view text, QuestType& result);
bool TryParse(std::string_view text, LanguageType& result);
bool TryParse(std::string_view text, SettingSoundBtnType& result);
bool TryParse(std::string_view text, AudioSourceType& result);
bool TryParse(std::string_view text, ErrorMessage::Success& result);
bool TryParse(std::string_view text, ErrorMessage::DataManager::BuyRandomActiveSoldier& result);

} // namespace fm
