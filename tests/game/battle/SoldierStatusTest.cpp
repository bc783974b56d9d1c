#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Animator.h"

#include "game/data/EnumNames.h"

#include "TowerField.h"

namespace fm::test {
namespace {

// A squad on the rally point at the field centre, standing still unless a test steers it, with monsters
// placed where a test wants them. The gunner's attack radius is 3.2 units.
class Soldiers : public TowerField {
protected:
    GameObject& StandingGunner(int atkSpd = 10) {
        OwnOnly({{SoldierType::Gunner1, 5, 100, atkSpd}});
        StartRun();
        return Hire(SoldierType::Gunner1);
    }
    Vector3 At(float dx, float dy) const { return center() + Vector3{dx, dy, 0.0f}; }
    // Steps until the soldier has fired once more, at most the given time; false when it did not.
    bool StepUntilShot(float seconds) {
        int before = shotsFired();
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            Step();
            if (shotsFired() > before) return true;
        }
        return false;
    }
};

// --- targets -----------------------------------------------------------------------------------------------

TEST_F(Soldiers, AimsAtTheEarliestSpawnedMonsterInsideItsArea) {
    GameObject& gunner = StandingGunner();
    Spawn(At(-9.0f, 0.0f));                      // the earliest, but far outside the area
    GameObject& second = Spawn(At(-2.8f, 0.5f)); // spawned before the closer one
    Spawn(At(-1.5f, 0.0f));

    ASSERT_TRUE(StepUntilShot(1.5f));
    EXPECT_EQ(soldier(gunner).target(), &second);
    EXPECT_EQ(soldier(gunner).inTriggerList.size(), 2u);
}

TEST_F(Soldiers, AMonsterLeavingTheAreaIsHeldWithinKeepRangeButShotOnlyWhileSomethingIsInside) {
    GameObject& gunner = StandingGunner();
    GameObject& monster = Spawn(At(-2.5f, 0.0f));
    ASSERT_TRUE(StepUntilShot(1.5f));
    ASSERT_EQ(soldier(gunner).target(), &monster);

    // Out of the area (radius 3.2) but within radius + 1: still the target, yet an empty area fires nothing.
    monster.transform.SetPosition(At(-3.9f, 0.0f));
    EXPECT_FALSE(StepUntilShot(2.0f));
    EXPECT_TRUE(soldier(gunner).inTriggerList.empty());
    EXPECT_EQ(soldier(gunner).target(), &monster);

    // A monster inside the area replaces the one that left it.
    GameObject& inside = Spawn(At(1.0f, 1.0f));
    ASSERT_TRUE(StepUntilShot(0.1f));
    EXPECT_EQ(soldier(gunner).target(), &inside);
    EXPECT_LT(gunner.transform.localScale.x, 0.0f); // turned to the right to shoot it
}

TEST_F(Soldiers, AListedMonsterBeyondKeepRangeIsDroppedAndNotShot) {
    GameObject& gunner = StandingGunner();
    // A body so large that its centre lies beyond radius + 1 while it still overlaps the area.
    GameObject& giant = Spawn(At(-4.5f, 0.0f));
    soldier(gunner).AddTriggerMonster(giant);
    StepSeconds(1.1f);
    EXPECT_EQ(shotsFired(), 0);
    EXPECT_TRUE(soldier(gunner).inTriggerList.empty());
    EXPECT_EQ(soldier(gunner).target(), nullptr);
    EXPECT_GT(soldier(gunner).atkCool, 1.0f); // the soldier tries again at the next step
}

TEST_F(Soldiers, ADeadTargetIsReplacedByTheNextMonsterInside) {
    GameObject& gunner = StandingGunner();
    GameObject& first = Spawn(At(-2.0f, 0.0f));
    GameObject& second = Spawn(At(2.0f, 0.0f));
    ASSERT_TRUE(StepUntilShot(1.5f));
    ASSERT_EQ(soldier(gunner).target(), &first);

    enemies->Free(first, false);
    ASSERT_TRUE(StepUntilShot(1.5f));
    EXPECT_EQ(soldier(gunner).target(), &second);
}

// A leaving monster is found however it is numbered by then: as listed, back in the pool (no number), or
// out again under a new one; the monster listed beside it stays.
TEST_F(Soldiers, ALeavingMonsterTakesOnlyItsOwnEntryWhateverItsNumberNow) {
    struct Case {
        const char* name;
        bool freed;  // back in the pool since it was listed
        bool reborn; // and out again under a new number
    };
    const Case cases[] = {{"as listed", false, false}, {"in the pool", true, false}, {"reborn", true, true}};
    GameObject& gunner = StandingGunner();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& leaving = Spawn(At(-1.0f, 0.0f));
        GameObject& staying = Spawn(At(1.0f, 0.0f));
        SoldierStatus& s = soldier(gunner);
        s.FreeData();
        s.AddTriggerMonster(leaving);
        s.AddTriggerMonster(staying);
        ASSERT_EQ(s.inTriggerList.size(), 2u);
        if (c.freed) enemies->Free(leaving, false);
        if (c.reborn) status(leaving).MonsterNo = status(staying).MonsterNo + 1;
        s.RemoveTriggerMonster(leaving);
        ASSERT_EQ(s.inTriggerList.size(), 1u);
        const MonstersInRange::Entry* left = s.inTriggerList.At(status(staying).poolSlot);
        ASSERT_NE(left, nullptr);
        EXPECT_EQ(left->monster, &staying);
        if (c.reborn) status(leaving).MonsterNo = 0; // back as the pool keeps it
        if (!c.freed) enemies->Free(leaving, false);
        enemies->Free(staying, false);
    }
}

TEST_F(Soldiers, FieldBossesAreShotBeforeAnyMonster) {
    GameObject& gunner = StandingGunner();
    Spawn(At(-1.5f, 0.0f));
    GameObject& boss = scene.CreateObject("FieldBoss");
    boss.transform.SetPosition(At(2.5f, 0.0f));
    soldier(gunner).AddTriggerFieldBoss(boss, 10001);
    soldier(gunner).AddTriggerFieldBoss(boss, 10001); // once only
    EXPECT_EQ(soldier(gunner).inTriggerBoss.size(), 1u);

    ASSERT_TRUE(StepUntilShot(1.5f));
    EXPECT_LT(gunner.transform.localScale.x, 0.0f); // faced the boss on its right
    EXPECT_EQ(soldier(gunner).target(), nullptr);   // the monster was never needed

    boss.SetActive(false); // a dead boss leaves the list at the next attack
    ASSERT_TRUE(StepUntilShot(1.5f));
    EXPECT_TRUE(soldier(gunner).inTriggerBoss.empty());
    EXPECT_GT(gunner.transform.localScale.x, 0.0f); // back to the monster on the left
}

TEST_F(Soldiers, TheChestIsShotWhenNoMonsterIsInside) {
    GameObject& gunner = StandingGunner();
    GameObject* chest = nullptr;
    scene.Build([&] {
        chest = &scene.CreateObject("Chest");
        chest->layer = scene.layers().NameToLayer("Chest");
        chest->transform.SetPosition(At(1.5f, 1.0f));
        chest->AddComponent<BoxCollider2D>().SetSize({0.8f, 0.6f});
    });
    ASSERT_TRUE(StepUntilShot(1.5f));
    EXPECT_EQ(soldier(gunner).chest(), chest);

    chest->transform.SetPosition(At(20.0f, 0.0f));
    Step();
    EXPECT_EQ(soldier(gunner).chest(), nullptr);
}

// --- shooting
// ------------------------------------------------------------------------------------------------

TEST_F(Soldiers, AGunnerStandingStillFiresAboutOncePerSecondAndNeverWhileRunning) {
    StandingGunner(10);
    Spawn(At(-2.0f, 0.0f));
    StepSeconds(5.0f);
    int standing = shotsFired();
    EXPECT_GE(standing, 4);
    EXPECT_LE(standing, 5);

    // Two seconds of running up and down within a unit of the spot: the monster stays inside the area.
    for (auto [axis, seconds] : {std::pair{1.0f, 0.5f}, std::pair{-1.0f, 1.0f}, std::pair{1.0f, 0.5f}}) {
        Steer({0.0f, axis});
        scene.Tick(0.0f);
        StepSeconds(seconds);
    }
    EXPECT_EQ(shotsFired(), standing);

    // Standing again, the first shot comes at once: more than the interval has passed since the last one.
    Steer({0.0f, 0.0f});
    scene.Tick(0.0f);
    Step(2);
    EXPECT_EQ(shotsFired(), standing + 1);
}

TEST_F(Soldiers, NoShotBeforeMoreThanTheIntervalHasPassed) {
    GameObject& gunner = StandingGunner(10);
    Spawn(At(-2.0f, 0.0f));
    Step(49);
    EXPECT_EQ(shotsFired(), 0);
    EXPECT_TRUE(StepUntilShot(0.1f));
    EXPECT_EQ(gunner.GetComponent<Animator>()->state(), "Attack");
}

TEST_F(Soldiers, PistolsAlternateTheirGunsStartingWithTheFirstAfterEachPlacement) {
    OwnOnly({{SoldierType::Pistol1, 4, 120, 7}});
    StartRun();
    GameObject& pistol = Hire(SoldierType::Pistol1);
    Spawn(At(-1.5f, 0.0f));
    std::vector<std::string> states;
    for (int shot = 0; shot < 3; ++shot) {
        ASSERT_TRUE(StepUntilShot(1.0f));
        states.push_back(pistol.GetComponent<Animator>()->state());
    }
    EXPECT_EQ(states, (std::vector<std::string>{"Attack1", "Attack2", "Attack1"}));
    EXPECT_FALSE(soldier(pistol).pistolWeapon1());

    tower->DieSoldier(SoldierType::Pistol1, soldier(pistol).soldierNo);
    Step(); // the freed object's overlaps end
    GameObject& again = Hire(SoldierType::Pistol1);
    ASSERT_TRUE(StepUntilShot(1.0f));
    EXPECT_EQ(again.GetComponent<Animator>()->state(), "Attack1");
}

struct StackClass {
    SoldierType type;
};

void PrintTo(const StackClass& c, std::ostream* out) {
    *out << ToString(c.type);
}

class StackFill : public Soldiers, public ::testing::WithParamInterface<StackClass> {};

TEST_P(StackFill, StackFillsOnePerIntervalUpToItsSizeAndFiresTogether) {
    SoldierType type = GetParam().type;
    OwnOnly({{type, 3, 100, 10, 3}});
    StartRun();
    GameObject& thrower = Hire(type);
    SoldierStatus& status = soldier(thrower);
    EXPECT_EQ(status.shownStackCount(), 0);

    StepSeconds(1.1f);
    EXPECT_EQ(status.shownStackCount(), 1);
    StepSeconds(1.1f);
    EXPECT_EQ(status.shownStackCount(), 2);
    StepSeconds(3.0f);
    EXPECT_EQ(status.shownStackCount(), 3); // the stack size, not the six places
    EXPECT_EQ(status.currentStack(), 4);

    Spawn(At(-2.0f, 0.0f));
    Step(2);
    EXPECT_EQ(status.shownStackCount(), 0);
    EXPECT_EQ(status.currentStack(), 1);
    int flying = 0;
    for (const auto& [k, bullet] : status.dicStack) {
        if (bullet->activeSelf() && bullet->transform.parent() != &status.WeaponStack->transform) ++flying;
    }
    EXPECT_EQ(flying, 3);
}

INSTANTIATE_TEST_SUITE_P(Classes, StackFill,
                         ::testing::Values(StackClass{SoldierType::Witch1}, StackClass{SoldierType::Stone1}),
                         [](const auto& info) { return ToString(info.param.type); });

// --- repairers
// -----------------------------------------------------------------------------------------------

TEST_F(Soldiers, RepairStrokesHealTheDamagedTowerOnlyWhileItIsDamaged) {
    OwnOnly({{SoldierType::Gunner1}, {SoldierType::Repair1, 4, 50, 5}}); // 4 per stroke, one per 0.5 s
    StartRun();
    GameObject& repairer = Hire(SoldierType::Repair1);
    int full = tower->maxHp;
    tower->hp = full - 20;

    StepSeconds(1.05f);
    EXPECT_EQ(tower->hp, full - 12);
    EXPECT_EQ(repairer.GetComponent<Animator>()->state(), "Attack");

    tower->hp = full;
    StepSeconds(2.0f);
    EXPECT_EQ(tower->hp, full);
    EXPECT_LT(soldier(repairer).atkCool, 0.55f); // restarts each time it passes the interval
}

TEST_F(Soldiers, AnIdleRepairerPlaysItsIdleAnimationOnward) {
    OwnOnly({{SoldierType::Gunner1}, {SoldierType::Repair1, 4, 50, 5}}); // one stroke per 0.5 s
    StartRun();
    GameObject& repairer = Hire(SoldierType::Repair1);
    const Animator& anim = *repairer.GetComponent<Animator>();
    StepSeconds(0.35f); // past the idle delay, before the first stroke is due
    ASSERT_EQ(anim.state(), "Idle");
    const float before = anim.stateTime();
    StepSeconds(0.1f);
    EXPECT_EQ(anim.state(), "Idle");
    EXPECT_GT(anim.stateTime(), before);

    // After the one stroke the damaged tower needs, the idle animation plays again and runs on.
    tower->hp = tower->maxHp - 4;
    StepSeconds(0.2f);
    ASSERT_EQ(anim.state(), "Attack");
    StepSeconds(0.25f);
    ASSERT_EQ(anim.state(), "Idle");
    const float again = anim.stateTime();
    StepSeconds(0.05f);
    EXPECT_GT(anim.stateTime(), again);
}

TEST_F(Soldiers, ARepairerWalksToItsSlotStopsOnlyThereAndHandsOverWhenItDies) {
    OwnOnly({{SoldierType::Gunner1}, {SoldierType::Repair1, 4, 50, 5}});
    SetItem(BuffType::DefenceTower, 2);
    StartRun();
    GameObject& slot = scene.CreateObject("TowerBase1");
    slot.transform.SetPosition(At(-4.0f, 0.0f));
    Protocol::DefenceTowerData& record = data->dicDefenceTower[1];
    record.index = 1;
    record.towerObj = &slot;

    GameObject& builder = Hire(SoldierType::Repair1);
    ASSERT_EQ(soldier(builder).RepairTarget, &slot);
    EXPECT_EQ(soldier(builder).repairTowerNum, 1);
    EXPECT_EQ(builder.layer, scene.layers().NameToLayer("RepairMove"));
    Vector3 start = builder.transform.position();
    StepSeconds(1.0f);
    EXPECT_NEAR(Vector3::Distance(builder.transform.position(), start), 2.0f, 0.05f);
    EXPECT_LT(builder.transform.position().x, start.x);

    soldier(builder).MoveStop(2); // another slot's area: it walks on
    EXPECT_TRUE(soldier(builder).repairMove());
    soldier(builder).MoveStop(1);
    EXPECT_FALSE(soldier(builder).repairMove());
    Vector3 arrived = builder.transform.position();
    Step(10);
    EXPECT_EQ(builder.transform.position(), arrived);

    // Every slot taken: the next repairer serves the central tower from the repair point.
    GameObject& spare = Hire(SoldierType::Repair1);
    EXPECT_EQ(soldier(spare).RepairTarget, nullptr);
    EXPECT_TRUE(soldier(spare).complete());
    EXPECT_EQ(spare.transform.position(), TowerManager::kRepairPosition);

    // The builder dies: its slot is free again and the spare takes it over.
    tower->DieSoldier(SoldierType::Repair1, soldier(builder).soldierNo);
    data->DieBuildingRepair(1);
    tower->DieRepairReCheck(1);
    EXPECT_EQ(soldier(spare).RepairTarget, &slot);
    EXPECT_FALSE(soldier(spare).complete());
    EXPECT_TRUE(soldier(spare).repairMove());
}

// --- hits
// ------------------------------------------------------------------------------------------------------

struct ReviveCase {
    int thomb;
    bool survives;
};

void PrintTo(const ReviveCase& c, std::ostream* out) {
    *out << "thomb " << c.thomb << (c.survives ? " survives" : " dies");
}

class Revive : public Soldiers, public ::testing::WithParamInterface<ReviveCase> {};

TEST_P(Revive, AFatalHitRevivesAtFullHealthByTheThombChance) {
    OwnOnly({{SoldierType::Gunner1}});
    record().buff.clear();
    if (GetParam().thomb) SetItem(BuffType::Thomb, GetParam().thomb);
    StartRun();
    for (int i = 0; i < 10; ++i) {
        GameObject& sd = Hire(SoldierType::Gunner1);
        int number = soldier(sd).soldierNo;
        soldier(sd).ApplyDamage(40);
        EXPECT_FLOAT_EQ(soldier(sd).hp, 60.0f);
        soldier(sd).ApplyDamage(1000);
        EXPECT_EQ(tower->actorSoldiers.contains(number), GetParam().survives);
        if (GetParam().survives) {
            EXPECT_FLOAT_EQ(soldier(sd).hp, soldier(sd).maxHp);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Thomb, Revive, ::testing::Values(ReviveCase{100, true}, ReviveCase{0, false}),
                         [](const auto& info) { return "Thomb" + std::to_string(info.param.thomb); });

TEST_F(Soldiers, PostingWidensTheKeepRangeAndLeavingItResetsIt) {
    GameObject& gunner = StandingGunner();
    soldier(gunner).SetBigDiatance(true);
    EXPECT_FLOAT_EQ(soldier(gunner).triggerDistance, 3.2f * SoldierStatus::kBigDistanceFactor);
    soldier(gunner).SetBigDiatance(false);
    EXPECT_FLOAT_EQ(soldier(gunner).triggerDistance, 1.0f);
}

} // namespace
} // namespace fm::test
