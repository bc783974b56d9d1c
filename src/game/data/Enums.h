/*
 * Defines the game's fixed vocabularies as pairs of a list macro and an enum class built from it.
 * A list macro applies whatever macro it is given as X to its entries, so a second expansion
 * elsewhere sees the same names and numbers in the same order. The list macros stay defined after
 * the header for that use. The enumerations are scoped and based on int, so turning a number into
 * a value, or a value into a map key as GameData does, takes an explicit cast. Such a cast also
 * accepts numbers that have no entry, so switches and table searches over these types need a
 * fallback.
 */
#pragma once

// Every enumeration of the game. Names and numbers are part of the save format and the logs.
//
// Each enumeration's values are written once, as a list of X(name, number) entries: expanded here into
// the enum class and in EnumNames.cpp into the name table that ToString and TryParse read.

namespace fm {

// Turns one list entry into one enumerator: X(Gunner1, 1001) becomes "Gunner1 = 1001,". The comma
// belongs to the expansion because the lists put nothing between entries, and C++ allows the one
// left after the last enumerator. It has to be defined before the first enum below and is
// undefined after the last, so the name does not leak into files that include this header.
#define FM_ENUM_VALUE(name, number) name = number,

// A soldier class and grade: class x 1000 + grade.
#define FM_SOLDIER_TYPE_VALUES(X)                                                                            \
    X(Gunner1, 1001)                                                                                         \
    X(Gunner2, 1002)                                                                                         \
    X(Gunner3, 1003)                                                                                         \
    X(Gunner4, 1004)                                                                                         \
    X(Gunner5, 1005)                                                                                         \
    X(Gunner6, 1006)                                                                                         \
    X(Gunner7, 1007)                                                                                         \
    X(Gunner8, 1008)                                                                                         \
    X(Sniper1, 2001)                                                                                         \
    X(Sniper2, 2002)                                                                                         \
    X(Sniper3, 2003)                                                                                         \
    X(Sniper4, 2004)                                                                                         \
    X(Sniper5, 2005)                                                                                         \
    X(Sniper6, 2006)                                                                                         \
    X(Sniper7, 2007)                                                                                         \
    X(Sniper8, 2008)                                                                                         \
    X(Bomb1, 3001)                                                                                           \
    X(Bomb2, 3002)                                                                                           \
    X(Bomb3, 3003)                                                                                           \
    X(Bomb4, 3004)                                                                                           \
    X(Bomb5, 3005)                                                                                           \
    X(Bomb6, 3006)                                                                                           \
    X(Bomb7, 3007)                                                                                           \
    X(Bomb8, 3008)                                                                                           \
    X(Repair1, 4001)                                                                                         \
    X(Repair2, 4002)                                                                                         \
    X(Repair3, 4003)                                                                                         \
    X(Repair4, 4004)                                                                                         \
    X(Repair5, 4005)                                                                                         \
    X(Repair6, 4006)                                                                                         \
    X(Repair7, 4007)                                                                                         \
    X(Repair8, 4008)                                                                                         \
    X(Pistol1, 5001)                                                                                         \
    X(Pistol2, 5002)                                                                                         \
    X(Pistol3, 5003)                                                                                         \
    X(Pistol4, 5004)                                                                                         \
    X(Pistol5, 5005)                                                                                         \
    X(Pistol6, 5006)                                                                                         \
    X(Pistol7, 5007)                                                                                         \
    X(Pistol8, 5008)                                                                                         \
    X(Stone1, 6001)                                                                                          \
    X(Stone2, 6002)                                                                                          \
    X(Stone3, 6003)                                                                                          \
    X(Stone4, 6004)                                                                                          \
    X(Stone5, 6005)                                                                                          \
    X(Stone6, 6006)                                                                                          \
    X(Stone7, 6007)                                                                                          \
    X(Stone8, 6008)                                                                                          \
    X(Witch1, 7001)                                                                                          \
    X(Witch2, 7002)                                                                                          \
    X(Witch3, 7003)                                                                                          \
    X(Witch4, 7004)                                                                                          \
    X(Witch5, 7005)                                                                                          \
    X(Witch6, 7006)                                                                                          \
    X(Witch7, 7007)                                                                                          \
    X(Witch8, 7008)                                                                                          \
    X(SoldierBuy, 999998)                                                                                    \
    X(none, 999999)
// For the graded entries, dividing by 1000 gives the class and the remainder gives the grade:
// Sniper3 is 2003, so class 2, grade 3. Classes run from 1 to 7 and grades from 1 to 8. SoldierBuy
// and none do not follow the pattern (999999 would split into class 999, grade 999), so code that
// splits a value has to rule them out first. Zero is not an entry, so a zero-initialised
// SoldierType is not equal to none. As keys of GameData::soldier the values sort by class, then by
// grade.
enum class SoldierType : int { FM_SOLDIER_TYPE_VALUES(FM_ENUM_VALUE) };

// The items.
#define FM_BUFF_TYPE_VALUES(X)                                                                               \
    X(Coin, 1001)                                                                                            \
    X(Sword, 1002)                                                                                           \
    X(Amor, 1003)                                                                                            \
    X(Shoes, 1004)                                                                                           \
    X(Dagger, 1005)                                                                                          \
    X(Hammer, 1006)                                                                                          \
    X(HammerLegend, 1007)                                                                                    \
    X(Shield, 1008)                                                                                          \
    X(ShieldRepair, 1009)                                                                                    \
    X(Thorn, 1010)                                                                                           \
    X(DefenceTower, 1011)                                                                                    \
    X(Thomb, 1012)                                                                                           \
    X(Board, 1013)                                                                                           \
    X(CriticalRate, 1014)                                                                                    \
    X(CriticalValue, 1015)                                                                                   \
    X(Treasure, 1016)                                                                                        \
    X(StartStage, 1017)
// The numbers run without a gap from 1001 to 1017 and overlap those of other enumerations: 1001 is
// Coin here, Gunner1 in SoldierType and Attack in ActiveUpgrade. Once cast to int, a key no longer
// says which enumeration it came from, so it must go to the map meant for it, here GameData::buff.
// There is no empty entry, and zero names no item.
enum class BuffType : int { FM_BUFF_TYPE_VALUES(FM_ENUM_VALUE) };

// Values 10 to 36 key interface texts; values from 1001 up are shop entries.
#define FM_SHOP_TYPE_VALUES(X)                                                                               \
    X(RandomHire, 10)                                                                                        \
    X(Hire, 11)                                                                                              \
    X(RandomHireDescription, 12)                                                                             \
    X(Buy, 13)                                                                                               \
    X(AdView, 14)                                                                                            \
    X(Music, 15)                                                                                             \
    X(Sound, 16)                                                                                             \
    X(Shop, 17)                                                                                              \
    X(StageEnd, 18)                                                                                          \
    X(Close, 19)                                                                                             \
    X(GetReward, 20)                                                                                         \
    X(GetRewardx2, 21)                                                                                       \
    X(AdGameSpeed15, 22)                                                                                     \
    X(ReviewText1, 23)                                                                                       \
    X(ReviewText2, 24)                                                                                       \
    X(ReviewText3, 25)                                                                                       \
    X(StageEndText0, 26)                                                                                     \
    X(StageEndText1, 27)                                                                                     \
    X(StageEndText2, 28)                                                                                     \
    X(StageEndText3, 29)                                                                                     \
    X(SilverInfo, 30)                                                                                        \
    X(PopulationInfo, 31)                                                                                    \
    X(RandomSoldierInfo1, 32)                                                                                \
    X(RandomSoldierInfo2, 33)                                                                                \
    X(EachSoldierInfo, 34)                                                                                   \
    X(AdGameSilver15, 35)                                                                                    \
    X(QuestText, 36)                                                                                         \
    X(SoldierBuy, 1001)                                                                                      \
    X(ItemBuy, 2001)                                                                                         \
    X(GoldVideo, 3001)                                                                                       \
    X(GoldDia, 4001)                                                                                         \
    X(DiamondVideo, 5001)                                                                                    \
    X(Silver15, 6001)                                                                                        \
    X(Silver20, 70001)                                                                                       \
    X(GameSpeed15, 8001)                                                                                     \
    X(GameSpeed20, 9001)
// Both kinds of value share one type, so a function that takes a ShopType can be handed a text key
// as easily as a shop entry; the number tells them apart, as nothing lies between 36 and 1001.
// Similar names can sit on both sides: AdGameSpeed15 is the text key 22, while GameSpeed15 is the
// entry 8001. SoldierBuy is 1001 here but 999998 in SoldierType, so a cast between the two types
// does not carry the name across.
enum class ShopType : int { FM_SHOP_TYPE_VALUES(FM_ENUM_VALUE) };

// The numbers agree with ResourceType for the first two entries and then part: 2 is Video here but
// Silver there. Casting one type to the other would therefore turn an advert price into a silver
// price, so the two need a mapping by name.
#define FM_SHOP_PRICE_TYPE_VALUES(X)                                                                         \
    X(Gold, 0)                                                                                               \
    X(Dia, 1)                                                                                                \
    X(Video, 2)
// GameData::GetResourceValue and GameData::UseResource switch over this type without a default
// case. A new means of payment needs a case in both; until it has one, its balance reads as 0 and
// paying with it returns false. Silver has no entry here and is paid through GameData::UseSilver
// instead.
enum class ShopPriceType : int { FM_SHOP_PRICE_TYPE_VALUES(FM_ENUM_VALUE) };

// Diamond is spelled out here, while the matching price type is called Dia, so a text written from
// one enumeration does not parse as the other even though both have the number 1.
#define FM_RESOURCE_TYPE_VALUES(X)                                                                           \
    X(Gold, 0)                                                                                               \
    X(Diamond, 1)                                                                                            \
    X(Silver, 2)
// FieldRules uses this type to say what an opened chest pays: Silver for NormalChest and
// MagicChest, Diamond for LegendChest and DarkChest. Zero is Gold, a real resource, so a
// zero-initialised value cannot stand for "no reward"; ChestReward returns an empty optional for
// that case.
enum class ResourceType : int { FM_RESOURCE_TYPE_VALUES(FM_ENUM_VALUE) };

// The fastest game speed bought.
#define FM_MAX_GAME_SPEED_VALUES(X)                                                                          \
    X(speed1, 0)                                                                                             \
    X(speed15, 1)                                                                                            \
    X(speed20, 2)
// The numbers rank the tiers and are not speeds: speed15 is 1, not 15, so a value cannot be used
// as a multiplier. Because they rise with the tier, comparing two values with < or > tells which
// is faster. A zero-initialised value is speed1, the lowest tier. A tier inserted between two
// others would need a new number out of order, since the existing ones may already be saved, and
// would break that comparison.
enum class MaxGameSpeed : int { FM_MAX_GAME_SPEED_VALUES(FM_ENUM_VALUE) };

// Values step by 1000 and begin at 1001, so they coincide with SoldierType numbers: 2001 is
// RepairTower here and Sniper1 there. The counts of purchases are therefore held in a map of their
// own, GameData::activeUpgrade.
#define FM_ACTIVE_UPGRADE_VALUES(X)                                                                          \
    X(Attack, 1001)                                                                                          \
    X(RepairTower, 2001)                                                                                     \
    X(TeleportTower, 3001)
// GameData::GetActiveUpgradePrice gives each entry its own rule: Attack grows by 200 with every
// purchase recorded, TeleportTower is always 3, and RepairTower yields 0. An entry added here
// without a case there also yields 0, and UseSilver and UseDiamond refuse a price of 0.
enum class ActiveUpgrade : int { FM_ACTIVE_UPGRADE_VALUES(FM_ENUM_VALUE) };

// After Main the entries come in pairs, an odd number followed by the even number of its "End"
// partner: StageStart 1 and StageStartEnd 2, StageNext 3 and StageNextEnd 4, StageEnd 5 and
// StageEndEnd 6. StageEnd is thus the first half of the last pair, not the end of StageStart.
#define FM_GAME_STATE_VALUES(X)                                                                              \
    X(Main, 0)                                                                                               \
    X(StageStart, 1)                                                                                         \
    X(StageStartEnd, 2)                                                                                      \
    X(StageNext, 3)                                                                                          \
    X(StageNextEnd, 4)                                                                                       \
    X(StageEnd, 5)                                                                                           \
    X(StageEndEnd, 6)
// A zero-initialised GameState is Main. A state added between two existing ones should take an
// unused number rather than shift the later ones, because the numbers also appear in saves and
// logs.
enum class GameState : int { FM_GAME_STATE_VALUES(FM_ENUM_VALUE) };

// None has no row in the chest table of FieldRules.cpp. FieldRules::NextChest therefore returns
// None again with the first kind's 500 hit points, and ChestReward returns nothing for it.
#define FM_CHEST_TYPE_VALUES(X)                                                                              \
    X(None, 0)                                                                                               \
    X(NormalChest, 1)                                                                                        \
    X(MagicChest, 2)                                                                                         \
    X(LegendChest, 3)                                                                                        \
    X(DarkChest, 4)
// The order in which a chest climbs through its kinds comes from the rows of that table, not from
// these numbers. A new kind needs a row there as well as an entry here, at the position where it
// should appear; without the row, opening it pays nothing and it never changes into another kind.
enum class ChestType : int { FM_CHEST_TYPE_VALUES(FM_ENUM_VALUE) };

// The empty entry is spelled none here and in SoldierType, but None in ChestType, MonsterType,
// SoldierMoveType and QuestType. The spelling is part of the name that gets written out, so making
// them uniform would change saved and logged text.
#define FM_FIELD_BOSS_TYPE_VALUES(X)                                                                         \
    X(none, 0)                                                                                               \
    X(Rabbit, 10001)                                                                                         \
    X(Golem, 20001)                                                                                          \
    X(Skeleton, 30001)                                                                                       \
    X(IceSpirit, 40001)                                                                                      \
    X(Poison, 50001)
// These numbers overlap the champions of MonsterType: 10001 is Rabbit here and DeathNight there. A
// boss number stored as a plain int must be kept apart from monster numbers. Zero is none, so a
// zero-initialised value means no boss.
enum class FieldBossType : int { FM_FIELD_BOSS_TYPE_VALUES(FM_ENUM_VALUE) };

// Numbered from 0 to 3 without a gap, so a value cast to an integer can index a table of four
// entries directly. An attack added with the next free number keeps that property; one with a
// number further up does not.
#define FM_BOSS_ATTACK_TYPE_VALUES(X)                                                                        \
    X(Missile, 0)                                                                                            \
    X(Magic, 1)                                                                                              \
    X(Area, 2)                                                                                               \
    X(Mine, 3)
// There is no empty entry, and zero is Missile. A variable that was merely zero-initialised looks
// like a chosen missile attack, so "no attack" has to be represented outside this type.
enum class BossAttackType : int { FM_BOSS_ATTACK_TYPE_VALUES(FM_ENUM_VALUE) };

// Values of 10000 and above are champions.
#define FM_MONSTER_TYPE_VALUES(X)                                                                            \
    X(BatOrange, 0)                                                                                          \
    X(BatPurple, 1)                                                                                          \
    X(Cyclop1, 2)                                                                                            \
    X(Cyclop2, 3)                                                                                            \
    X(Cyclop3, 4)                                                                                            \
    X(DustyGreen, 5)                                                                                         \
    X(DustyOrange, 6)                                                                                        \
    X(Goblin1, 7)                                                                                            \
    X(Goblin2, 8)                                                                                            \
    X(Goblin3, 9)                                                                                            \
    X(LandMonster1, 10)                                                                                      \
    X(LandMonster2, 11)                                                                                      \
    X(LandMonster3, 12)                                                                                      \
    X(LandMonster4, 13)                                                                                      \
    X(Skull1, 14)                                                                                            \
    X(Skull2, 15)                                                                                            \
    X(Skull3, 16)                                                                                            \
    X(Viking1, 17)                                                                                           \
    X(Viking2, 18)                                                                                           \
    X(Viking3, 19)                                                                                           \
    X(Anubis, 10000)                                                                                         \
    X(DeathNight, 10001)                                                                                     \
    X(Demon1, 10002)                                                                                         \
    X(Demon2, 10003)                                                                                         \
    X(Demon3, 10004)                                                                                         \
    X(Elemental1, 10005)                                                                                     \
    X(Elemental2, 10006)                                                                                     \
    X(Lich, 10007)                                                                                           \
    X(Mask, 10008)                                                                                           \
    X(Mummy, 10009)                                                                                          \
    X(Pumpkin, 10010)                                                                                        \
    X(Zombie, 10011)                                                                                         \
    X(None, 9999999)
// Ordinary monsters run from 0 to 19 and champions from 10000 to 10011, both without gaps, so
// subtracting 10000 from a champion gives an index from 0 to 11. None is 9999999 and also passes a
// test for 10000 and above, so it must be excluded before that test: Viking3 (19) fails it, Zombie
// (10011) passes, and None would pass too. Zero is BatOrange, so an unset monster has to be
// assigned None explicitly.
enum class MonsterType : int { FM_MONSTER_TYPE_VALUES(FM_ENUM_VALUE) };

// The first three entries are directions and the next two are not, so a value cannot be treated as
// a direction without first ruling out Stop, Repair and None.
#define FM_SOLDIER_MOVE_TYPE_VALUES(X)                                                                       \
    X(Left, 0)                                                                                               \
    X(Right, 1)                                                                                              \
    X(Up, 2)                                                                                                 \
    X(Stop, 3)                                                                                               \
    X(Repair, 4)                                                                                             \
    X(None, 5)
// Stop and None are separate values, 3 and 5, and a comparison with one does not cover the other.
// Zero is Left, so a zero-initialised value reads as a move to the left; a variable that should
// start with no move needs None written out.
enum class SoldierMoveType : int { FM_SOLDIER_MOVE_TYPE_VALUES(FM_ENUM_VALUE) };

// Some names recur in other enumerations with other numbers: ItemBuy is 4 here and 2001 in
// ShopType, and Treasure is 5 here and 1016 in BuffType. Scoped enumerations let the names
// coexist, but a conversion must go by name and not by number.
#define FM_QUEST_TYPE_VALUES(X)                                                                              \
    X(None, 0)                                                                                               \
    X(TowerUpgrade, 1)                                                                                       \
    X(MonsterKill, 2)                                                                                        \
    X(MaxStage, 3)                                                                                           \
    X(ItemBuy, 4)                                                                                            \
    X(Treasure, 5)
// Here zero is None, so a zero-initialised quest type means no quest, unlike SoldierMoveType,
// where zero is a real entry.
enum class QuestType : int { FM_QUEST_TYPE_VALUES(FM_ENUM_VALUE) };

// A further language can take the next number, 2. Reordering the entries would make a saved 1
// select something other than Korean.
#define FM_LANGUAGE_TYPE_VALUES(X)                                                                           \
    X(English, 0)                                                                                            \
    X(Korean, 1)
// A zero-initialised value is English, which makes it the language of any record that has been
// zeroed and not yet set.
enum class LanguageType : int { FM_LANGUAGE_TYPE_VALUES(FM_ENUM_VALUE) };

// These two entries share their names with ShopType's text keys, but Music is 0 here and 15 there,
// and Sound is 1 here and 16 there. The button's number cannot be used to look up its caption.
#define FM_SETTING_SOUND_BTN_TYPE_VALUES(X)                                                                  \
    X(Music, 0)                                                                                              \
    X(Sound, 1)
// As there is no empty entry, a zero-initialised value is the Music button.
enum class SettingSoundBtnType : int { FM_SETTING_SOUND_BTN_TYPE_VALUES(FM_ENUM_VALUE) };

// The numbers run from 0 to 5 without a gap, so they can index an array of six sources directly.
// Such an array has to follow this order, and a new entry means one more slot in it.
#define FM_AUDIO_SOURCE_TYPE_VALUES(X)                                                                       \
    X(MusicMain1, 0)                                                                                         \
    X(MusicMain2, 1)                                                                                         \
    X(MusicStage1, 2)                                                                                        \
    X(MusicStage2, 3)                                                                                        \
    X(MusicSound, 4)                                                                                         \
    X(Sound, 5)
// Sound is 5 here but 1 in SettingSoundBtnType, where Music is a single entry against several
// here. Going from a settings button to audio sources therefore takes an explicit mapping; casting
// Sound across would select MusicMain2.
enum class AudioSourceType : int { FM_AUDIO_SOURCE_TYPE_VALUES(FM_ENUM_VALUE) };

// Result codes of refused actions, grouped by the manager that returns them. 0 means success.
#define FM_ERROR_SUCCESS_VALUES(X) X(success, 0)
// The codes start at 1000, clear of the 0 used for success, so one int can carry either outcome: 0
// is success, 1000 is LessSilver and 1001 is FullPopulation. Codes for another action need a range
// that does not overlap this one if a bare number in a log is to stay unambiguous.
#define FM_ERROR_BUY_RANDOM_ACTIVE_SOLDIER_VALUES(X)                                                         \
    X(LessSilver, 1000)                                                                                      \
    X(FullPopulation, 1001)
// Serves purely as a scope for the code types and has no data members, so there is nothing to gain
// from creating an object of it. The nesting puts the manager and the action into the qualified
// name, as in ErrorMessage::DataManager::BuyRandomActiveSoldier::LessSilver.
struct ErrorMessage {
    // Success is a type of its own, and scoped enumerations of different types do not compare with
    // each other. A result has to be cast to int before it is checked against this value.
    enum class Success : int { FM_ERROR_SUCCESS_VALUES(FM_ENUM_VALUE) };
    // Groups the codes by manager. Codes of another manager belong in a sibling struct, which lets
    // both use the same action name without a clash.
    struct DataManager {
        // Zero has no name in this type, yet a zero-initialised value is still valid and equals
        // success once both are cast to int. A switch over the two named codes therefore does not
        // cover the successful case.
        enum class BuyRandomActiveSoldier : int { FM_ERROR_BUY_RANDOM_ACTIVE_SOLDIER_VALUES(FM_ENUM_VALUE) };
    };
};

#undef FM_ENUM_VALUE

} // namespace fm
