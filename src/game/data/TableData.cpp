/*
 * Holds the game's fixed figures and display texts as constant rows and copies them once into
 * static maps, keyed by the integer value of an enum, a stage, a day or a level, or by a coupon
 * code. dataLoad must run before the tables are read: its first call does the copying and later
 * calls return at once. LoadTexts fills a Korean and an English map for both the shop and the item
 * descriptions, and SetLanguage only redirects two pointers between them. To change a figure, edit
 * its row.
 */
#include "game/data/TableData.h"

#include <initializer_list>

namespace fm {

using Protocol::DailyRewardData;
using Protocol::QuestRewardData;
using Protocol::TableBuff;
using Protocol::TableEnemy;
using Protocol::TableFieldBoss;
using Protocol::TableMart;
using Protocol::TableShop;
using Protocol::TableSoldier;

// Doubles as the loaded flag: dataLoad fills the tables only while this is empty, so setting it
// anywhere else first would leave the other tables unfilled.
std::optional<TableMart> TableData::martData;
std::map<int, TableSoldier> TableData::soldierData;
std::map<int, TableBuff> TableData::buffData;
std::map<int, TableShop> TableData::shopData;
std::map<int, TableEnemy> TableData::enemyData;
// Stage number to that stage's monster values in spawn order. dataLoad adds stages 1 to 5 only, so
// a reader has to decide what a later stage uses.
std::map<int, std::vector<int>> TableData::stageEnemy;
// Card level, 1 to 20, to the card count listed for it in kCardsPerLevel.
std::map<int, int> TableData::soldierLevel;
std::map<int, TableFieldBoss> TableData::fieldBoss;
std::map<std::string, std::string> TableData::stringValueKr;
std::map<std::string, std::string> TableData::stringValueEn;
// Points at one of the two maps below and owns nothing; null until dataLoad or SetLanguage has
// run. Follow it at the moment of use, because a copy of the pointer kept elsewhere would stay on
// the old language after a change.
const std::map<int, std::string>* TableData::shopDescription = nullptr;
std::map<int, std::string> TableData::shopDescriptionKr;
std::map<int, std::string> TableData::shopDescriptionEn;
const std::map<int, std::string>* TableData::buffDescription = nullptr;
std::map<int, std::string> TableData::buffDescriptionKr;
std::map<int, std::string> TableData::buffDescriptionEn;
LanguageType TableData::currnetLanguageType = LanguageType::Korean;
std::map<std::string, int> TableData::couponStr;
// Keyed 1 to 7, the same slot numbers that QuestRules::NextDailySlot steps through before it
// returns to 1.
std::map<int, DailyRewardData> TableData::dailyRewardDic;
std::map<int, QuestRewardData> TableData::questRewardDic;

namespace {

// The maps are keyed by int, so a stored number such as SoldierData's index finds its row without
// a cast back to the enum.
template <typename E> constexpr int Key(E value) {
    return static_cast<int>(value);
}

// This struct and the ones after it hold plain ints so that the lists can be constexpr. Rows such
// as TableBuff hold SecureInt fields, whose constructor applies a mask drawn at run time, so they
// can only be built in dataLoad.
struct SoldierRow {
    SoldierType type;
    int hp, damage, price, atkSpd, stack, maxStack;
};

struct BuffRow {
    BuffType type;
    int value, defaultValue, maxValue;
};

// The numbers are positional, with price before value, while TableShop has value first. Both are
// ints, so swapping them in a row still compiles.
struct ShopRow {
    ShopType type;
    ShopPriceType priceType;
    int price, value, duration, coolSec;
};

// The hp and dam here are base figures that grow with the stage. By RunRules::MonsterStatsAt, a
// monster below the champion types with 3 hp and 5 dam has 3 + (10 / 2 + 1) = 9 hp and 5 + 10 / 7
// + 1 = 7 dam at stage 10.
struct EnemyRow {
    MonsterType type;
    int hp, dam, atkSpd, mvSpd;
};

// The origin point lies between the two rand bounds on both axes in each row of the list, so move
// all six coordinates together when a boss is placed elsewhere.
struct FieldBossRow {
    FieldBossType type;
    int hp, dam;
    ResourceType rewardType;
    int rewardValue, randX1, randX2, randY1, randY2, originX, originY;
};

// An initializer_list only refers to its numbers. They last as long as the row, which here is a
// constant with static lifetime; a list copied out of a short-lived row would dangle.
struct StageRow {
    int stage;
    std::initializer_list<int> monsters; // monster values in spawn order
};

// dataKey names the counter in the preference store. Renaming one in the list cuts the quest off
// from the count that players have already stored under the old key.
struct QuestRow {
    QuestType type;
    int maxCount, rewardValue;
    const char* dataKey; // nullptr when the quest keeps no stored counter
};

struct CouponRow {
    const char* code;
    int diamonds;
};

// English comes before Korean, and both are plain character pointers, so a swapped pair compiles
// and shows up only on screen.
template <typename E> struct TextRow {
    E type;
    const char* english;
    const char* korean;
};

// Seven classes of eight types each, with hp the same throughout a class. Only the first type of a
// class has stack figures, and it is also the only one with a row in SoldierClasses(). Of these,
// Stone1 and Witch1 have a maxStack above 1, in step with the stacks flag that only their two
// classes set. The largest price, 800000000, still fits an int; ten times that would not.
constexpr SoldierRow kSoldiers[] = {
    {SoldierType::Gunner1, 100, 2, 100, 10, 1, 1},       {SoldierType::Gunner2, 100, 4, 200, 10, 0, 0},
    {SoldierType::Gunner3, 100, 6, 3000, 10, 0, 0},      {SoldierType::Gunner4, 100, 10, 10000, 10, 0, 0},
    {SoldierType::Gunner5, 100, 15, 100000, 10, 0, 0},   {SoldierType::Gunner6, 100, 20, 1000000, 10, 0, 0},
    {SoldierType::Gunner7, 100, 30, 10000000, 10, 0, 0}, {SoldierType::Gunner8, 100, 30, 100000000, 10, 0, 0},
    {SoldierType::Sniper1, 80, 4, 100, 20, 1, 1},        {SoldierType::Sniper2, 80, 8, 200, 20, 0, 0},
    {SoldierType::Sniper3, 80, 12, 3000, 20, 0, 0},      {SoldierType::Sniper4, 80, 20, 40000, 20, 0, 0},
    {SoldierType::Sniper5, 80, 30, 500000, 20, 0, 0},    {SoldierType::Sniper6, 80, 40, 6000000, 20, 0, 0},
    {SoldierType::Sniper7, 80, 60, 70000000, 20, 0, 0},  {SoldierType::Sniper8, 80, 60, 800000000, 20, 0, 0},
    {SoldierType::Bomb1, 150, 6, 100, 50, 1, 1},         {SoldierType::Bomb2, 150, 12, 200, 30, 0, 0},
    {SoldierType::Bomb3, 150, 18, 3000, 30, 0, 0},       {SoldierType::Bomb4, 150, 30, 40000, 30, 0, 0},
    {SoldierType::Bomb5, 150, 45, 500000, 30, 0, 0},     {SoldierType::Bomb6, 150, 60, 6000000, 30, 0, 0},
    {SoldierType::Bomb7, 150, 90, 70000000, 30, 0, 0},   {SoldierType::Bomb8, 150, 90, 800000000, 30, 0, 0},
    {SoldierType::Repair1, 50, 1, 100, 5, 1, 1},         {SoldierType::Repair2, 50, 8, 200, 20, 0, 0},
    {SoldierType::Repair3, 50, 12, 3000, 20, 0, 0},      {SoldierType::Repair4, 50, 16, 40000, 20, 0, 0},
    {SoldierType::Repair5, 50, 20, 500000, 20, 0, 0},    {SoldierType::Repair6, 50, 24, 6000000, 20, 0, 0},
    {SoldierType::Repair7, 50, 28, 70000000, 20, 0, 0},  {SoldierType::Repair8, 50, 32, 800000000, 20, 0, 0},
    {SoldierType::Pistol1, 120, 4, 100, 7, 1, 1},        {SoldierType::Pistol2, 120, 8, 200, 20, 0, 0},
    {SoldierType::Pistol3, 120, 12, 3000, 20, 0, 0},     {SoldierType::Pistol4, 120, 16, 40000, 20, 0, 0},
    {SoldierType::Pistol5, 120, 20, 500000, 20, 0, 0},   {SoldierType::Pistol6, 120, 24, 6000000, 20, 0, 0},
    {SoldierType::Pistol7, 120, 28, 70000000, 20, 0, 0}, {SoldierType::Pistol8, 120, 32, 800000000, 20, 0, 0},
    {SoldierType::Stone1, 150, 4, 100, 20, 1, 3},        {SoldierType::Stone2, 150, 8, 200, 20, 0, 0},
    {SoldierType::Stone3, 150, 12, 3000, 20, 0, 0},      {SoldierType::Stone4, 150, 16, 40000, 20, 0, 0},
    {SoldierType::Stone5, 150, 20, 500000, 20, 0, 0},    {SoldierType::Stone6, 150, 24, 6000000, 20, 0, 0},
    {SoldierType::Stone7, 150, 28, 70000000, 20, 0, 0},  {SoldierType::Stone8, 150, 32, 800000000, 20, 0, 0},
    {SoldierType::Witch1, 70, 7, 100, 30, 1, 6},         {SoldierType::Witch2, 70, 8, 200, 20, 0, 0},
    {SoldierType::Witch3, 70, 12, 3000, 20, 0, 0},       {SoldierType::Witch4, 70, 16, 40000, 20, 0, 0},
    {SoldierType::Witch5, 70, 20, 500000, 20, 0, 0},     {SoldierType::Witch6, 70, 24, 6000000, 20, 0, 0},
    {SoldierType::Witch7, 70, 28, 70000000, 20, 0, 0},   {SoldierType::Witch8, 70, 32, 800000000, 20, 0, 0},
};

// The last number is the highest level, and 0 there means no limit rather than no levels: Shoes
// stops at 30 and DefenceTower at 8, while Coin can go on rising. An item added here also needs a
// row in kBuffTexts, or its description will be missing in both languages.
constexpr BuffRow kBuffs[] = {
    {BuffType::Coin, 1, 0, 0},
    {BuffType::Sword, 1, 0, 0},
    {BuffType::Amor, 1, 0, 0},
    {BuffType::Shoes, 1, 0, 30},
    {BuffType::Dagger, 1, 0, 0},
    {BuffType::Hammer, 1, 0, 0},
    {BuffType::HammerLegend, 50, 0, 0},
    {BuffType::Shield, 30, 0, 0},
    {BuffType::ShieldRepair, 1, 0, 0},
    {BuffType::Thorn, 2, 0, 0},
    {BuffType::DefenceTower, 1, 0, 8},
    {BuffType::Thomb, 1, 5, 50},
    {BuffType::Board, 1, 0, 50},
    {BuffType::CriticalRate, 1, 0, 50},
    {BuffType::CriticalValue, 5, 120, 1000},
    {BuffType::Treasure, 1, 0, 0},
    {BuffType::StartStage, 1, 0, 0},
};

// These are the offers with a price. ShopType also names plain labels such as Close, which have a
// text in kShopTexts but no row here, so a label's key finds nothing in shopData.
constexpr ShopRow kShops[] = {
    {ShopType::SoldierBuy, ShopPriceType::Gold, 3000, 30, 0, 0},
    {ShopType::ItemBuy, ShopPriceType::Dia, 100, 40, 0, 0},
    {ShopType::GoldVideo, ShopPriceType::Video, 20, 50, 0, 600},
    {ShopType::GoldDia, ShopPriceType::Dia, 50, 50, 0, 0},
    {ShopType::DiamondVideo, ShopPriceType::Video, 20, 60, 0, 600},
    {ShopType::Silver15, ShopPriceType::Video, 20, 70, 0, 600},
    {ShopType::Silver20, ShopPriceType::Dia, 100, 70, 0, 600},
    {ShopType::GameSpeed15, ShopPriceType::Video, 20, 70, 0, 600},
    {ShopType::GameSpeed20, ShopPriceType::Dia, 100, 70, 0, 600},
};

// The champions, from Anubis on, all share one row of values.
constexpr EnemyRow kEnemies[] = {
    {MonsterType::BatOrange, 3, 5, 20, 5},    {MonsterType::BatPurple, 5, 5, 20, 5},
    {MonsterType::Cyclop1, 6, 3, 15, 6},      {MonsterType::Cyclop2, 5, 4, 15, 6},
    {MonsterType::Cyclop3, 7, 3, 15, 6},      {MonsterType::DustyGreen, 4, 4, 10, 7},
    {MonsterType::DustyOrange, 5, 3, 10, 7},  {MonsterType::Goblin1, 4, 4, 20, 5},
    {MonsterType::Goblin2, 5, 3, 20, 5},      {MonsterType::Goblin3, 7, 2, 20, 5},
    {MonsterType::LandMonster1, 4, 4, 15, 5}, {MonsterType::LandMonster2, 4, 4, 15, 5},
    {MonsterType::LandMonster3, 5, 2, 10, 8}, {MonsterType::LandMonster4, 5, 2, 10, 8},
    {MonsterType::Skull1, 10, 5, 15, 7},      {MonsterType::Skull2, 12, 4, 15, 7},
    {MonsterType::Skull3, 11, 4, 15, 7},      {MonsterType::Viking1, 7, 3, 10, 8},
    {MonsterType::Viking2, 8, 4, 10, 8},      {MonsterType::Viking3, 10, 5, 10, 8},
    {MonsterType::Anubis, 20, 8, 10, 8},      {MonsterType::DeathNight, 20, 8, 10, 8},
    {MonsterType::Demon1, 20, 8, 10, 8},      {MonsterType::Demon2, 20, 8, 10, 8},
    {MonsterType::Demon3, 20, 8, 10, 8},      {MonsterType::Elemental1, 20, 8, 10, 8},
    {MonsterType::Elemental2, 20, 8, 10, 8},  {MonsterType::Lich, 20, 8, 10, 8},
    {MonsterType::Mask, 20, 8, 10, 8},        {MonsterType::Mummy, 20, 8, 10, 8},
    {MonsterType::Pumpkin, 20, 8, 10, 8},     {MonsterType::Zombie, 20, 8, 10, 8},
};

// The reward amount means little without its type: Rabbit pays 5000 silver, while the others pay
// between 2 and 10 diamonds.
constexpr FieldBossRow kFieldBosses[] = {
    {FieldBossType::Rabbit, 5000, 15, ResourceType::Silver, 5000, -13, -3, 7, 17, -9, 11},
    {FieldBossType::Golem, 10000, 25, ResourceType::Diamond, 2, 7, 15, 17, 23, 10, 20},
    {FieldBossType::Skeleton, 20000, 35, ResourceType::Diamond, 4, -16, -12, 44, 46, -14, 45},
    {FieldBossType::IceSpirit, 30000, 40, ResourceType::Diamond, 7, -18, -12, -53, -49, -15, -51},
    {FieldBossType::Poison, 30000, 40, ResourceType::Diamond, 10, 13, 19, -17, -23, 16, -20},
};

// One amount per day, first to seventh. dataLoad reads exactly seven entries, so a shorter list
// would be read past its end and an eighth entry would be ignored.
constexpr int kDailyDiamonds[] = {20, 40, 60, 80, 100, 120, 200};

// Entry level - 1 belongs to a card level, so level 1 has 5 and level 10 has 1000. Level 20 is the
// top card level and has 0, so code that compares a card count with this figure must treat that
// level separately. dataLoad reads exactly 20 entries.
constexpr int kCardsPerLevel[] = {5,    15,   30,   50,   70,   100,  150,  250,  500,  1000,
                                  1500, 2000, 2500, 3000, 4000, 5000, 6000, 7000, 8000, 0};

// The numbers are raw monster values that the compiler does not check against MonsterType, so each
// needs a matching row in kEnemies. A repeated value means several of the same monster: stage 2
// lists six monsters as three pairs.
constexpr StageRow kStageMonsters[] = {
    {1, {1, 1, 1}},
    {2, {3, 3, 4, 4, 2, 2}},
    {3, {5, 5, 8, 9, 10, 11}},
    {4, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}},
    {5, {17, 18, 19, 14, 15, 16}},
};

// Two quests have no key and so no stored counter; code that reads the progress must check dataKey
// before using it.
constexpr QuestRow kQuests[] = {
    {QuestType::TowerUpgrade, 5, 50, nullptr},     {QuestType::MonsterKill, 5000, 10, "totalKill"},
    {QuestType::MaxStage, 5, 25, "lastStage"},     {QuestType::ItemBuy, 5, 30, nullptr},
    {QuestType::Treasure, 5, 20, "treasureCount"},
};

// The codes become map keys and are compared exactly, so a code typed in another letter case does
// not match unless the caller adapts it before the lookup.
constexpr CouponRow kCoupons[] = {
    {"Brightelm", 100},
    {"Lanternhook", 100},
    {"Pebblestream", 100},
};

// Texts are kept byte for byte as shown, spacing included: the Korean shop and close labels have four
// spaces, the Korean text of StageEndText1 ends with a space, and the English Dagger text carries two
// zero-width spaces and a trailing space.
constexpr TextRow<ShopType> kShopTexts[] = {
    {ShopType::RandomHire, "Random Buy", "랜덤 고용하기"},
    {ShopType::Hire, "Buy", "고용하기"},
    {ShopType::RandomHireDescription, "Random Soldier Hire", "랜덤 병사 고용 하기"},
    {ShopType::Buy, "Buy", "구입"},
    {ShopType::AdView, "View Ad", "광고 보기"},
    {ShopType::Music, "Music", "배경음"},
    {ShopType::Sound, "Sound", "효과음"},
    {ShopType::Shop, "Shop", "상    점"},
    {ShopType::StageEnd, "Stage End", "스테이지 종료"},
    {ShopType::Close, "Close", "닫    기"},
    {ShopType::GetReward, "Reward", "획득"},
    {ShopType::GetRewardx2, "Reard x4", "4배 획득"},
    {ShopType::AdGameSpeed15, "Apply game speed 1.5x", "게임 속도 1.5배 적용"},
    {ShopType::ReviewText1, "Thanks for playing Fablemoor!", "플레이 해 주셔서 감사합니다!"},
    {ShopType::ReviewText2, "If you like this game,", "게임이 마음에 드신다면 리뷰를"},
    {ShopType::ReviewText3, "please leave a review", "남겨주시겠어요?"},
    {ShopType::StageEndText0, "Stage End", "스테이지 종료"},
    {ShopType::StageEndText1, "Unable to receive", "강제 종료 시 "},
    {ShopType::StageEndText2, "Reward at forced stage end", "보상을 받을 수 없습니다."},
    {ShopType::StageEndText3, "Are you sure you want to quit?", "종료 하시겠습니까?"},
    {ShopType::SilverInfo, "amount of silver at the start of the stage", "스테이지 시작 시 실버의 양"},
    {ShopType::PopulationInfo, "Number of mercenaries available on stage",
     "스테이지에서 고용 가능한 용병의 수"},
    {ShopType::RandomSoldierInfo1, "You can upgrade soldiers at random.",
     "랜덤으로 병사를 강화할 수 있습니다."},
    {ShopType::RandomSoldierInfo2, "You have a chance to get a new soldier.",
     "새로운 병사를 고용할 기회가 있습니다."},
    {ShopType::EachSoldierInfo, "You can only upgrade each soldier.", "각 병사를 업그레이드 할 수 있습니다."},
    {ShopType::AdGameSilver15, "Apply Amount of silver 1.5x", "실버 획득 1.5배 적용"},
    {ShopType::QuestText, "Upgrade tower to increase population.", "타워를 업그레이드하여 인구를 늘리세요."},
    {ShopType::SoldierBuy, "Buy Soldier", "병사 고용"},
    {ShopType::ItemBuy, "Buy Random Item", "랜덤 아이템 구입"},
    {ShopType::GoldVideo, "{0} Get Gold", "{0} 골드 획득"},
    {ShopType::GoldDia, "{0} Get Gold", "{0} 골드 획득"},
    {ShopType::DiamondVideo, "30 Get Diamond", "30 다이아 획득"},
    {ShopType::Silver15, "Get 1.5x Silver", "실버 획득 1.5배 증가"},
    {ShopType::Silver20, "Get 2x Silver", "실버 획득 2배 증가"},
    {ShopType::GameSpeed15, "increase x1.5 gamespeed", "게임 속도 1.5배 증가"},
    {ShopType::GameSpeed20, "increase x2 gamespeed", "게임 속도 2배 증가"},
};

// Each text has a {0} where a number goes, in both languages; keep it when rewording, or the
// number has no place to appear. A % sign after it belongs to the text, not to the number.
constexpr TextRow<BuffType> kBuffTexts[] = {
    {BuffType::Coin, "{0}% increase in silver acquisition", "실버 획등량 {0}% 증가"},
    {BuffType::Sword, "All damage increased by {0}%", "전체 공격력 {0}% 증가"},
    {BuffType::Amor, "{0}% increase in overall health", "전체 생명력 {0}% 증가"},
    {BuffType::Shoes, "Movement speed increased by {0}%", "이동속도 {0}% 증가"},
    {BuffType::Dagger, "Attack Speed \u200B\u200BIncreased by {0}% ", "공격속도 {0}% 증가"},
    {BuffType::Hammer, "Tower health increased by {0}%", "타워 체력 {0}% 증가"},
    {BuffType::HammerLegend, "Recovers {0} health per stage", "스테이지 마다 체력 {0}만큼 회복"},
    {BuffType::Shield, "Shield amount increased by {0}", "실드의 최대량 {0}만큼 증가"},
    {BuffType::ShieldRepair, "Shield recovery by {0} per second", "초당 {0}만큼 실드 회복"},
    {BuffType::Thorn, "{0} damage reflection when hitting a tower", "타워 피격시 {0}만큼의 데미지 반사"},
    {BuffType::DefenceTower, "Create {0} attack tower slots", "{0}개의 공격 타워 슬롯 생성"},
    {BuffType::Thomb, "{0}% of soldiers killed are revived", "{0}%의 확률로 전사한 병사가 부활"},
    {BuffType::Board, "Soldier's recruitment cost reduced by {0}%", "병사의 모집 비용 {0}% 감소"},
    {BuffType::CriticalRate, "Increase Critical Chance {0}%", "크리티컬 확률 {0}% 증가"},
    {BuffType::CriticalValue, "Critical Attack Multiplier {0}%", "크리티컬 공격 배율 {0}%"},
    {BuffType::Treasure, "Game Clear Gold Reward {0}% increase", "게임 클리어 골드 보상 {0}% 증가"},
    {BuffType::StartStage, "Start stage {0} increments", "시작 스테이지 {0} 증가"},
};

} // namespace

// Fills every table from the rows above. Entries are assigned by key, so if two rows of a list
// share a type, the later one silently replaces the earlier.
void TableData::dataLoad() {
    // A second load would also put the descriptions back to English, undoing a language chosen
    // since the first.
    if (martData) {
        return;
    }
    // The figures of the base at level 1.
    martData = TableMart{.level = 1, .hp = 10, .population = 1, .damage = 2, .price = 50, .startGold = 50};

    for (int day = 1; day <= 7; ++day) {
        // Days count from 1 and the array from 0: day 1 takes entry 0, which is 20, and day 7
        // takes entry 6, which is 200.
        dailyRewardDic[day] = DailyRewardData{
            .index = day, .rewardType = ResourceType::Diamond, .rewardValue = kDailyDiamonds[day - 1]};
    }

    for (const SoldierRow& r : kSoldiers) {
        // Fields are set by name here, which is where the positional numbers of a row get their
        // meaning. A new figure has to be added to the row struct, to each row and to this list,
        // in the order TableSoldier declares its fields.
        soldierData[Key(r.type)] = TableSoldier{.index = Key(r.type),
                                                .hp = r.hp,
                                                .damage = r.damage,
                                                .price = r.price,
                                                .atkSpd = r.atkSpd,
                                                .stack = r.stack,
                                                .maxStack = r.maxStack};
    }

    for (const BuffRow& r : kBuffs) {
        // Each int turns into a SecureInt here, so from this point the item figures are held
        // masked, while the constant rows stay plain.
        buffData[Key(r.type)] = TableBuff{
            .index = Key(r.type), .value = r.value, .defaultValue = r.defaultValue, .maxValue = r.maxValue};
    }

    LoadTexts();

    for (const ShopRow& r : kShops) {
        shopData[Key(r.type)] = TableShop{.index = Key(r.type),
                                          .value = r.value,
                                          .duration = r.duration,
                                          .price = r.price,
                                          .coolSec = r.coolSec,
                                          .priceType = r.priceType};
    }

    for (const EnemyRow& r : kEnemies) {
        enemyData[Key(r.type)] = TableEnemy{
            .monsterType = Key(r.type), .hp = r.hp, .dam = r.dam, .atkSpd = r.atkSpd, .mvSpd = r.mvSpd};
    }

    for (const StageRow& r : kStageMonsters) {
        // Copies the numbers into a vector, so the map does not depend on the row's list.
        stageEnemy[r.stage] = r.monsters;
    }

    // The bounds match the 20 entries of kCardsPerLevel; change both together when the highest
    // card level moves.
    for (int level = 1; level <= 20; ++level) {
        soldierLevel[level] = kCardsPerLevel[level - 1];
    }

    for (const FieldBossRow& r : kFieldBosses) {
        fieldBoss[Key(r.type)] = TableFieldBoss{.fieldBossNo = Key(r.type),
                                                .hp = r.hp,
                                                .dam = r.dam,
                                                .rewardValue = r.rewardValue,
                                                .randX1 = r.randX1,
                                                .randX2 = r.randX2,
                                                .randY1 = r.randY1,
                                                .randY2 = r.randY2,
                                                .originX = r.originX,
                                                .originY = r.originY,
                                                .rewardType = r.rewardType};
    }

    for (const QuestRow& r : kQuests) {
        // Every quest pays diamonds, so the type is set here and the rows carry only the amount.
        // The null test on dataKey is needed because a std::string must not be built from a null
        // pointer; a quest without a key gets an empty optional instead.
        questRewardDic[Key(r.type)] =
            QuestRewardData{.rewardValue = r.rewardValue,
                            .index = r.type,
                            .maxCount = r.maxCount,
                            .rewardType = ResourceType::Diamond,
                            .dataKey = r.dataKey ? std::optional<std::string>(r.dataKey) : std::nullopt};
    }

    // English is the starting choice for both descriptions. It replaces a choice made before the
    // load, so call SetLanguage after dataLoad.
    buffDescription = &buffDescriptionEn;
    shopDescription = &shopDescriptionEn;

    for (const CouponRow& r : kCoupons) {
        couponStr[r.code] = r.diamonds;
    }
}

// Redirects both description pointers and records the language; no text is copied or loaded, so it
// is cheap to call at any time after dataLoad. The three assignments belong together, or shop and
// item texts could end up in different languages. With no default case, a value other than these
// two leaves everything as it was.
void TableData::SetLanguage(LanguageType lang) {
    switch (lang) {
    case LanguageType::English:
        buffDescription = &buffDescriptionEn;
        shopDescription = &shopDescriptionEn;
        currnetLanguageType = LanguageType::English;
        break;
    case LanguageType::Korean:
        buffDescription = &buffDescriptionKr;
        shopDescription = &shopDescriptionKr;
        currnetLanguageType = LanguageType::Korean;
        break;
    }
}

LanguageType TableData::GetCurrnetLanguage() {
    return currnetLanguageType;
}

// Loads both languages at once, which is what lets SetLanguage switch without touching the rows
// again. Each row writes the same key to both maps, so a key found in one language is found in the
// other too.
void TableData::LoadTexts() {
    for (const TextRow<ShopType>& r : kShopTexts) {
        shopDescriptionEn[Key(r.type)] = r.english;
        shopDescriptionKr[Key(r.type)] = r.korean;
    }
    for (const TextRow<BuffType>& r : kBuffTexts) {
        buffDescriptionEn[Key(r.type)] = r.english;
        buffDescriptionKr[Key(r.type)] = r.korean;
    }
}

} // namespace fm
