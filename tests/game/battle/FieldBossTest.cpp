/*
 * Checks the five field bosses and the treasure chest in a scene built with the real content, from
 * the start of a run to a kill and the next run. BossField puts a RecordingEvents on "Managers",
 * so what a boss or the chest reports on its death ends up in lists the tests can read. Tests
 * begin with StartRun, bring a soldier near a boss to make it attack, and move time on with Step
 * or Run in fixed steps of 0.02 s. UntilVolley finds the frame of a launch, from which the tests
 * measure ring size, angles and intervals.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "engine/scene/Animator.h"
#include "engine/scene/RenderComponents.h"

#include "game/battle/BattleEvents.h"
#include "game/battle/BossMineScript.h"
#include "game/battle/BossScript.h"
#include "game/battle/BossShootScript.h"
#include "game/battle/ChestScript.h"
#include "game/battle/MissileScript.h"

#include "content/FieldBossBuilder.h"

#include "MonsterField.h"

namespace fm::test {
namespace {

// The controller's side as the field sees it: records what the bosses and the chest report.
class RecordingEvents final : public Component, public BattleEvents {
public:
    // The boss is kept as a pointer, so a test can tell by its address which one was reported.
    struct Kill {
        SoldierType sT;
        GameObject* boss;
    };
    // Apart from the two deaths that are recorded, the events do nothing, and those with a result
    // return false or 0. A test therefore sees only what the bosses and the chest do by
    // themselves.
    void AttackMonster(GameObject&, Vector3, bool) override {}
    void AttackMonster(GameObject&, Vector3, const std::map<int, GameObject*>&) override {}
    void SummonExplosion(Vector3, int) override {}
    void DieMonster(SoldierType, GameObject&) override {}
    // One entry per call and nothing filtered, so a death reported twice shows as two kills. The
    // position is dropped.
    void DieFieldBoss(SoldierType sT, GameObject& boss, Vector3) override { kills.push_back({sT, &boss}); }
    void DieTreasureChest(ChestType cT, Vector3) override { chests.push_back(cT); }
    void ApplyTowerDamage(int, GameObject&) override {}
    void TowerRepairSec() override {}
    bool CheckRepairTower() override { return false; }
    void DieSoldier(SoldierType, int, int) override {}
    int StageNext() override { return 0; }
    void StageReward() override {}
    void StartBuild(GameObject&, int) override {}
    void AddBuildRate(int) override {}
    void InCenterFlag() override {}
    void DeactiveBuildFlag(bool) override {}

    std::vector<Kill> kills;
    std::vector<ChestType> chests;
};

// The monster side with the real field bosses, chest and obstacles, and a recorder on "Managers".
class BossField : public MonsterField {
protected:
    BossField() {
        scene.Build([&] {
            events = &scene.CreateObject("Managers").AddComponent<RecordingEvents>();
            BuildFieldBosses(scene, *enemies);
        });
        // A frame of zero seconds: the scene is run once with the new objects in it, and no game
        // time has passed when the test begins.
        scene.Tick(0.0f);
    }

    GameObject& Boss(int number) {
        // number runs from 1 to 5 and is not checked. The tests use 1 as the rabbit, 2 as the
        // golem, 3 as the skeleton and 5 as the poison boss.
        GameObject* bosses[] = {enemies->FieldBoss1, enemies->FieldBoss2, enemies->FieldBoss3,
                                enemies->FieldBoss4, enemies->FieldBoss5};
        return *bosses[number - 1];
    }
    static BossScript& script(GameObject& boss) { return *boss.GetComponent<BossScript>(); }
    ChestScript& chest() { return *enemies->Chest->GetComponent<ChestScript>(); }

    // The run's start for the bosses and the chest, as the monster waves do it.
    void StartRun() {
        enemies->Chest->GetComponent<ChestScript>()->FirstData();
        enemies->FieldBossInit();
    }

    // Frames of one fixed step each until the seconds have passed.
    void Run(float seconds) { Step(static_cast<int>(std::lround(seconds / 0.02f))); }

    static int Active(const std::vector<GameObject*>& pool) {
        int n = 0;
        for (const GameObject* o : pool)
            n += o->activeSelf();
        return n;
    }

    // Runs frame by frame until the boss's first missile is launched afresh; the seconds that took, or a
    // negative number if none came within the limit.
    float UntilVolley(BossScript& boss, float limit) {
        for (float t = 0.0f; t < limit; t += 0.02f) {
            Step();
            // A volley takes its missiles from the front of the pool, so the first one is part of
            // each. Its life time is exactly 0 only in the frame of its launch; a missile still
            // flying from the volley before has a higher one and is passed over. An empty list
            // means that the boss has not met a soldier yet.
            if (!boss.WeaponList.empty() && boss.WeaponList[0]->activeSelf() &&
                boss.WeaponList[0]->GetComponent<BossShootScript>()->_lifeTime == 0.0f)
                return t + 0.02f;
        }
        return -1.0f;
    }

    // Set in the constructor and borrowed from the "Managers" object, so it is good for as long as
    // the scene is.
    RecordingEvents* events = nullptr;
};

TEST_F(BossField, ARunWakesTheFiveBossesAtTheirHomePointsWithTheTablesHitPoints) {
    for (int n = 1; n <= 5; ++n)
        EXPECT_FALSE(Boss(n).activeSelf()) << "dormant before the first run: FieldBoss" << n;
    StartRun();
    for (int n = 1; n <= 5; ++n) {
        BossScript& boss = script(Boss(n));
        // The boss's type is also its key in the table, and the expected home point and hit points
        // come from that row.
        const auto& row = TableData::fieldBoss.at(static_cast<int>(boss.fieldBossType));
        EXPECT_TRUE(Boss(n).activeSelf()) << n;
        EXPECT_EQ(Boss(n).transform.position(),
                  Vector3(static_cast<float>(row.originX), static_cast<float>(row.originY), 0.0f))
            << n;
        EXPECT_EQ(boss.hp, row.hp) << n;
        EXPECT_EQ(boss.maxHp, row.hp) << n;
        EXPECT_EQ(boss.FieldBossNo, static_cast<int>(boss.fieldBossType)) << n;
        EXPECT_EQ(boss.attackCount, 4) << n;
        EXPECT_TRUE(boss.corStartSw) << n;
    }
    EXPECT_EQ(chest().ChestType, ChestType::NormalChest);
    EXPECT_EQ(chest().hp, 500);
}

TEST_F(BossField, ABossWithNoSoldierNearNeverFiresAndMakesNoMissiles) {
    StartRun();
    BossScript& rabbit = script(Boss(1));
    // Twenty seconds reach past the fifteen a boss stands idle, so the start of its wandering is
    // covered as well and must not set off an attack.
    Run(20.0f);
    EXPECT_TRUE(rabbit.WeaponList.empty());
    EXPECT_FALSE(rabbit.attackSw);
}

TEST_F(BossField, ASoldierNearDrawsARingOfFourEveryTwoSeconds) {
    StartRun();
    GameObject& rabbitObject = Boss(1);
    BossScript& rabbit = script(rabbitObject);
    // The huge hit points keep the soldier alive through all the volleys. The test is over in
    // about eight seconds, while the boss still stands idle, so the distance of three units stays
    // as it is.
    AddSoldier(rabbitObject.transform.position() + Vector3{3.0f, 0.0f, 0.0f}, SoldierType::Gunner1, 1e9f);
    Step();
    ASSERT_TRUE(rabbit.attackSw);
    // Sixteen is the largest ring a boss fires, so one pool serves every ring size.
    ASSERT_EQ(rabbit.WeaponList.size(), 16u) << "the pool is made at the first contact";
    EXPECT_TRUE(rabbit.MineList.empty()) << "the rabbit lays no mines";

    // The count starts at the first tick after contact and fires on the fourth: 1.5 .. 2 s after contact.
    const float first = UntilVolley(rabbit, 3.0f);
    EXPECT_GT(first, 1.4f);
    EXPECT_LT(first, 2.1f);
    EXPECT_EQ(Active(rabbit.WeaponList), 4);
    // Ring angles start one spacing in and are not wrapped: 90, 180, 270 and then 360, not 0.
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(rabbit.WeaponList[i]->transform.localRotation, 90.0f * (i + 1)) << i;
    // UntilVolley starts counting at the launch before, so each result is one full interval. It
    // can only be a whole number of steps, summed in floats, hence the tolerance.
    for (int volley = 0; volley < 3; ++volley)
        EXPECT_NEAR(UntilVolley(rabbit, 3.0f), 2.0f, 0.05f) << "volley " << volley + 2;
}

TEST_F(BossField, TheRingGrowsAsTheBossLosesHitPoints) {
    StartRun();
    GameObject& rabbitObject = Boss(1);
    BossScript& rabbit = script(rabbitObject);
    AddSoldier(rabbitObject.transform.position() + Vector3{3.0f, 0.0f, 0.0f}, SoldierType::Gunner1, 1e9f);
    struct Case {
        int damage; // on top of the cases before
        int hpLeft;
        int ring;
    };
    // The damage adds up on one boss with 5000 hit points. The pairs stop one point before a
    // change and then on it: 4001 still gives 4 and 4000 gives 8, 3001 still gives 8 and 3000
    // gives 12. So the larger ring belongs to the limit itself.
    const Case cases[] = {{999, 4001, 4}, {1, 4000, 8}, {999, 3001, 8}, {1, 3000, 12}, {1750, 1250, 16}};
    for (const Case& c : cases) {
        rabbit.ApplyDam(SoldierType::Gunner1, c.damage, false);
        ASSERT_EQ(rabbit.hp, c.hpLeft);
        EXPECT_EQ(rabbit.attackCount, c.ring) << c.hpLeft;
        // Missiles fly for about as long as the boss waits between volleys. Those of the case
        // before are put away, so that only the new ring is counted.
        for (GameObject* missile : rabbit.WeaponList)
            missile->SetActive(false);
        ASSERT_GT(UntilVolley(rabbit, 2.5f), 0.0f) << c.hpLeft;
        EXPECT_EQ(Active(rabbit.WeaponList), c.ring) << c.hpLeft;
        // A ring always fills the full circle: 4 missiles stand 90 degrees apart, 16 stand 22.5
        // degrees apart.
        const float spacing = 360.0f / static_cast<float>(c.ring);
        for (int i = 0; i < c.ring; ++i)
            EXPECT_NEAR(rabbit.WeaponList[i]->transform.localRotation, spacing * (i + 1), 1e-3f) << c.hpLeft;
    }
}

TEST_F(BossField, MissilesHurtEverySoldierOnTheirWayAndExpireAfterTwoSeconds) {
    StartRun();
    GameObject& rabbitObject = Boss(1);
    BossScript& rabbit = script(rabbitObject);
    // Two soldiers in a line to the right of the boss: the ring's missile at 270° flies right.
    const Vector3 at = rabbitObject.transform.position();
    GameObject& nearer = AddSoldier(at + Vector3{2.0f, 0.0f, 0.0f}, SoldierType::Gunner1, 1000.0f);
    GameObject& further = AddSoldier(at + Vector3{3.5f, 0.0f, 0.0f}, SoldierType::Gunner1, 1000.0f);
    ASSERT_GT(UntilVolley(rabbit, 3.0f), 0.0f);
    // Index 2 has the angle 90 × (2 + 1) = 270.
    GameObject& missile = *rabbit.WeaponList[2];
    Step(30);
    // Exactly one hit each, although the missile overlaps a soldier for several steps; after 0.6 s
    // it has passed both.
    EXPECT_EQ(soldier(nearer).hp, 1000.0f - rabbit.dam);
    EXPECT_EQ(soldier(further).hp, 1000.0f - rabbit.dam);
    EXPECT_TRUE(missile.activeSelf()) << "it flies on through";
    // The soldiers walk off, so no new volley takes the missile again.
    nearer.transform.SetPosition({50.0f, 50.0f, 0.0f});
    further.transform.SetPosition({50.0f, 50.0f, 0.0f});
    // Together with the 30 steps above this makes 105 steps, or 2.1 s since the launch.
    Step(75);
    EXPECT_FALSE(missile.activeSelf()) << "gone after its two seconds";
}

TEST_F(BossField, ScatteredMissilesTurnUpTo44DegreesOffTheirRing) {
    StartRun();
    GameObject& skeletonObject = Boss(3);
    BossScript& skeleton = script(skeletonObject);
    AddSoldier(skeletonObject.transform.position() + Vector3{3.0f, 0.0f, 0.0f}, SoldierType::Gunner1, 1e9f);
    bool turned = false;
    for (int volley = 0; volley < 5; ++volley) {
        ASSERT_GT(UntilVolley(skeleton, 3.0f), 0.0f);
        for (int i = 0; i < 4; ++i) {
            // What is left after taking off the ring's own angle is the scatter. The angle is not
            // wrapped, so the fourth missile may stand anywhere from 360 to 404.
            const float off = skeleton.WeaponList[i]->transform.localRotation - 90.0f * (i + 1);
            EXPECT_GE(off, 0.0f);
            EXPECT_LE(off, 44.0f);
            EXPECT_EQ(off, std::floor(off)) << "whole degrees";
            // A missile may well get 0 degrees, so the test asks for just one turned missile among
            // the twenty.
            turned |= off > 0.0f;
        }
    }
    EXPECT_TRUE(turned);
}

TEST_F(BossField, MinesLandAroundTheHomePointArmedAndHurtOncePerArming) {
    StartRun();
    GameObject& golemObject = Boss(2);
    BossScript& golem = script(golemObject);
    const auto& row = TableData::fieldBoss.at(static_cast<int>(FieldBossType::Golem));
    AddSoldier(golemObject.transform.position() + Vector3{3.0f, 0.0f, 0.0f}, SoldierType::Gunner1, 1e9f);
    Step();
    ASSERT_EQ(golem.MineList.size(), 16u);
    EXPECT_TRUE(golem.WeaponList.empty()) << "the golem fires no missiles";
    // Just over the two seconds within which the first volley comes, and too short for a second
    // one.
    Run(2.1f);
    ASSERT_EQ(Active(golem.MineList), 4);
    for (int i = 0; i < 4; ++i) {
        GameObject& mine = *golem.MineList[i];
        const Vector3 p = mine.transform.position();
        EXPECT_TRUE(mine.GetComponent<BossMineScript>()->_attackSw) << i;
        EXPECT_TRUE(mine.transform.Find("Armed")->gameObject().activeSelf()) << "the armed cue shows";
        EXPECT_GE(p.x, row.originX - 5);
        // The upper end is left out: with whole coordinates a mine lands at one of ten values,
        // from -5 to +4 around the home point.
        EXPECT_LT(p.x, row.originX + 5);
        EXPECT_GE(p.y, row.originY - 5);
        EXPECT_LT(p.y, row.originY + 5);
        EXPECT_EQ(p.x, std::floor(p.x));
        EXPECT_EQ(p.z, -3.0f);
        EXPECT_EQ(mine.GetComponent<Animator>()->state(), "Mine");
    }

    // A soldier on the first mine: one blow, then the mine lies spent however often it is stepped on.
    GameObject& mine = *golem.MineList[0];
    // Waits far from the field, so that nothing touches it before its first visit.
    GameObject& walker = AddSoldier({50.0f, 50.0f, 0.0f}, SoldierType::Gunner1, 1000.0f);
    // The walker leaves after each visit, so every return is a new contact and not the old one
    // going on. The three rounds take 0.24 s together.
    for (int i = 0; i < 3; ++i) {
        walker.transform.SetPosition(mine.transform.position());
        Step(2);
        walker.transform.SetPosition({50.0f, 50.0f, 0.0f});
        Step(2);
    }
    // Three contacts but one blow: the first spends the mine, and the switch and the cue checked
    // below both go off with it.
    EXPECT_EQ(soldier(walker).hp, 1000.0f - golem.dam);
    EXPECT_FALSE(mine.GetComponent<BossMineScript>()->_attackSw);
    EXPECT_FALSE(mine.transform.Find("Armed")->gameObject().activeSelf());
}

TEST_F(BossField, AKilledBossPaysOnceLeavesTheFieldAndTheNextRunRestoresIt) {
    StartRun();
    GameObject& rabbitObject = Boss(1);
    BossScript& rabbit = script(rabbitObject);
    // Two killing shots in one step.
    rabbit.ApplyDam(SoldierType::Sniper1, 4000, false);
    // The first shot left 1000 of the 5000 hit points, so this one kills exactly and earns the
    // credit. The Gunner's shot after it meets a boss that is already dead and must not report
    // another kill.
    rabbit.ApplyDam(SoldierType::Sniper1, 1000, true);
    rabbit.ApplyDam(SoldierType::Gunner1, 1000, false);
    ASSERT_EQ(events->kills.size(), 1u);
    EXPECT_EQ(events->kills[0].sT, SoldierType::Sniper1);
    EXPECT_EQ(events->kills[0].boss, &rabbitObject);
    EXPECT_EQ(rabbit.hp, 0);
    // Leaving the field takes a moment, so the boss is looked for only after a second.
    Run(1.0f);
    EXPECT_EQ(rabbitObject.transform.position(), BossScript::kOutOfSight);
    Run(60.0f);
    EXPECT_EQ(rabbitObject.transform.position(), BossScript::kOutOfSight) << "away for the rest of the run";

    // The end of the run comes first, then a new start, in the order the game's runs follow each
    // other. The boss killed above has to come back with full hit points.
    enemies->FieldBossFree();
    Run(1.0f);
    StartRun();
    EXPECT_EQ(rabbit.hp, 5000);
    EXPECT_EQ(rabbitObject.transform.position(), Vector3(-9.0f, 11.0f, 0.0f));
    // Still the one from before: neither clearing the field nor waking the boss again counts as a
    // kill.
    EXPECT_EQ(events->kills.size(), 1u);
}

TEST_F(BossField, BossesIdleFifteenSecondsThenWanderInsideTheirRectangles) {
    StartRun();
    const Vector3 home = Boss(5).transform.position();
    // One second short of the idle time, so the boss has not moved at all.
    Run(14.0f);
    EXPECT_EQ(Boss(5).transform.position(), home);
    float lowestY = home.y, highestY = home.y;
    // 6000 steps are 120 s, long enough for many walks, and the targets are checked on each step.
    for (int i = 0; i < 120 * 50; ++i) {
        Step();
        for (int n = 1; n <= 5; ++n) {
            const BossScript& boss = script(Boss(n));
            const auto& row = TableData::fieldBoss.at(static_cast<int>(boss.fieldBossType));
            const Vector3 target = boss._moveTarget;
            // The bounds hold from the first step on, which is before the first walk begins, so a
            // boss must have a target inside its rectangle even while idle.
            ASSERT_GE(target.x, row.randX1) << n;
            ASSERT_LT(target.x, row.randX2) << n;
            // A row may list its two y bounds in either order, so they are sorted first. Both ends
            // are allowed here, while the upper x is left out.
            ASSERT_GE(target.y, std::min(row.randY1, row.randY2)) << n;
            ASSERT_LE(target.y, std::max(row.randY1, row.randY2)) << n;
            ASSERT_EQ(target.z, BossScript::kTargetDepth);
        }
        // The target alone does not show that the boss gets there, so the heights it really
        // reaches are kept as well.
        lowestY = std::min(lowestY, Boss(5).transform.position().y);
        highestY = std::max(highestY, Boss(5).transform.position().y);
    }
    // The poison boss's rectangle lists its upper bound first; it still walks between -23 and -17.
    EXPECT_LT(lowestY, home.y - 0.5f);
    // The boss itself may be up to 0.6 beyond the rectangle, a little more than its targets are
    // allowed.
    EXPECT_GT(lowestY, -23.6f);
    EXPECT_LT(highestY, -16.4f);
}

TEST_F(BossField, ShotsAndExplosionsHitTheBossThroughItsBody) {
    StartRun();
    GameObject& golemObject = Boss(2);
    BossScript& golem = script(golemObject);
    const Vector3 at = golemObject.transform.position();
    // The explosion is set at the boss's own position and given two steps to reach it through the
    // physics contact, not by a direct call.
    enemies->SummonExplosion(at, 300);
    Step(2);
    EXPECT_EQ(golem.hp, 10000 - 300);
    GameObject& shot = enemies->AllocBullet(*enemies->SniperBulletOrigin);
    shot.SetActive(true);
    // The soldier type handed over here travels with the shot and comes back in the kill report.
    // The damage is exactly what the explosion left, 10000 - 300 = 9700.
    shot.GetComponent<MissileScript>()->InitBullet(SoldierType::Sniper1, 9700, false);
    // A little above the centre but still inside the body, so the shot touches the boss from its
    // first step.
    shot.transform.SetPosition(at + Vector3{0.0f, 0.3f, 0.0f});
    Step(2);
    ASSERT_EQ(events->kills.size(), 1u);
    EXPECT_EQ(events->kills[0].sT, SoldierType::Sniper1);
}

// --- the chest ---------------------------------------------------------------------------------------------

TEST_F(BossField, AChestShotToNothingPaysByItsKindAndBecomesTheNextWithoutCarryingDamage) {
    // The 600 points are 100 more than the first chest has. The surplus is lost: the next chest
    // starts with all its 2000 and a full bar.
    StartRun();
    chest().ApplyDamage(600);
    ASSERT_EQ(events->chests, std::vector<ChestType>{ChestType::NormalChest});
    EXPECT_EQ(chest().ChestType, ChestType::MagicChest);
    EXPECT_EQ(chest().hp, 2000);
    EXPECT_EQ(chest().maxHp, 2000);
    EXPECT_EQ(enemies->Chest->GetComponent<SpriteRenderer>()->sprite, "MagicChest");
    EXPECT_EQ(chest().Hpbar->fillAmount, 1.0f);
    // Only the kind has changed; the chest stays where it was until the fourth kind is emptied.
    EXPECT_EQ(enemies->Chest->transform.position(), ChestScript::kStartPosition);
    EXPECT_EQ(enemies->Chest->GetComponent<Animator>()->state(), "Open");
}

TEST_F(BossField, AfterTheFourthKindTheChestIsTheFirstAgainSomewhereElseAndARunResetsIt) {
    StartRun();
    struct Case {
        int hp;
        ChestType next;
        const char* picture;
    };
    const Case cases[] = {{500, ChestType::MagicChest, "MagicChest"},
                          {2000, ChestType::LegendChest, "LegendChest"},
                          {10000, ChestType::DarkChest, "DarkChest"},
                          {30000, ChestType::NormalChest, "NormalChest"}};
    for (const Case& c : cases) {
        // Leaves a single hit point, and the chest keeps its kind. The one point after it empties
        // the chest and moves it on.
        chest().ApplyDamage(c.hp - 1);
        EXPECT_TRUE(events->chests.empty() || events->chests.back() != ChestType::None);
        chest().ApplyDamage(1);
        EXPECT_EQ(chest().ChestType, c.next);
        EXPECT_EQ(enemies->Chest->GetComponent<SpriteRenderer>()->sprite, c.picture);
    }
    EXPECT_EQ(events->chests, (std::vector<ChestType>{ChestType::NormalChest, ChestType::MagicChest,
                                                      ChestType::LegendChest, ChestType::DarkChest}));
    // After the dark chest the place is drawn anew, in whole units within fixed bounds and at a
    // depth of -5.
    const Vector3 p = enemies->Chest->transform.position();
    EXPECT_GE(p.x, -13.0f);
    EXPECT_LE(p.x, 10.0f);
    EXPECT_GE(p.y, -18.0f);
    EXPECT_LE(p.y, 20.0f);
    EXPECT_EQ(p.x, std::floor(p.x));
    EXPECT_EQ(p.y, std::floor(p.y));
    EXPECT_EQ(p.z, -5.0f);

    // Two hits empty the first two kinds, 600 against 500 and 2500 against 2000. The new run then
    // finds a chest that is neither of the first kind nor at its start position, and has to put
    // both right.
    chest().ApplyDamage(600);
    chest().ApplyDamage(2500);
    ASSERT_EQ(chest().ChestType, ChestType::LegendChest);
    StartRun();
    EXPECT_EQ(chest().ChestType, ChestType::NormalChest);
    EXPECT_EQ(chest().hp, 500);
    EXPECT_EQ(enemies->Chest->transform.position(), ChestScript::kStartPosition);
    EXPECT_EQ(enemies->Chest->GetComponent<SpriteRenderer>()->sprite, "NormalChest");
}

TEST_F(BossField, AnExplosionOverTheChestDamagesItOncePerEntry) {
    StartRun();
    enemies->SummonExplosion(ChestScript::kStartPosition, 100);
    // The explosion lies over the chest for much of these 0.6 s, yet it takes its 100 points once:
    // 400 of 500 are left, and the bar stands at 0.8.
    Step(30);
    EXPECT_EQ(chest().hp, 400);
    EXPECT_EQ(chest().Hpbar->fillAmount, 0.8f);
}

} // namespace
} // namespace fm::test
