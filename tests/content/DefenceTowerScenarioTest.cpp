/*
 * Plays the defence tower's part of a run on the full game scene: slots unlocked by the item,
 * repairers building them, the build menu and its pause, soldiers posted and swapped, and the
 * reset for the next run. A case raises the item level, presses the start button, then drives the
 * scene by whole frames or single fixed steps and reads slot records, pictures and texts through
 * the fixture's helpers. The level must be set before the start button is pressed. Time should
 * pass through Frame or Step, because only they put the stage's own monsters back after the scene
 * has moved them.
 */
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

#include "game/battle/EnemyManager.h"
#include "game/battle/EnemyStatus.h"
#include "game/battle/SoldierStatus.h"
#include "game/battle/TowerManager.h"
#include "game/data/Enums.h"
#include "game/flow/Managers.h"
#include "game/persistence/DataManager.h"
#include "game/ui/DeploySoldierScript.h"
#include "game/ui/UiTextManager.h"

#include "support/GameField.h"

namespace fm::test {
namespace {

// The cases loop up to this bound and not just to the unlocked count, so locked slots are checked
// too.
constexpr int kSlots = UiTextManager::kDefenceTowerSlots;

// The real scene on a first-run record (which owns the DefenceTower item at level 1, one slot), with the
// item raised to a given level through the data owner before the run starts. The stage's monsters are
// held far off and still, so that nothing but what a case sets up happens on the field.
class DefenceTowers : public ::testing::Test {
protected:
    // The lookups work because run's constructor has already loaded the scene and ticked it once.
    // They are bound here as references, so a case reads live state and never a copy.
    DefenceTowers()
        : run(services), managers(run.On<Managers>("Managers")), data(run.On<DataManager>("DataManager")),
          ui(run.On<UiTextManager>("UiTextManager")), enemies(run.On<EnemyManager>("EnemyManager")),
          tower(run.On<TowerManager>("TowerManager")) {}

    // The item is already at level 1, so level 5 takes four additions (l = 1 to 4) and level 1
    // takes none. The frame after the click gives the start a tick to take effect and moves away
    // any monster that has appeared by then.
    void StartRunWithItemLevel(int level) {
        for (int l = 1; l < level; ++l)
            ASSERT_EQ(data.AddItem(BuffType::DefenceTower), 0);
        run.Click("StageStartBtn");
        Frame();
    }

    void Frame() {
        run.scene.Tick(GameSceneRun::kFrame);
        HoldMonsters();
    }
    // Finer than Frame: one fixed step at a time, for cases that must see a change of the rate or
    // an arrival as it happens.
    void Step() {
        StepFixed(run.scene);
        HoldMonsters();
    }
    // Called after every tick because new monsters can join the list at any time. One that has
    // just appeared may move within that tick, then is set back to the far corner with no speed
    // left.
    void HoldMonsters() {
        for (const auto& entry : enemies.actorMonster) {
            if (!Held(*entry.monster)) continue;
            entry.status->mvSpd = 0;
            entry.monster->transform.SetPosition({14.0f, 14.0f, 0.0f});
        }
    }
    // Compares addresses, so it is the very object placed by Standing that is let off, not others
    // of its type.
    bool Held(const GameObject& monster) const {
        for (const GameObject* m : _placed) {
            if (m == &monster) return false;
        }
        return true;
    }

    // A still monster of the case's own, too tough to fall.
    GameObject& Standing(Vector3 pos) {
        // Both hit point values are set to 100000, a sum the shooting case relies on when it
        // compares two such monsters with 200000. Without the entry in _placed the next Frame or
        // Step would carry the monster off to the far corner.
        GameObject& monster = SpawnMonster(enemies, MonsterType::Goblin1, pos);
        EnemyStatus& status = *monster.GetComponent<EnemyStatus>();
        status.mvSpd = 0;
        status.hp = 100000;
        status.maxHp = 100000;
        _placed.push_back(&monster);
        return monster;
    }

    // Numbered from 1, so 3 gives "TowerBase3". The search goes through the parent's transform and
    // has to reach inactive children as well, since the slot count case asks locked foundations
    // whether they are active.
    GameObject& Foundation(int n) {
        return ui.DefenceTower->transform.Find("TowerBase" + std::to_string(n))->gameObject();
    }
    std::string TowerPicture(int n) {
        return Foundation(n).transform.Find("Tower")->gameObject().GetComponent<SpriteRenderer>()->sprite;
    }
    // The record must exist: locked slots have none, so check contains() first where a slot may be
    // locked.
    Protocol::DefenceTowerData& Slot(int n) { return data.dicDefenceTower.at(n); }
    std::string SlotText(int n) { return Slot(n).txt->text; }
    // Cell(1, 0) looks up "SoldierRow1/Slot0": the cases count rows from 1 but cells from 0. The
    // result is null when the list has no such cell.
    GameObject* Cell(int row, int cell) {
        Transform* t = ui.BuildSoldierContents->transform.Find("SoldierRow" + std::to_string(row) + "/Slot" +
                                                               std::to_string(cell));
        return t ? &t->gameObject() : nullptr;
    }
    GameObject& SlotButton(int n) {
        return ui.DefenceTowerBtn->transform.Find("SlotBtn" + std::to_string(n))->gameObject();
    }
    // A slot finished by the interface's own strokes, with no repairer behind them.
    void FinishSlot(int n) {
        // One stroke is worth one percent, so a hundred take an untouched slot from 0 to 100.
        for (int i = 0; i < 100; ++i)
            ui.AddBulidRate(n);
    }
    // The number is read before the call because the counter holds the number the next soldier
    // will get. Repairers are kept in a list of their own, so the lookup has to pick the list by
    // type.
    GameObject& Hire(SoldierType type) {
        const int number = tower.soldierNo;
        tower.IncreaseActvSoldier(type);
        auto& list = type == SoldierType::Repair1 ? tower.actorRepair : tower.actorSoldiers;
        EXPECT_TRUE(list.contains(number)) << static_cast<int>(type);
        return *list.at(number);
    }
    int silver() const { return data.gameData->resource.startGold; }
    float timeScale() { return run.scene.time().timeScale; }
    // Relies on the scene's search by name passing over hidden objects, so null stands for hidden
    // as well as absent.
    bool Shown(const char* name) { return run.scene.Find(name) != nullptr; }

    // Declaration order matters: members are built from top to bottom, so services must come
    // before run, and run before the references looked up in it. Destruction goes the other way,
    // and the scene is gone before the services it uses.
    TestServices services;
    GameSceneRun run;
    Managers& managers;
    DataManager& data;
    UiTextManager& ui;
    EnemyManager& enemies;
    TowerManager& tower;

private:
    // Not owned: the scene keeps these monsters, and the list just marks the ones HoldMonsters
    // must leave where they are.
    std::vector<GameObject*> _placed;
};

// --- how many slots the item unlocks ---------------------------------------------------------------------

struct SlotCountCase {
    const char* name;
    int itemLevel;
    int slots;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// failures instead of the bytes of the struct.
void PrintTo(const SlotCountCase& c, std::ostream* out) {
    *out << c.name;
}

class SlotCount : public DefenceTowers, public ::testing::WithParamInterface<SlotCountCase> {};

TEST_P(SlotCount, EveryRunStartsWithOneEmptyFoundationPerItemValueAndNoRecordBeyondIt) {
    const SlotCountCase& c = GetParam();
    StartRunWithItemLevel(c.itemLevel);

    // At item level 2, slots 1 and 2 must be active and have a record, while from slot 3 on the
    // foundation must be inactive and the record absent.
    for (int n = 1; n <= kSlots; ++n) {
        const bool unlocked = n <= c.slots;
        EXPECT_EQ(Foundation(n).activeSelf(), unlocked) << "foundation " << n;
        EXPECT_EQ(data.dicDefenceTower.contains(n), unlocked) << "record " << n;
        // The checks below read the record, which a locked slot does not have.
        if (!unlocked) continue;
        EXPECT_EQ(TowerPicture(n), "") << "slot " << n << " starts as an empty foundation";
        EXPECT_EQ(static_cast<int>(Slot(n).rate), 0);
        EXPECT_FALSE(Slot(n).building) << "every slot starts available";
        EXPECT_FALSE(Slot(n).txt->gameObject().activeSelf()) << "no progress shown before building starts";
    }
}

// The lambda turns each name into the test's suffix, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(ItemValues, SlotCount,
                         ::testing::Values(SlotCountCase{"level_1", 1, 1}, SlotCountCase{"level_2", 2, 2},
                                           SlotCountCase{"level_5", 5, 5}, SlotCountCase{"level_8", 8, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- building -------------------------------------------------------------------------------------------

TEST_F(DefenceTowers, ARepairerBuildsBothSlotsOnePercentPerStrokeThenServesTheTower) {
    // Two slots, so that the case can follow the repairer from a finished slot to the next one and
    // then to the tower.
    StartRunWithItemLevel(2);
    GameObject& repairer = Hire(SoldierType::Repair1);
    SoldierStatus& worker = *repairer.GetComponent<SoldierStatus>();
    ASSERT_EQ(worker.RepairTarget, &Foundation(1)) << "the first repairer walks to slot 1";
    EXPECT_TRUE(Slot(1).building);
    EXPECT_FALSE(Slot(2).building) << "slot 2 waits for a repairer";

    // The walk ran the stroke timer on, so the first stroke may follow the arrival at once.
    for (int i = 0; i < 500 && worker.repairMove(); ++i)
        Step();
    // The loop also ends when its 500 steps run out; this tells an arrival from a timeout.
    ASSERT_FALSE(worker.repairMove()) << "the repairer reached its foundation";
    EXPECT_EQ(TowerPicture(1), "DefenceTower0");
    EXPECT_TRUE(Slot(1).txt->gameObject().activeSelf());
    EXPECT_EQ(SlotText(1), "0%");

    // Each stroke comes once more than the attack interval has passed, and adds exactly one percent.
    struct Mark {
        int rate;
        const char* picture;
    };
    // The rates lie on both sides of the picture's change: 49 still shows the first picture, 50
    // the second, and 99 proves that the third waits for 100. They must stay in rising order,
    // because the loop below compares only the next one.
    const Mark marks[] = {
        {1, "DefenceTower0"}, {49, "DefenceTower0"}, {50, "DefenceTower50"}, {99, "DefenceTower50"}};
    int previous = Slot(1).rate;
    // Negative means no stroke has been seen yet: the first has no earlier one to be measured
    // from.
    float lastStroke = -1.0f;
    size_t mark = 0;
    // Single steps, so that two strokes cannot fall between two looks at the rate. It stops at 99
    // because the last stroke also changes the picture and the repairer's target, which are
    // checked on their own.
    for (int i = 0; i < 10000 && Slot(1).rate < 99; ++i) {
        Step();
        const int rate = Slot(1).rate;
        if (rate == previous) continue;
        ASSERT_EQ(rate, previous + 1) << "one percent per stroke";
        if (lastStroke >= 0.0f) {
            // The small allowance covers rounding in the difference of two float times.
            EXPECT_GT(run.scene.time().time - lastStroke, worker.atkSpdf - 1e-4f) << "at " << rate << "%";
        }
        lastStroke = run.scene.time().time;
        previous = rate;
        EXPECT_EQ(SlotText(1), std::to_string(rate) + "%");
        if (mark < std::size(marks) && rate == marks[mark].rate) {
            EXPECT_EQ(TowerPicture(1), marks[mark].picture) << "at " << rate << "%";
            ++mark;
        }
    }
    // Fails if a mark was passed over or if the steps ran out before 99.
    ASSERT_EQ(mark, std::size(marks)) << "the slot reached 99 %";

    for (int i = 0; i < 1000 && Slot(1).rate < 100; ++i)
        Step();
    EXPECT_EQ(TowerPicture(1), "DefenceTower100");
    EXPECT_EQ(worker.RepairTarget, &Foundation(2)) << "the finished slot sends its repairer on to slot 2";
    EXPECT_GT(Slot(1).txt->transform().position().x, 1000.0f) << "a finished slot's text goes out of sight";

    // Whole frames are enough here, as only the end of the second slot matters and not its single
    // strokes.
    for (int i = 0; i < 2000 && Slot(2).rate < 100; ++i)
        Frame();
    EXPECT_EQ(TowerPicture(2), "DefenceTower100");
    EXPECT_EQ(worker.RepairTarget, nullptr) << "with nothing left to build, the repairer serves the tower";
    EXPECT_TRUE(worker.complete());
    EXPECT_EQ(repairer.transform.position(), TowerManager::kRepairPosition);
    EXPECT_EQ(repairer.layer, run.scene.layers().NameToLayer("Repair"));
}

TEST_F(DefenceTowers, ARepairerFallingMidwayLeavesItsProgressToTheNextIdleRepairer) {
    StartRunWithItemLevel(1);
    GameObject& first = Hire(SoldierType::Repair1);
    GameObject& second = Hire(SoldierType::Repair1);
    SoldierStatus& builder = *first.GetComponent<SoldierStatus>();
    SoldierStatus& idle = *second.GetComponent<SoldierStatus>();
    EXPECT_EQ(idle.RepairTarget, nullptr) << "one slot, so the second repairer serves the tower";
    for (int i = 0; i < 1000 && Slot(1).rate < 37; ++i)
        Frame();
    // The loop would also stop at a higher rate; the takeover below counts on exactly 37.
    ASSERT_EQ(static_cast<int>(Slot(1).rate), 37);

    // One hit point against ten damage: a single blow fells the builder.
    builder.hp = 1.0f;
    builder.ApplyDamage(10);
    EXPECT_FALSE(tower.actorRepair.contains(builder.soldierNo)) << "the builder fell";
    EXPECT_EQ(idle.RepairTarget, &Foundation(1)) << "the idle repairer takes the slot over";
    for (int i = 0; i < 500 && idle.repairMove(); ++i)
        Step();
    EXPECT_EQ(SlotText(1), "0%") << "on arrival, until its first stroke";
    // Waits for the rate to leave 37. Had the progress been lost, the rate would differ at once
    // and the text would not read 38%.
    for (int i = 0; i < 1000 && Slot(1).rate == 37; ++i)
        Step();
    EXPECT_EQ(SlotText(1), "38%") << "the progress was kept";
}

// --- the build area and the pausing panels ---------------------------------------------------------------

TEST_F(DefenceTowers, TheBuildButtonShowsWhileTheRallyPointStandsInTheBuildArea) {
    StartRunWithItemLevel(1);
    EXPECT_TRUE(Shown("CenterBuildBtn")) << "the rally point starts every run in the build area";

    run.scene.input().SetKeyAxis({1.0f, 0.0f});
    // At most 30 frames of 0.1 s, so the rally point gets up to three seconds to leave the area.
    for (int i = 0; i < 30 && Shown("CenterBuildBtn"); ++i)
        Frame();
    EXPECT_FALSE(Shown("CenterBuildBtn")) << "leaving the area hides the button";
    const float away = tower.SoldiersCenter->transform.position().x;
    // Shows that the rally point really moved, so the button was not hidden for some other reason.
    EXPECT_GT(away, 1.5f);

    run.scene.input().SetKeyAxis({-1.0f, 0.0f});
    for (int i = 0; i < 30 && !Shown("CenterBuildBtn"); ++i)
        Frame();
    run.scene.input().SetKeyAxis({});
    EXPECT_TRUE(Shown("CenterBuildBtn")) << "coming back shows it again";
}

struct PausingPanel {
    const char* name;
    // Open and close may name the same button, as with the build menu, whose button works as a
    // toggle.
    const char* open;  // the button that opens it
    const char* close; // the button that closes it
};

void PrintTo(const PausingPanel& c, std::ostream* out) {
    *out << c.name;
}

class PausingPanels : public DefenceTowers, public ::testing::WithParamInterface<PausingPanel> {};

TEST_P(PausingPanels, WhileAPausingPanelIsOpenNothingBehindItTakesInput) {
    const PausingPanel& p = GetParam();
    StartRunWithItemLevel(1);
    const int before = silver();

    run.Click(p.open);
    EXPECT_EQ(timeScale(), 0.0f) << "the panel pauses the run";
    // Click fails on a button it cannot find, so these are still present behind the panel and it
    // is their effect that must be missing.
    for (const char* behind : {"HireBtn", "AttackUpBtn", "TeleportBtn"})
        run.Click(behind);
    EXPECT_EQ(silver(), before) << "nothing behind the panel spent silver";
    EXPECT_EQ(tower.GetActorSoldierCount(), 0) << "nobody was hired";
    EXPECT_EQ(static_cast<int>(managers.activeAttackUpgradeValue), 0);

    run.Click(p.close);
    // Compared with the speed the managers hold rather than with 1, since the player may have
    // chosen another.
    EXPECT_EQ(timeScale(), managers.currentTimeScale) << "closing resumes the run at the chosen speed";
    // The same button that did nothing under the panel now hires, which rules out that it was dead
    // or the silver too short.
    run.Click("HireBtn");
    EXPECT_EQ(tower.GetActorSoldierCount(), 1) << "with the panel closed the controls answer again";
    EXPECT_LT(silver(), before);
}

INSTANTIATE_TEST_SUITE_P(Panels, PausingPanels,
                         ::testing::Values(PausingPanel{"settings", "SettingBtn", "CloseBtn"},
                                           PausingPanel{"build_menu", "CenterBuildBtn", "CenterBuildBtn"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DefenceTowers, TheBuildMenuOffersOnlyFinishedSlotsAndHidesTheStickWhileOpen) {
    // Three slots for three states: 1 untouched, 2 finished, 3 at one percent. Only the finished
    // one may get a button.
    StartRunWithItemLevel(3);
    FinishSlot(2);
    ui.AddBulidRate(3); // begun, not finished

    run.Click("CenterBuildBtn");
    EXPECT_TRUE(Shown("DefenceTowerBtn"));
    EXPECT_FALSE(Shown("JoyStickArea"));
    EXPECT_EQ(ui.CenterBuildBtn->gameObject().GetComponent<Image>()->sprite, "DeactiveBuildSprite");
    EXPECT_FALSE(SlotButton(1).activeSelf());
    EXPECT_TRUE(SlotButton(2).activeSelf());
    EXPECT_FALSE(SlotButton(3).activeSelf());

    // A frame of 0.1 s normally brings five fixed steps; with the time scale at zero it must bring
    // none.
    const long steps = run.scene.time().fixedStepCount;
    Frame();
    EXPECT_EQ(run.scene.time().fixedStepCount, steps) << "the battle stands still under the menu";

    run.Click("CenterBuildBtn");
    EXPECT_FALSE(Shown("DefenceTowerBtn"));
    EXPECT_TRUE(Shown("JoyStickArea"));
    EXPECT_TRUE(Shown("CenterBuildBtn")) << "closed by its button, the build button stays";
    EXPECT_EQ(ui.CenterBuildBtn->gameObject().GetComponent<Image>()->sprite, "ActiveBuildSprite");
}

// --- posting soldiers -------------------------------------------------------------------------------------

TEST_F(DefenceTowers, PostingSwapsTheSoldierOnASlotAndRefusesTheSameType) {
    // A second soldier type is needed for the swap, and it is added to the record before the run
    // starts.
    data.AddSoldier(SoldierType::Sniper1, 1);
    StartRunWithItemLevel(1);
    FinishSlot(1);
    GameObject& gunner = Hire(SoldierType::Gunner1);
    GameObject& sniper = Hire(SoldierType::Sniper1);
    SoldierStatus& gunnerStatus = *gunner.GetComponent<SoldierStatus>();
    // Kept from before the posting, which multiplies the distance.
    const float squadDistance = gunnerStatus.triggerDistance;

    run.Click("CenterBuildBtn");
    run.Click("SlotBtn1");
    ASSERT_TRUE(Shown("DeployPanel"));
    EXPECT_EQ(Cell(1, 0)->GetComponent<DeploySoldierScript>()->_soldier, SoldierType::Gunner1);
    EXPECT_EQ(Cell(1, 1)->GetComponent<DeploySoldierScript>()->_soldier, SoldierType::Sniper1);
    EXPECT_FALSE(Cell(1, 2)->activeSelf());

    Cell(1, 0)->GetComponent<Button>()->Click();
    ASSERT_EQ(tower.actorTowerSoldier.at(1), &gunner);
    EXPECT_FALSE(tower.actorSoldiers.contains(gunnerStatus.soldierNo));
    // The gunner was the only one of its type in the squad, so its entry must vanish rather than
    // stay at zero.
    EXPECT_FALSE(tower.actorSoldierTypes.contains(SoldierType::Gunner1));
    EXPECT_EQ(gunner.transform.parent(), &Foundation(1).transform);
    // Only x and y are compared; depth may differ between soldier and foundation.
    EXPECT_EQ(gunner.transform.position().xy(), Foundation(1).transform.position().xy());
    EXPECT_FLOAT_EQ(gunnerStatus.triggerDistance, squadDistance * SoldierStatus::kBigDistanceFactor);
    EXPECT_FALSE(gunner.transform.Find("Body")->gameObject().GetComponent<BoxCollider2D>()->enabled())
        << "out of the monsters' reach";
    EXPECT_EQ(Cell(1, 0)->GetComponent<DeploySoldierScript>()->_soldier, SoldierType::Sniper1)
        << "the list is rebuilt from the new counts";

    // The cell is looked up afresh, and the same place in the list now holds the other type.
    Cell(1, 0)->GetComponent<Button>()->Click(); // the sniper now
    EXPECT_EQ(tower.actorTowerSoldier.at(1), &sniper);
    EXPECT_EQ(tower.actorSoldiers.at(gunnerStatus.soldierNo), &gunner) << "the gunner is back in the squad";
    EXPECT_EQ(gunner.transform.parent(), &tower.SoldiersCenter->transform);
    EXPECT_FLOAT_EQ(gunnerStatus.triggerDistance, 1.0f);
    EXPECT_TRUE(gunner.transform.Find("Body")->gameObject().GetComponent<BoxCollider2D>()->enabled());
    EXPECT_EQ(tower.actorSoldierTypes.at(SoldierType::Gunner1), 1);

    // Cleared first, so that the error found below can only come from the refused call.
    services.log.ClearCaptured();
    managers.DeploySoldierTower(SoldierType::Sniper1);
    EXPECT_EQ(tower.actorTowerSoldier.at(1), &sniper);
    EXPECT_TRUE(services.log.Contains("Error Deploy Soldier in Defence Tower"));
    managers.DeploySoldierTower(SoldierType::Repair1);
    EXPECT_EQ(tower.actorTowerSoldier.at(1), &sniper);
}

TEST_F(DefenceTowers, APostedSoldierShootsFromItsTowerAndNoMonsterBitesIt) {
    StartRunWithItemLevel(1);
    FinishSlot(1);
    GameObject& posted = Hire(SoldierType::Gunner1);
    run.Click("CenterBuildBtn");
    run.Click("SlotBtn1");
    managers.DeploySoldierTower(SoldierType::Gunner1);
    // Closing the menu lets time run again; under it the 40 frames below would bring no fixed
    // step.
    run.Click("CenterBuildBtn");
    ASSERT_EQ(tower.actorTowerSoldier.at(1), &posted);
    // Hired after the posting, so that the first gunner was the only one that could be sent to the
    // slot.
    GameObject& squad = Hire(SoldierType::Gunner1);

    const Vector3 post = posted.transform.position();
    GameObject& target = Standing(post + Vector3{-2.0f, -1.0f, 0.0f});
    GameObject& onPost = Standing(post);
    GameObject& onSquad = Standing(squad.transform.position());
    const float postedHp = posted.GetComponent<SoldierStatus>()->hp;
    const float squadHp = squad.GetComponent<SoldierStatus>()->hp;
    for (int i = 0; i < 40; ++i)
        Frame();

    // The two hit points are added up because the shots may fall on either monster: 2 * 100000
    // untouched, less after any hit.
    EXPECT_LT(target.GetComponent<EnemyStatus>()->hp + onPost.GetComponent<EnemyStatus>()->hp, 200000)
        << "the posted gunner shoots from its tower";
    EXPECT_EQ(posted.transform.position(), post) << "and never moves";
    EXPECT_EQ(posted.GetComponent<SoldierStatus>()->hp, postedHp)
        << "a monster standing on it cannot bite it";
    // The counterpart to the check above: it proves that a monster at this distance does bite
    // within the 40 frames.
    EXPECT_LT(squad.GetComponent<SoldierStatus>()->hp, squadHp) << "while one on a squad soldier does";
    (void)onSquad;
}

TEST_F(DefenceTowers, TheRunsEndFreesThePostedSoldierAndTheNextRunStartsUnbuilt) {
    StartRunWithItemLevel(1);
    FinishSlot(1);
    GameObject& posted = Hire(SoldierType::Gunner1);
    run.Click("CenterBuildBtn");
    run.Click("SlotBtn1");
    managers.DeploySoldierTower(SoldierType::Gunner1);
    run.Click("CenterBuildBtn");
    // Makes sure that there is a posted soldier for the run's end to free.
    ASSERT_EQ(tower.actorTowerSoldier.size(), 1u);

    managers.StageForceEnd();
    run.Click("GetRewardBtn");
    EXPECT_TRUE(tower.actorTowerSoldier.empty());
    EXPECT_FALSE(posted.activeSelf()) << "back in the pool";
    EXPECT_EQ(posted.GetComponent<SoldierStatus>()->soldierType, SoldierType::none);

    // The same scene goes on into a second run, so anything left over from the first would show
    // here.
    run.Click("StageStartBtn");
    Frame();
    EXPECT_EQ(TowerPicture(1), "") << "every run starts with empty foundations";
    EXPECT_EQ(static_cast<int>(Slot(1).rate), 0);
    EXPECT_FALSE(Slot(1).building);
    // Whether this is the object that was posted before is not checked; its collider must be on
    // either way.
    GameObject& again = Hire(SoldierType::Gunner1);
    EXPECT_TRUE(again.transform.Find("Body")->gameObject().GetComponent<BoxCollider2D>()->enabled())
        << "a pool soldier that was posted comes back within the monsters' reach";
}

} // namespace
} // namespace fm::test
