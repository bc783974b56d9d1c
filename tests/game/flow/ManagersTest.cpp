/*
 * Drives the game controller through whole flows and checks the record, the store and the log:
 * start-up and cloud restore, the stage cycle, pay for kills, chests and bosses, and purchases.
 * Test bodies run after the fixture's first frame, so whatever the start-up should read is put in
 * the store by BeforeStart(). Item values are taken over when a run starts, so tests set
 * record().buff before StageStart(). Run silver and the stage counter are reset there, so tests
 * that need their own numbers set them afterwards. Where a change must survive a restart, it is
 * also read back through prefs().
 */
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "game/battle/BossScript.h"
#include "game/data/EnumNames.h"
#include "game/data/SoldierData.h"
#include "game/flow/FlowFixture.h"
#include "game/ui/JoyStick.h"

namespace fm::test {
namespace {

// --- start-up ---------------------------------------------------------------------------------------------

using StartUpTest = FlowFixture;

// Comparing the whole vector fixes both the order and the number of the load lines, so a step that
// runs twice or out of turn fails.
TEST_F(StartUpTest, LoadsEverythingInOrderOnTheFirstStart) {
    EXPECT_EQ(
        LinesContaining("DataLoad - "),
        (std::vector<std::string>{"DataLoad - PlayerDataLoad Complete", "DataLoad - EnemyDataLoad Complete",
                                  "DataLoad - TowerDataLoad Complete", "DataLoad - UiDataLoad Complete"}));
    // "absent" is only the fallback, so reading "0" shows that the start-up stored an entry.
    EXPECT_EQ(prefs().GetString("googleBool", "absent"), "0");
    EXPECT_EQ(record().defaultData.first, 1); // the first-run record was written
    EXPECT_EQ(managers->currentTimeScale, 1.0f);
    EXPECT_EQ(scene.time().timeScale, 1.0f);
    EXPECT_EQ(managers->currentState, GameState::Main);
}

// A cloud text parked by a restore: gold 4321, diamonds 77, base level 6, a gunner at level 3 and a sniper,
// the coupon item, and the marks of two coupon codes.
std::string RestoreText() {
    // A soldier entry reads id:level:count, so 1001:3:9 is type 1001 at level 3 with 9 cards. The
    // lists carry commas and colons of their own, so they go through SetCloudString before they
    // are joined with the outer ones.
    return "first:" + SecurityPrefs::SetCloudInt(1) + ",gold:" + SecurityPrefs::SetCloudInt(4321) +
           ",diamond:" + SecurityPrefs::SetCloudInt(77) + ",martLevel:" + SecurityPrefs::SetCloudInt(6) +
           ",soldier:" + SecurityPrefs::SetCloudString("1001:3:9,2001:1:2") +
           ",buff:" + SecurityPrefs::SetCloudString("1001:2") +
           ",coupon:" + SecurityPrefs::SetCloudString("Brightelm:0,Lanternhook:1,Pebblestream:0");
}

// Gold, base level and the Brightelm mark differ between the device entries and the parked text
// (777 against 4321, 2 against 6, 1 against 0), so the checks can tell which source was used.
class PendingCloudTextTest : public FlowFixture {
    void BeforeStart() override {
        SecurityPrefs p = prefs();
        p.SetInt("gold", 777);
        p.SetInt("first", 1);
        p.SetInt("martLevel", 2);
        p.SetInt("Brightelm", 1);
        p.SetString("cloudStr", RestoreText());
    }
};

// The restore builds the record from the parked text, not from the device's entries; the text is cleared
// only once the restored record is on the device, so the next start loads it.
TEST_F(PendingCloudTextTest, TheRecordComesFromTheTextAndStaysOnTheDevice) {
    EXPECT_EQ(record().resource.gold, 4321);
    EXPECT_EQ(record().resource.diamond, 77);
    EXPECT_EQ(record().mart.level, 6);
    // The text holds no population; it has to be worked out from the restored base level.
    EXPECT_EQ(record().mart.population, data->GetMartPopulation(6));
    EXPECT_EQ(record().soldier.at(1001).level, 3);
    EXPECT_EQ(record().soldier.at(1001).count, 9);
    EXPECT_EQ(record().soldier.at(2001).count, 2);
    EXPECT_EQ(record().buff.at(1001).level, 2);
    EXPECT_TRUE(LinesContaining("PlayerDataLoad").empty()) << "the device record is not loaded";
    EXPECT_EQ(prefs().GetString("cloudStr", ""), "");
    EXPECT_EQ(prefs().GetInt("Brightelm", -1), 0) << "the text's coupon marks replace the device's";
    EXPECT_EQ(prefs().GetInt("Lanternhook", -1), 1);

    // The parked text is already cleared at this point, so the values below can only come from
    // what the restore saved on the device.
    data->LoadData(); // what the next start reads
    EXPECT_EQ(record().resource.gold, 4321);
    EXPECT_EQ(record().mart.level, 6);
    EXPECT_EQ(record().soldier.at(1001).level, 3);
}

struct CloudEntryCase {
    const char* what;
    std::string text;
    int gold;
    int martLevel;
};

std::ostream& operator<<(std::ostream& out, const CloudEntryCase& c) {
    return out << c.what;
}

// gtest sets the parameter before SetUp() runs, so BeforeStart() can already use GetParam().
class CloudEntryTest : public FlowFixture, public ::testing::WithParamInterface<CloudEntryCase> {
    void BeforeStart() override { prefs().SetString("cloudStr", GetParam().text); }
};

// The cloud text is read entry by entry: a value whose digest does not match reads as 0, a missing entry
// leaves its number at -1, and names or pieces the game does not know are skipped.
TEST_P(CloudEntryTest, ReadsEachEntryOnItsOwn) {
    EXPECT_EQ(record().resource.gold, GetParam().gold);
    EXPECT_EQ(record().mart.level, GetParam().martLevel);
}

// In the second case 999 carries a digest that does not match, so gold reads 0 while martLevel in
// the same text still reads 3. In the last one the unknown name, the empty piece and the piece
// without a colon are passed over, and the gold behind them is still read as 8.
INSTANTIATE_TEST_SUITE_P(
    Texts, CloudEntryTest,
    ::testing::Values(CloudEntryCase{"whole",
                                     "gold:" + SecurityPrefs::SetCloudInt(50) +
                                         ",martLevel:" + SecurityPrefs::SetCloudInt(3),
                                     50, 3},
                      CloudEntryCase{"gold digest does not match",
                                     "gold:" + SecurityPrefs::Encrypt("999" + std::string(32, '0')) +
                                         ",martLevel:" + SecurityPrefs::SetCloudInt(3),
                                     0, 3},
                      CloudEntryCase{"no base level", "gold:" + SecurityPrefs::SetCloudInt(50), 50, -1},
                      CloudEntryCase{"unknown names and bare pieces",
                                     "hat:" + SecurityPrefs::SetCloudInt(5) +
                                         ",,lonely,gold:" + SecurityPrefs::SetCloudInt(8),
                                     8, -1}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in a test name, so "no base level"
        // becomes no_base_level. The cast is needed because isalnum is undefined for negative char
        // values.
        std::string name = info.param.what;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// --- item values for a run ------------------------------------------------------------------------------

using BuffsTest = FlowFixture;

TEST_F(BuffsTest, WithoutItemsARunStartsAtStageOne) {
    managers->SetBuffsValue();
    EXPECT_EQ(managers->buffStartStageValue, 1);
    EXPECT_EQ(managers->buffCoinValue, 0);
    EXPECT_EQ(managers->buffCriticalRateValue, 0);
}

// The first stage is 1 plus the item's value, here 1 + 3 = 4. The test does not call
// SetBuffsValue(): StageStart() has to refresh the values itself before it sets the stage.
TEST_F(BuffsTest, EachStartStageLevelStartsTheRunOneStageLater) {
    record().buff[static_cast<int>(BuffType::StartStage)] = {static_cast<int>(BuffType::StartStage), 3, 3};
    record().buff[static_cast<int>(BuffType::Coin)] = {static_cast<int>(BuffType::Coin), 1, 10};
    managers->StageStart();
    EXPECT_EQ(managers->buffStartStageValue, 4);
    EXPECT_EQ(managers->buffCoinValue, 10);
    EXPECT_EQ(managers->currentStage, 4);
    EXPECT_EQ(record().defaultData.lastClearStage, 4);
}

// --- the stage lifecycle ----------------------------------------------------------------------------------

using LifecycleTest = FlowFixture;

// During a run lastClearStage holds the running stage, so a new run must overwrite the 17 with the
// start stage, just as leftover silver gives way to the base's starting amount.
TEST_F(LifecycleTest, StageStartBeginsARunFromTheStartStage) {
    record().defaultData.lastClearStage = 17; // whatever the counter held
    record().resource.startGold = 5;
    managers->StageStart();
    EXPECT_EQ(managers->currentState, GameState::StageStartEnd);
    EXPECT_TRUE(managers->stageStart);
    EXPECT_EQ(managers->currentStage, 1);
    EXPECT_EQ(record().defaultData.lastClearStage, 1);
    EXPECT_EQ(record().resource.startGold, record().mart.startGold);
    EXPECT_EQ(managers->activeAttackUpgradeValue, 0);
}

// The state GameState::StageStart marks a start under way. A call in that state puts back the
// chosen speed of 1.5 and then leaves; the stage stays at 0 and stageStart stays false, so a run
// is not set up twice.
TEST_F(LifecycleTest, StageStartInProgressIsIgnored) {
    managers->currentTimeScale = 1.5f;
    scene.time().timeScale = 0.0f;
    managers->currentState = GameState::StageStart;
    managers->StageStart();
    EXPECT_EQ(scene.time().timeScale, 1.5f); // the first step still runs
    EXPECT_FALSE(managers->stageStart);
    EXPECT_EQ(managers->currentStage, 0);
}

// StageNext() returns the current stage. With the state put back to GameState::StageNext by hand,
// the second call returns 2 again and leaves the counter alone, so overlapping triggers do not
// skip a stage.
TEST_F(LifecycleTest, StageNextAdvancesOnceAndIgnoresARepeatInProgress) {
    managers->StageStart();
    EXPECT_EQ(managers->StageNext(), 2);
    EXPECT_EQ(record().defaultData.lastClearStage, 2);
    EXPECT_EQ(managers->currentState, GameState::StageNextEnd);

    managers->currentState = GameState::StageNext;
    EXPECT_EQ(managers->StageNext(), 2);
    EXPECT_EQ(record().defaultData.lastClearStage, 2);
}

// Unlike StageStart(), which resets the silver, moving on within a run must leave it untouched.
TEST_F(LifecycleTest, SilverCarriesOverFromStageToStage) {
    managers->StageStart();
    record().resource.startGold = 4321;
    managers->StageNext();
    EXPECT_EQ(record().resource.startGold, 4321);
}

// StageReward() freezes time at 0, and StageEnd() brings back currentTimeScale, here 1.5, rather
// than plain 1. The counter stood at 2 after StageNext(), so reading 1 shows that it was reset.
TEST_F(LifecycleTest, StageEndRestoresTheSpeedSavesAndResetsTheCounter) {
    managers->currentTimeScale = 1.5f;
    managers->StageStart();
    managers->StageNext();
    managers->StageReward();
    EXPECT_EQ(scene.time().timeScale, 0.0f);
    managers->StageEnd(false);
    EXPECT_FALSE(managers->stageStart);
    EXPECT_EQ(scene.time().timeScale, 1.5f);
    EXPECT_EQ(managers->currentState, GameState::StageEndEnd);
    EXPECT_EQ(record().defaultData.lastClearStage, 1); // read back from the store by the reload
    EXPECT_TRUE(data->dicMvpSoldier.empty());
}

// A finger or key still on the stick when a run ends does not steer the next squad.
TEST_F(LifecycleTest, EveryRunStartLetsGoOfTheStick) {
    JoyStick& stick = JoyStick::Instance(scene);
    // The stick outlives a run, so two runs are played: the second start has to clear the same
    // object again after a finished run.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        stick.joyVec = {1.0f, 0.0f, 0.0f};
        managers->StageStart();
        EXPECT_EQ(stick.joyVec, Vector3());
        EXPECT_EQ(&JoyStick::Instance(scene), &stick) << "no second stick was made";
        managers->StageEnd(false);
    }
}

// The stored gold is still the 50 of the first-run record, so the ignored call left before any
// save. Speed and stageStart are handled ahead of that exit, so an ignored end does not leave the
// game frozen.
TEST_F(LifecycleTest, StageEndInProgressIsIgnoredAfterRestoringTheSpeed) {
    managers->StageStart();
    managers->currentState = GameState::StageEnd;
    scene.time().timeScale = 0.0f;
    record().resource.gold = 99999; // not saved by an ignored end
    managers->StageEnd(false);
    EXPECT_FALSE(managers->stageStart);
    EXPECT_EQ(scene.time().timeScale, 1.0f);
    EXPECT_EQ(prefs().GetInt("gold", 0), 50);
}

// Stage 10 is stage 1 plus nine steps. It pays 550 gold plus a tenth of the silver left, 1234 / 10
// = 123 rounded down, 673 together. The second call must find the reward already given, or the
// gold would rise twice.
TEST_F(LifecycleTest, TheFallOfTheTowerPaysTheRewardOnce) {
    managers->StageStart();
    for (int i = 0; i < 9; ++i)
        managers->StageNext(); // stage 10
    record().resource.startGold = 1234;
    const int gold = record().resource.gold;
    managers->StageReward();
    managers->StageReward(); // a second fatal blow in the same step
    EXPECT_EQ(record().resource.gold, gold + 550 + 123);
    EXPECT_EQ(prefs().GetInt("gold", 0), gold + 673); // saved right away
}

// The first call comes before a run has started, so it must neither freeze time nor pay.
// StageForceEnd() does freeze time, but leaves the reward at 0 and the gold at the initial 50.
TEST_F(LifecycleTest, GivingUpPaysNothingAndOutsideARunNothingHappens) {
    managers->StageReward();
    EXPECT_EQ(scene.time().timeScale, 1.0f);
    EXPECT_EQ(record().resource.gold, 50);

    managers->StageStart();
    managers->StageNext();
    managers->StageForceEnd();
    EXPECT_EQ(scene.time().timeScale, 0.0f);
    EXPECT_EQ(record().rewardData.gold, 0);
    EXPECT_EQ(record().resource.gold, 50);
}

// Six ends leave the counter at 1: the fifth starts it over and the sixth counts again. Without
// the restart it would read 6.
TEST_F(LifecycleTest, EveryFifthRunEndStartsTheReviewCountAgain) {
    for (int run = 1; run <= 6; ++run) {
        managers->StageStart();
        managers->StageReward();
        managers->StageEnd(false);
    }
    EXPECT_EQ(managers->StageEndCnt, 1.0f);
}

// --- kill silver ------------------------------------------------------------------------------------------

struct KillCase {
    const char* name;
    int stage;
    MonsterType monster;
    int coin;
    int silver;
};

void PrintTo(const KillCase& c, std::ostream* out) {
    *out << "stage " << c.stage << " " << ToString(c.monster) << " coin " << c.coin << " pays " << c.silver;
}

class KillSilverTest : public FlowFixture, public ::testing::WithParamInterface<KillCase> {};

// The stage is written after StageStart(), which would otherwise replace it with the start stage,
// and the silver is zeroed so that it ends up holding the pay for this one kill.
TEST_P(KillSilverTest, PaysByStageChampionAndCoin) {
    const KillCase& k = GetParam();
    if (k.coin > 0)
        record().buff[static_cast<int>(BuffType::Coin)] = {static_cast<int>(BuffType::Coin), 1, k.coin};
    managers->StageStart();
    record().defaultData.lastClearStage = k.stage;
    record().resource.startGold = 0;
    enemies->currentStageMonster = {0}; // more to come: the stage goes on
    GameObject& monster = Monster(k.monster);
    managers->DieMonster(SoldierType::Gunner1, monster);
    EXPECT_EQ(record().resource.startGold, k.silver);
    EXPECT_FALSE(monster.activeSelf());
    EXPECT_EQ(data->dicMvpSoldier[SoldierType::Gunner1], 1);
}

// The last addend is stage / 5 in whole numbers: 0 at stage 1, 1 at stage 5, 2 at stage 10. Coin
// value 10 lifts the base at stage 10 from 10 to 12 and leaves that addend alone. Anubis adds 50
// per stage, so stage 5 pays 5 + 250 + 1 = 256; Zombie adds 600 per stage, which makes 6012 at
// stage 10.
INSTANTIATE_TEST_SUITE_P(
    Stages, KillSilverTest,
    ::testing::Values(KillCase{"Stage1", 1, MonsterType::Goblin1, 0, 1},
                      KillCase{"Stage10", 10, MonsterType::BatOrange, 0, 10 + 2},
                      KillCase{"Stage10Coin10", 10, MonsterType::BatOrange, 10, 12 + 2},
                      KillCase{"AnubisAtStage5", 5, MonsterType::Anubis, 0, 5 + 50 * 5 + 1},
                      KillCase{"ZombieAtStage10", 10, MonsterType::Zombie, 0, 10 + 600 * 10 + 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlowFixture, KillSilverFromStageThirtyOnIsDrawnBetweenTheBounds) {
    managers->StageStart();
    enemies->currentStageMonster = {0};
    for (int stage : {30, 59, 100, 101, 105, 130}) {
        // The two bounds can swap places: stage 59 gives 30 and 61, but stage 100 gives 13 and 6.
        // The checks below therefore use min and max instead of relying on the order.
        const int lo = stage % 30 + stage / 30;
        const int hi = stage % 100 + 2 * (stage / 30);
        for (int draw = 0; draw < 40; ++draw) {
            record().defaultData.lastClearStage = stage;
            record().resource.startGold = 0;
            // A kill deactivates its monster, so each draw gets a new one.
            managers->DieMonster(SoldierType::none, Monster(MonsterType::BatOrange));
            // Only the drawn part is compared, so the fixed stage / 5, for example 11 at stage 59,
            // is taken off first.
            const int b = record().resource.startGold - stage / 5;
            EXPECT_GE(b, std::min(lo, hi)) << "stage " << stage;
            EXPECT_LE(b, std::max(lo, hi)) << "stage " << stage;
            // With the bounds in order the upper one is exclusive: stage 30 may draw 1 to 31 but
            // not 32.
            if (lo < hi) {
                EXPECT_LT(b, hi) << "stage " << stage;
            }
        }
    }
    EXPECT_TRUE(data->dicMvpSoldier.empty()); // kills by thorns credit nobody
}

// Coin value 10 raises the normal chest from 1000 to 1100 silver. Three chests are handed in but
// treasureCount ends at 2, because ChestType::None does not count as an opening.
TEST_F(FlowFixture, ChestsPayByKindAndCountTheOpening) {
    record().buff[static_cast<int>(BuffType::Coin)] = {static_cast<int>(BuffType::Coin), 1, 10};
    managers->StageStart();
    record().resource.startGold = 0;
    const int diamonds = record().resource.diamond;
    managers->DieTreasureChest(ChestType::NormalChest, {});
    EXPECT_EQ(record().resource.startGold, 1100);
    managers->DieTreasureChest(ChestType::LegendChest, {});
    EXPECT_EQ(record().resource.diamond, diamonds + 5);
    managers->DieTreasureChest(ChestType::None, {});
    EXPECT_EQ(prefs().GetInt("treasureCount", 0), 2);
}

struct BossRewardCase {
    const char* name;
    FieldBossType type;
    int coin;
    ResourceType resource;
    int paid;
};

void PrintTo(const BossRewardCase& c, std::ostream* out) {
    *out << c.name;
}

class BossRewardTest : public FlowFixture, public ::testing::WithParamInterface<BossRewardCase> {};

TEST_P(BossRewardTest, PaysTheRowsRewardWithTheCoinBonusAndCreditsTheKiller) {
    const BossRewardCase& c = GetParam();
    record().buff[static_cast<int>(BuffType::Coin)] = {static_cast<int>(BuffType::Coin), 1, c.coin};
    managers->StageStart();
    record().resource.startGold = 0;
    const int diamonds = record().resource.diamond;
    GameObject* boss = nullptr;
    scene.Build([&] { boss = &scene.CreateObject("FieldBoss"); });
    // The boss type travels on the object's BossScript component, so it has to be set before
    // DieFieldBoss() picks the reward row.
    boss->AddComponent<BossScript>().fieldBossType = c.type;
    managers->DieFieldBoss(SoldierType::Sniper1, *boss, {});
    const int silver = record().resource.startGold;
    // Silver was zeroed, so its total is the gain. Diamonds keep their starting amount and are
    // compared with the number noted before the kill.
    const int gained = c.resource == ResourceType::Silver ? silver : record().resource.diamond - diamonds;
    EXPECT_EQ(gained, c.paid);
    EXPECT_EQ(data->dicMvpSoldier[SoldierType::Sniper1], 1);
    EXPECT_EQ(prefs().GetInt("treasureCount", 0), 0) << "bosses are not chests";
}

// Coin value 10 turns Rabbit's 5000 silver into 5500. FieldBossType::none has no reward row and
// pays 0, yet the test still expects the killer to be credited.
INSTANTIATE_TEST_SUITE_P(
    Bosses, BossRewardTest,
    ::testing::Values(BossRewardCase{"RabbitSilver", FieldBossType::Rabbit, 0, ResourceType::Silver, 5000},
                      BossRewardCase{"RabbitCoin10", FieldBossType::Rabbit, 10, ResourceType::Silver, 5500},
                      BossRewardCase{"GolemCoin10", FieldBossType::Golem, 10, ResourceType::Diamond, 3},
                      BossRewardCase{"PoisonCoin0", FieldBossType::Poison, 0, ResourceType::Diamond, 10},
                      BossRewardCase{"NoRow", FieldBossType::none, 10, ResourceType::Silver, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// --- upgrades ---------------------------------------------------------------------------------------------

struct CardCase {
    const char* name;
    int level, count;
    int button; // 1, 10 or 50
    int boughtCards;
    int levelAfter, countAfter;
};

void PrintTo(const CardCase& c, std::ostream* out) {
    *out << "level " << c.level << " count " << c.count << " button " << c.button << " buys " << c.boughtCards
         << " to level " << c.levelAfter << " count " << c.countAfter;
}

class CardPurchaseTest : public FlowFixture, public ::testing::WithParamInterface<CardCase> {};

// All cards of one press are charged at the level held before it, even when the press raises
// several levels: 50 cards from level 1 cost 50 * 1 * 500 = 25'000 although the gunner ends at
// level 4.
TEST_P(CardPurchaseTest, BuysTheCardsTheButtonStandsFor) {
    const CardCase& k = GetParam();
    Protocol::SoldierData& gunner = record().soldier[static_cast<int>(SoldierType::Gunner1)];
    gunner.level = k.level;
    gunner.count = k.count;
    record().resource.gold = 10'000'000;
    data->SaveData();
    data->LoadData();
    ui->selectCurrentSoldierType = SoldierType::Gunner1;

    if (k.button == 1)
        managers->UpgradeCurrentSoldier();
    else if (k.button == 10)
        managers->UpgradeCurrentSoldier10();
    else
        managers->UpgradeCurrentSoldier50();

    const Protocol::SoldierData& after = record().soldier[static_cast<int>(SoldierType::Gunner1)];
    EXPECT_EQ(record().resource.gold, 10'000'000 - k.boughtCards * k.level * 500);
    EXPECT_EQ(after.level, k.levelAfter);
    EXPECT_EQ(after.count, k.countAfter);
    EXPECT_EQ(prefs().GetInt("gold", 0), record().resource.gold);
}

// Filling a level uses up its cards. Level 1 takes 5, so from 2 the ten button buys 3. Fifty from
// the same state makes 52, of which levels 1 to 3 use 5, 15 and 30, leaving 2. At level 3 with no
// cards, fifty buys only the 30 that are needed. Level 20 is the last, so nothing is bought or
// charged.
INSTANTIATE_TEST_SUITE_P(Buttons, CardPurchaseTest,
                         ::testing::Values(CardCase{"OneCard", 1, 2, 1, 1, 1, 3},
                                           CardCase{"TenStopsAtTheNextLevel", 1, 2, 10, 3, 2, 0},
                                           CardCase{"FiftyWhenFewAreMissing", 1, 2, 50, 50, 4, 2},
                                           CardCase{"FiftyBuysWhatIsMissing", 3, 0, 50, 30, 4, 0},
                                           CardCase{"TenAtTheLastLevel", 20, 0, 10, 0, 20, 0},
                                           CardCase{"FiftyAtTheLastLevel", 20, 0, 50, 0, 20, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlowFixture, CardsNeedTheGoldAndAnOwnedType) {
    ui->selectCurrentSoldierType = SoldierType::Gunner1;
    const int cards = record().soldier[static_cast<int>(SoldierType::Gunner1)].count;
    // A card at level 1 costs 500, so this is one gold short.
    record().resource.gold = 499;
    managers->UpgradeCurrentSoldier();
    EXPECT_EQ(record().soldier[static_cast<int>(SoldierType::Gunner1)].count, cards);
    EXPECT_EQ(record().resource.gold, 499);
    EXPECT_EQ(managers->CheckExp(SoldierType::Witch1), -1);
    ui->selectCurrentSoldierType = SoldierType::Witch1;
    record().resource.gold = 1'000'000;
    managers->UpgradeCurrentSoldier10();
    // contains() is used because operator[] would itself add the entry whose absence is being
    // checked.
    EXPECT_FALSE(record().soldier.contains(static_cast<int>(SoldierType::Witch1)));
    EXPECT_EQ(record().resource.gold, 1'000'000);
}

class HireTest : public FlowFixture {
protected:
    // Two soldiers already in the field (stand-ins: only their number counts), room for more.
    void TwoInTheField() {
        // The count is set by hand to match the two entries, and a population of 3 leaves room for
        // exactly one more hire.
        managers->StageStart();
        scene.Build([&] {
            tower->actorSoldiers[1] = &scene.CreateObject("a");
            tower->actorSoldiers[2] = &scene.CreateObject("b");
        });
        data->actorSoldierCount = 2;
        record().mart.population = 3;
    }
};

TEST_F(HireTest, TheBoardItemLowersThePriceInThePlayersFavour) {
    // The third hire costs 300 and a board value of 10 takes off a tenth, so 270 is just enough
    // and the silver ends at 0. The item is set before StageStart(), which takes its value over
    // for the run.
    record().buff[static_cast<int>(BuffType::Board)] = {static_cast<int>(BuffType::Board), 1, 10};
    TwoInTheField();
    record().resource.startGold = 270;
    managers->BuyRandomActiveSoldier();
    EXPECT_EQ(record().resource.startGold, 0);
    EXPECT_EQ(data->actorSoldierCount, 3);
    EXPECT_TRUE(LinesContaining("Error : ").empty());
}

TEST_F(HireTest, RefusalsLogTheirCodeAndTakeNothing) {
    TwoInTheField();
    // 299 is one below the price of 300 while the population still has room, so silver is the only
    // reason to refuse.
    record().resource.startGold = 299;
    managers->BuyRandomActiveSoldier();
    EXPECT_EQ(LinesContaining("Error : "), std::vector<std::string>{"Error : LessSilver"});
    EXPECT_EQ(record().resource.startGold, 299);

    // Now silver is plentiful and the two soldiers fill the population. The log still holds the
    // first refusal, so only its last error line belongs to this call.
    record().mart.population = 2;
    record().resource.startGold = 10000;
    managers->BuyRandomActiveSoldier();
    EXPECT_EQ(LinesContaining("Error : ").back(), "Error : FullPopulation");
    EXPECT_EQ(record().resource.startGold, 10000);
    EXPECT_EQ(data->actorSoldierCount, 2);
}

TEST_F(FlowFixture, AttackUpgradesCostMoreEachTimeAndRaiseEveryHit) {
    managers->StageStart();
    // The price grows by 200 with each upgrade: 200, then 400, then 600. 650 covers the first two,
    // and the refused third must change neither the value nor the number of success lines.
    record().resource.startGold = 650;
    managers->BuyActiveUpgrade("Attack");
    managers->BuyActiveUpgrade("Attack");
    EXPECT_EQ(record().resource.startGold, 650 - 200 - 400);
    EXPECT_EQ(managers->activeAttackUpgradeValue, 2);
    managers->BuyActiveUpgrade("Attack"); // 600 now, 50 left
    EXPECT_EQ(managers->activeAttackUpgradeValue, 2);
    EXPECT_EQ(LinesContaining("ActiveUpgrade 성공 : ").size(), 2u);
}

TEST_F(FlowFixture, TeleportCostsThreeDiamondsSavedAtOnceAndRepairIsRefused) {
    managers->StageStart();
    // Four diamonds pay for one teleport at 3, and the one left is too few for a second. Repair is
    // refused although 10000 silver is at hand, so a single success line remains in the log.
    record().resource.diamond = 4;
    record().resource.startGold = 10000;
    managers->BuyActiveUpgrade("TeleportTower");
    EXPECT_EQ(record().resource.diamond, 1);
    EXPECT_EQ(prefs().GetInt("diamond", -1), 1);
    managers->BuyActiveUpgrade("TeleportTower");
    EXPECT_EQ(record().resource.diamond, 1);
    managers->BuyActiveUpgrade("RepairTower");
    EXPECT_EQ(record().resource.startGold, 10000);
    EXPECT_EQ(LinesContaining("ActiveUpgrade 성공 : ").size(), 1u);
}

TEST_F(FlowFixture, SelectingASoldierClearsItsNewBadgeAndUnknownTypesAreRejected) {
    data->AddSoldier(SoldierType::Sniper1, 1);
    data->SaveData();
    // Marking the same type twice must leave one entry, so that one selection is enough to empty
    // the list.
    ui->SetSoldierNewInfo(SoldierType::Sniper1);
    ui->SetSoldierNewInfo(SoldierType::Sniper1);
    EXPECT_EQ(ui->listNewType.size(), 1u);
    managers->SetCurrentSoldier("Sniper1", nullptr);
    EXPECT_EQ(ui->selectCurrentSoldierType, SoldierType::Sniper1);
    EXPECT_TRUE(ui->listNewType.empty());

    managers->BuySoldier("Gunner1");
    // The log keeps its earlier lines, so the accepted name has to be checked before Knight9 adds
    // the message.
    EXPECT_FALSE(services.log.Contains("Invalid Soldier Buy SoldierType"));
    managers->BuySoldier("Knight9");
    EXPECT_TRUE(services.log.Contains("Invalid Soldier Buy SoldierType"));
}

} // namespace
} // namespace fm::test
