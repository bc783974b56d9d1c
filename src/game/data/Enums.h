#pragma once

// Every enumeration of the game. Names and numbers are part of the save format and the logs.

namespace fm {

// A soldier class and grade: class x 1000 + grade.
enum class SoldierType : int {
    Gunner1 = 1001,
    Gunner2 = 1002,
    Gunner3 = 1003,
    Gunner4 = 1004,
    Gunner5 = 1005,
    Gunner6 = 1006,
    Gunner7 = 1007,
    Gunner8 = 1008,
    Sniper1 = 2001,
    Sniper2 = 2002,
    Sniper3 = 2003,
    Sniper4 = 2004,
    Sniper5 = 2005,
    Sniper6 = 2006,
    Sniper7 = 2007,
    Sniper8 = 2008,
    Bomb1 = 3001,
    Bomb2 = 3002,
    Bomb3 = 3003,
    Bomb4 = 3004,
    Bomb5 = 3005,
    Bomb6 = 3006,
    Bomb7 = 3007,
    Bomb8 = 3008,
    Repair1 = 4001,
    Repair2 = 4002,
    Repair3 = 4003,
    Repair4 = 4004,
    Repair5 = 4005,
    Repair6 = 4006,
    Repair7 = 4007,
    Repair8 = 4008,
    Pistol1 = 5001,
    Pistol2 = 5002,
    Pistol3 = 5003,
    Pistol4 = 5004,
    Pistol5 = 5005,
    Pistol6 = 5006,
    Pistol7 = 5007,
    Pistol8 = 5008,
    Stone1 = 6001,
    Stone2 = 6002,
    Stone3 = 6003,
    Stone4 = 6004,
    Stone5 = 6005,
    Stone6 = 6006,
    Stone7 = 6007,
    Stone8 = 6008,
    Witch1 = 7001,
    Witch2 = 7002,
    Witch3 = 7003,
    Witch4 = 7004,
    Witch5 = 7005,
    Witch6 = 7006,
    Witch7 = 7007,
    Witch8 = 7008,
    SoldierBuy = 999998,
    none = 999999,
};

// The items.
enum class BuffType : int {
    Coin = 1001,
    Sword = 1002,
    Amor = 1003,
    Shoes = 1004,
    Dagger = 1005,
    Hammer = 1006,
    HammerLegend = 1007,
    Shield = 1008,
    ShieldRepair = 1009,
    Thorn = 1010,
    DefenceTower = 1011,
    Thomb = 1012,
    Board = 1013,
    CriticalRate = 1014,
    CriticalValue = 1015,
    Treasure = 1016,
    StartStage = 1017,
};

// Values 10 to 36 key interface texts; values from 1001 up are shop entries.
enum class ShopType : int {
    RandomHire = 10,
    Hire = 11,
    RandomHireDescription = 12,
    Buy = 13,
    AdView = 14,
    Music = 15,
    Sound = 16,
    Shop = 17,
    StageEnd = 18,
    Close = 19,
    GetReward = 20,
    GetRewardx2 = 21,
    AdGameSpeed15 = 22,
    ReviewText1 = 23,
    ReviewText2 = 24,
    ReviewText3 = 25,
    StageEndText0 = 26,
    StageEndText1 = 27,
    StageEndText2 = 28,
    StageEndText3 = 29,
    SilverInfo = 30,
    PopulationInfo = 31,
    RandomSoldierInfo1 = 32,
    RandomSoldierInfo2 = 33,
    EachSoldierInfo = 34,
    AdGameSilver15 = 35,
    QuestText = 36,
    SoldierBuy = 1001,
    ItemBuy = 2001,
    GoldVideo = 3001,
    GoldDia = 4001,
    DiamondVideo = 5001,
    Silver15 = 6001,
    Silver20 = 70001,
    GameSpeed15 = 8001,
    GameSpeed20 = 9001,
};

enum class ShopPriceType : int {
    Gold = 0,
    Dia = 1,
    Video = 2,
};

enum class ResourceType : int {
    Gold = 0,
    Diamond = 1,
    Silver = 2,
};

// The fastest game speed bought.
enum class MaxGameSpeed : int {
    speed1 = 0,
    speed15 = 1,
    speed20 = 2,
};

enum class ActiveUpgrade : int {
    Attack = 1001,
    RepairTower = 2001,
    TeleportTower = 3001,
};

enum class GameState : int {
    Main = 0,
    StageStart = 1,
    StageStartEnd = 2,
    StageNext = 3,
    StageNextEnd = 4,
    StageEnd = 5,
    StageEndEnd = 6,
};

enum class ChestType : int {
    None = 0,
    NormalChest = 1,
    MagicChest = 2,
    LegendChest = 3,
    DarkChest = 4,
};

enum class FieldBossType : int {
    none = 0,
    Rabbit = 10001,
    Golem = 20001,
    Skeleton = 30001,
    IceSpirit = 40001,
    Poison = 50001,
};

enum class BossAttackType : int {
    Missile = 0,
    Magic = 1,
    Area = 2,
    Mine = 3,
};

// Values of 10000 and above are champions.
enum class MonsterType : int {
    BatOrange = 0,
    BatPurple = 1,
    Cyclop1 = 2,
    Cyclop2 = 3,
    Cyclop3 = 4,
    DustyGreen = 5,
    DustyOrange = 6,
    Goblin1 = 7,
    Goblin2 = 8,
    Goblin3 = 9,
    LandMonster1 = 10,
    LandMonster2 = 11,
    LandMonster3 = 12,
    LandMonster4 = 13,
    Skull1 = 14,
    Skull2 = 15,
    Skull3 = 16,
    Viking1 = 17,
    Viking2 = 18,
    Viking3 = 19,
    Anubis = 10000,
    DeathNight = 10001,
    Demon1 = 10002,
    Demon2 = 10003,
    Demon3 = 10004,
    Elemental1 = 10005,
    Elemental2 = 10006,
    Lich = 10007,
    Mask = 10008,
    Mummy = 10009,
    Pumpkin = 10010,
    Zombie = 10011,
    None = 9999999,
};

enum class SoldierMoveType : int {
    Left = 0,
    Right = 1,
    Up = 2,
    Stop = 3,
    Repair = 4,
    None = 5,
};

enum class QuestType : int {
    None = 0,
    TowerUpgrade = 1,
    MonsterKill = 2,
    MaxStage = 3,
    ItemBuy = 4,
    Treasure = 5,
};

enum class LanguageType : int {
    English = 0,
    Korean = 1,
};

enum class SettingSoundBtnType : int {
    Music = 0,
    Sound = 1,
};

enum class AudioSourceType : int {
    MusicMain1 = 0,
    MusicMain2 = 1,
    MusicStage1 = 2,
    MusicStage2 = 3,
    MusicSound = 4,
    Sound = 5,
};

// Result codes of refused actions, grouped by the manager that returns them. 0 means success.
struct ErrorMessage {
    enum class Success : int {
        success = 0,
    };
    struct DataManager {
        enum class BuyRandomActiveSoldier : int {
            LessSilver = 1000,
            FullPopulation = 1001,
        };
    };
};

} // namespace fm
