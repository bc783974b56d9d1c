#include "game/data/EnumNames.h"

#include <array>
#include <charconv>
#include <utility>

namespace fm {
namespace {

template <typename E, std::size_t N> using NameTable = std::array<std::pair<E, std::string_view>, N>;

template <typename E, std::size_t N> std::string NameOf(const NameTable<E, N>& table, E value) {
    for (const auto& [v, name] : table) {
        if (v == value) {
            return std::string(name);
        }
    }
    return std::to_string(static_cast<int>(value));
}

template <typename E, std::size_t N>
bool Parse(const NameTable<E, N>& table, std::string_view text, E& result) {
    for (const auto& [v, name] : table) {
        if (name == text) {
            result = v;
            return true;
        }
    }
    // A number names the value with that number, named or not.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return false;
        }
    }
    int number = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, number);
    if (text.empty() || ec != std::errc() || ptr != end) {
        return false;
    }
    result = static_cast<E>(number);
    return true;
}

constexpr NameTable<SoldierType, 58> kSoldierTypeNames{{
    {SoldierType::Gunner1, "Gunner1"},       {SoldierType::Gunner2, "Gunner2"},
    {SoldierType::Gunner3, "Gunner3"},       {SoldierType::Gunner4, "Gunner4"},
    {SoldierType::Gunner5, "Gunner5"},       {SoldierType::Gunner6, "Gunner6"},
    {SoldierType::Gunner7, "Gunner7"},       {SoldierType::Gunner8, "Gunner8"},
    {SoldierType::Sniper1, "Sniper1"},       {SoldierType::Sniper2, "Sniper2"},
    {SoldierType::Sniper3, "Sniper3"},       {SoldierType::Sniper4, "Sniper4"},
    {SoldierType::Sniper5, "Sniper5"},       {SoldierType::Sniper6, "Sniper6"},
    {SoldierType::Sniper7, "Sniper7"},       {SoldierType::Sniper8, "Sniper8"},
    {SoldierType::Bomb1, "Bomb1"},           {SoldierType::Bomb2, "Bomb2"},
    {SoldierType::Bomb3, "Bomb3"},           {SoldierType::Bomb4, "Bomb4"},
    {SoldierType::Bomb5, "Bomb5"},           {SoldierType::Bomb6, "Bomb6"},
    {SoldierType::Bomb7, "Bomb7"},           {SoldierType::Bomb8, "Bomb8"},
    {SoldierType::Repair1, "Repair1"},       {SoldierType::Repair2, "Repair2"},
    {SoldierType::Repair3, "Repair3"},       {SoldierType::Repair4, "Repair4"},
    {SoldierType::Repair5, "Repair5"},       {SoldierType::Repair6, "Repair6"},
    {SoldierType::Repair7, "Repair7"},       {SoldierType::Repair8, "Repair8"},
    {SoldierType::Pistol1, "Pistol1"},       {SoldierType::Pistol2, "Pistol2"},
    {SoldierType::Pistol3, "Pistol3"},       {SoldierType::Pistol4, "Pistol4"},
    {SoldierType::Pistol5, "Pistol5"},       {SoldierType::Pistol6, "Pistol6"},
    {SoldierType::Pistol7, "Pistol7"},       {SoldierType::Pistol8, "Pistol8"},
    {SoldierType::Stone1, "Stone1"},         {SoldierType::Stone2, "Stone2"},
    {SoldierType::Stone3, "Stone3"},         {SoldierType::Stone4, "Stone4"},
    {SoldierType::Stone5, "Stone5"},         {SoldierType::Stone6, "Stone6"},
    {SoldierType::Stone7, "Stone7"},         {SoldierType::Stone8, "Stone8"},
    {SoldierType::Witch1, "Witch1"},         {SoldierType::Witch2, "Witch2"},
    {SoldierType::Witch3, "Witch3"},         {SoldierType::Witch4, "Witch4"},
    {SoldierType::Witch5, "Witch5"},         {SoldierType::Witch6, "Witch6"},
    {SoldierType::Witch7, "Witch7"},         {SoldierType::Witch8, "Witch8"},
    {SoldierType::SoldierBuy, "SoldierBuy"}, {SoldierType::none, "none"},
}};

constexpr NameTable<BuffType, 17> kBuffTypeNames{{
    {BuffType::Coin, "Coin"},
    {BuffType::Sword, "Sword"},
    {BuffType::Amor, "Amor"},
    {BuffType::Shoes, "Shoes"},
    {BuffType::Dagger, "Dagger"},
    {BuffType::Hammer, "Hammer"},
    {BuffType::HammerLegend, "HammerLegend"},
    {BuffType::Shield, "Shield"},
    {BuffType::ShieldRepair, "ShieldRepair"},
    {BuffType::Thorn, "Thorn"},
    {BuffType::DefenceTower, "DefenceTower"},
    {BuffType::Thomb, "Thomb"},
    {BuffType::Board, "Board"},
    {BuffType::CriticalRate, "CriticalRate"},
    {BuffType::CriticalValue, "CriticalValue"},
    {BuffType::Treasure, "Treasure"},
    {BuffType::StartStage, "StartStage"},
}};

constexpr NameTable<ShopType, 36> kShopTypeNames{{
    {ShopType::RandomHire, "RandomHire"},
    {ShopType::Hire, "Hire"},
    {ShopType::RandomHireDescription, "RandomHireDescription"},
    {ShopType::Buy, "Buy"},
    {ShopType::AdView, "AdView"},
    {ShopType::Music, "Music"},
    {ShopType::Sound, "Sound"},
    {ShopType::Shop, "Shop"},
    {ShopType::StageEnd, "StageEnd"},
    {ShopType::Close, "Close"},
    {ShopType::GetReward, "GetReward"},
    {ShopType::GetRewardx2, "GetRewardx2"},
    {ShopType::AdGameSpeed15, "AdGameSpeed15"},
    {ShopType::ReviewText1, "ReviewText1"},
    {ShopType::ReviewText2, "ReviewText2"},
    {ShopType::ReviewText3, "ReviewText3"},
    {ShopType::StageEndText0, "StageEndText0"},
    {ShopType::StageEndText1, "StageEndText1"},
    {ShopType::StageEndText2, "StageEndText2"},
    {ShopType::StageEndText3, "StageEndText3"},
    {ShopType::SilverInfo, "SilverInfo"},
    {ShopType::PopulationInfo, "PopulationInfo"},
    {ShopType::RandomSoldierInfo1, "RandomSoldierInfo1"},
    {ShopType::RandomSoldierInfo2, "RandomSoldierInfo2"},
    {ShopType::EachSoldierInfo, "EachSoldierInfo"},
    {ShopType::AdGameSilver15, "AdGameSilver15"},
    {ShopType::QuestText, "QuestText"},
    {ShopType::SoldierBuy, "SoldierBuy"},
    {ShopType::ItemBuy, "ItemBuy"},
    {ShopType::GoldVideo, "GoldVideo"},
    {ShopType::GoldDia, "GoldDia"},
    {ShopType::DiamondVideo, "DiamondVideo"},
    {ShopType::Silver15, "Silver15"},
    {ShopType::Silver20, "Silver20"},
    {ShopType::GameSpeed15, "GameSpeed15"},
    {ShopType::GameSpeed20, "GameSpeed20"},
}};

constexpr NameTable<ShopPriceType, 3> kShopPriceTypeNames{{
    {ShopPriceType::Gold, "Gold"},
    {ShopPriceType::Dia, "Dia"},
    {ShopPriceType::Video, "Video"},
}};

constexpr NameTable<ResourceType, 3> kResourceTypeNames{{
    {ResourceType::Gold, "Gold"},
    {ResourceType::Diamond, "Diamond"},
    {ResourceType::Silver, "Silver"},
}};

constexpr NameTable<MaxGameSpeed, 3> kMaxGameSpeedNames{{
    {MaxGameSpeed::speed1, "speed1"},
    {MaxGameSpeed::speed15, "speed15"},
    {MaxGameSpeed::speed20, "speed20"},
}};

constexpr NameTable<ActiveUpgrade, 3> kActiveUpgradeNames{{
    {ActiveUpgrade::Attack, "Attack"},
    {ActiveUpgrade::RepairTower, "RepairTower"},
    {ActiveUpgrade::TeleportTower, "TeleportTower"},
}};

constexpr NameTable<GameState, 7> kGameStateNames{{
    {GameState::Main, "Main"},
    {GameState::StageStart, "StageStart"},
    {GameState::StageStartEnd, "StageStartEnd"},
    {GameState::StageNext, "StageNext"},
    {GameState::StageNextEnd, "StageNextEnd"},
    {GameState::StageEnd, "StageEnd"},
    {GameState::StageEndEnd, "StageEndEnd"},
}};

constexpr NameTable<ChestType, 5> kChestTypeNames{{
    {ChestType::None, "None"},
    {ChestType::NormalChest, "NormalChest"},
    {ChestType::MagicChest, "MagicChest"},
    {ChestType::LegendChest, "LegendChest"},
    {ChestType::DarkChest, "DarkChest"},
}};

constexpr NameTable<FieldBossType, 6> kFieldBossTypeNames{{
    {FieldBossType::none, "none"},
    {FieldBossType::Rabbit, "Rabbit"},
    {FieldBossType::Golem, "Golem"},
    {FieldBossType::Skeleton, "Skeleton"},
    {FieldBossType::IceSpirit, "IceSpirit"},
    {FieldBossType::Poison, "Poison"},
}};

constexpr NameTable<BossAttackType, 4> kBossAttackTypeNames{{
    {BossAttackType::Missile, "Missile"},
    {BossAttackType::Magic, "Magic"},
    {BossAttackType::Area, "Area"},
    {BossAttackType::Mine, "Mine"},
}};

constexpr NameTable<MonsterType, 33> kMonsterTypeNames{{
    {MonsterType::BatOrange, "BatOrange"},
    {MonsterType::BatPurple, "BatPurple"},
    {MonsterType::Cyclop1, "Cyclop1"},
    {MonsterType::Cyclop2, "Cyclop2"},
    {MonsterType::Cyclop3, "Cyclop3"},
    {MonsterType::DustyGreen, "DustyGreen"},
    {MonsterType::DustyOrange, "DustyOrange"},
    {MonsterType::Goblin1, "Goblin1"},
    {MonsterType::Goblin2, "Goblin2"},
    {MonsterType::Goblin3, "Goblin3"},
    {MonsterType::LandMonster1, "LandMonster1"},
    {MonsterType::LandMonster2, "LandMonster2"},
    {MonsterType::LandMonster3, "LandMonster3"},
    {MonsterType::LandMonster4, "LandMonster4"},
    {MonsterType::Skull1, "Skull1"},
    {MonsterType::Skull2, "Skull2"},
    {MonsterType::Skull3, "Skull3"},
    {MonsterType::Viking1, "Viking1"},
    {MonsterType::Viking2, "Viking2"},
    {MonsterType::Viking3, "Viking3"},
    {MonsterType::Anubis, "Anubis"},
    {MonsterType::DeathNight, "DeathNight"},
    {MonsterType::Demon1, "Demon1"},
    {MonsterType::Demon2, "Demon2"},
    {MonsterType::Demon3, "Demon3"},
    {MonsterType::Elemental1, "Elemental1"},
    {MonsterType::Elemental2, "Elemental2"},
    {MonsterType::Lich, "Lich"},
    {MonsterType::Mask, "Mask"},
    {MonsterType::Mummy, "Mummy"},
    {MonsterType::Pumpkin, "Pumpkin"},
    {MonsterType::Zombie, "Zombie"},
    {MonsterType::None, "None"},
}};

constexpr NameTable<SoldierMoveType, 6> kSoldierMoveTypeNames{{
    {SoldierMoveType::Left, "Left"},
    {SoldierMoveType::Right, "Right"},
    {SoldierMoveType::Up, "Up"},
    {SoldierMoveType::Stop, "Stop"},
    {SoldierMoveType::Repair, "Repair"},
    {SoldierMoveType::None, "None"},
}};

constexpr NameTable<QuestType, 6> kQuestTypeNames{{
    {QuestType::None, "None"},
    {QuestType::TowerUpgrade, "TowerUpgrade"},
    {QuestType::MonsterKill, "MonsterKill"},
    {QuestType::MaxStage, "MaxStage"},
    {QuestType::ItemBuy, "ItemBuy"},
    {QuestType::Treasure, "Treasure"},
}};

constexpr NameTable<LanguageType, 2> kLanguageTypeNames{{
    {LanguageType::English, "English"},
    {LanguageType::Korean, "Korean"},
}};

constexpr NameTable<SettingSoundBtnType, 2> kSettingSoundBtnTypeNames{{
    {SettingSoundBtnType::Music, "Music"},
    {SettingSoundBtnType::Sound, "Sound"},
}};

constexpr NameTable<AudioSourceType, 6> kAudioSourceTypeNames{{
    {AudioSourceType::MusicMain1, "MusicMain1"},
    {AudioSourceType::MusicMain2, "MusicMain2"},
    {AudioSourceType::MusicStage1, "MusicStage1"},
    {AudioSourceType::MusicStage2, "MusicStage2"},
    {AudioSourceType::MusicSound, "MusicSound"},
    {AudioSourceType::Sound, "Sound"},
}};

constexpr NameTable<ErrorMessage::Success, 1> kErrorMessageSuccessNames{{
    {ErrorMessage::Success::success, "success"},
}};

constexpr NameTable<ErrorMessage::DataManager::BuyRandomActiveSoldier, 2>
    kErrorMessageDataManagerBuyRandomActiveSoldierNames{{
        {ErrorMessage::DataManager::BuyRandomActiveSoldier::LessSilver, "LessSilver"},
        {ErrorMessage::DataManager::BuyRandomActiveSoldier::FullPopulation, "FullPopulation"},
    }};

} // namespace

std::string ToString(SoldierType value) {
    return NameOf(kSoldierTypeNames, value);
}
bool TryParse(std::string_view text, SoldierType& result) {
    return Parse(kSoldierTypeNames, text, result);
}

std::string ToString(BuffType value) {
    return NameOf(kBuffTypeNames, value);
}
bool TryParse(std::string_view text, BuffType& result) {
    return Parse(kBuffTypeNames, text, result);
}

std::string ToString(ShopType value) {
    return NameOf(kShopTypeNames, value);
}
bool TryParse(std::string_view text, ShopType& result) {
    return Parse(kShopTypeNames, text, result);
}

std::string ToString(ShopPriceType value) {
    return NameOf(kShopPriceTypeNames, value);
}
bool TryParse(std::string_view text, ShopPriceType& result) {
    return Parse(kShopPriceTypeNames, text, result);
}

std::string ToString(ResourceType value) {
    return NameOf(kResourceTypeNames, value);
}
bool TryParse(std::string_view text, ResourceType& result) {
    return Parse(kResourceTypeNames, text, result);
}

std::string ToString(MaxGameSpeed value) {
    return NameOf(kMaxGameSpeedNames, value);
}
bool TryParse(std::string_view text, MaxGameSpeed& result) {
    return Parse(kMaxGameSpeedNames, text, result);
}

std::string ToString(ActiveUpgrade value) {
    return NameOf(kActiveUpgradeNames, value);
}
bool TryParse(std::string_view text, ActiveUpgrade& result) {
    return Parse(kActiveUpgradeNames, text, result);
}

std::string ToString(GameState value) {
    return NameOf(kGameStateNames, value);
}
bool TryParse(std::string_view text, GameState& result) {
    return Parse(kGameStateNames, text, result);
}

std::string ToString(ChestType value) {
    return NameOf(kChestTypeNames, value);
}
bool TryParse(std::string_view text, ChestType& result) {
    return Parse(kChestTypeNames, text, result);
}

std::string ToString(FieldBossType value) {
    return NameOf(kFieldBossTypeNames, value);
}
bool TryParse(std::string_view text, FieldBossType& result) {
    return Parse(kFieldBossTypeNames, text, result);
}

std::string ToString(BossAttackType value) {
    return NameOf(kBossAttackTypeNames, value);
}
bool TryParse(std::string_view text, BossAttackType& result) {
    return Parse(kBossAttackTypeNames, text, result);
}

std::string ToString(MonsterType value) {
    return NameOf(kMonsterTypeNames, value);
}
bool TryParse(std::string_view text, MonsterType& result) {
    return Parse(kMonsterTypeNames, text, result);
}

std::string ToString(SoldierMoveType value) {
    return NameOf(kSoldierMoveTypeNames, value);
}
bool TryParse(std::string_view text, SoldierMoveType& result) {
    return Parse(kSoldierMoveTypeNames, text, result);
}

std::string ToString(QuestType value) {
    return NameOf(kQuestTypeNames, value);
}
bool TryParse(std::string_view text, QuestType& result) {
    return Parse(kQuestTypeNames, text, result);
}

std::string ToString(LanguageType value) {
    return NameOf(kLanguageTypeNames, value);
}
bool TryParse(std::string_view text, LanguageType& result) {
    return Parse(kLanguageTypeNames, text, result);
}

std::string ToString(SettingSoundBtnType value) {
    return NameOf(kSettingSoundBtnTypeNames, value);
}
bool TryParse(std::string_view text, SettingSoundBtnType& result) {
    return Parse(kSettingSoundBtnTypeNames, text, result);
}

std::string ToString(AudioSourceType value) {
    return NameOf(kAudioSourceTypeNames, value);
}
bool TryParse(std::string_view text, AudioSourceType& result) {
    return Parse(kAudioSourceTypeNames, text, result);
}

std::string ToString(ErrorMessage::Success value) {
    return NameOf(kErrorMessageSuccessNames, value);
}
bool TryParse(std::string_view text, ErrorMessage::Success& result) {
    return Parse(kErrorMessageSuccessNames, text, result);
}

std::string ToString(ErrorMessage::DataManager::BuyRandomActiveSoldier value) {
    return NameOf(kErrorMessageDataManagerBuyRandomActiveSoldierNames, value);
}
bool TryParse(std::string_view text, ErrorMessage::DataManager::BuyRandomActiveSoldier& result) {
    return Parse(kErrorMessageDataManagerBuyRandomActiveSoldierNames, text, result);
}

} // namespace fm
