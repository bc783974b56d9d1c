/*
 * Checks what a single monster does from spawn to death: its stats for a type and stage, its walk
 * to the tower, its blows at soldiers and tower, and how it takes damage. Each test spawns through
 * the MonsterField fixture and advances in fixed steps of 0.02 s, so a time limit becomes a count
 * of steps. Contacts gather in triggerList, atkCool counts up to the time between blows, and atkSw
 * and towerSw tell whether the monster fights and whether it has reached the tower. The suite
 * names are aliases of one fixture.
 */
#include <gtest/gtest.h>

#include "engine/scene/Animator.h"
#include "engine/scene/RenderComponents.h"

#include "game/data/EnumNames.h"

#include "MonsterField.h"

namespace fm::test {
namespace {

using MonsterStats = MonsterField;

TEST_F(MonsterStats, FollowTheTableAndTheStage) {
    struct Case {
        MonsterType type;
        int stage;
        int hp;
        int dam;
        int atckSpd;
        int mvSpd;
    };
    const Case cases[] = {
        {MonsterType::BatOrange, 10, 9, 7, 20, 5},     // row 3/5/20/5
        {MonsterType::BatOrange, 0, 4, 6, 20, 5},      // stage 0: row.hp + 1
        {MonsterType::BatOrange, 1, 4, 6, 20, 5},      // stage 1: row.hp + 1
        {MonsterType::Viking3, 14, 18, 8, 10, 8},      // row 10/5/10/8: 10 + 8, 5 + 2 + 1
        {MonsterType::Anubis, 5, 50, 18, 10, 8},       // k 0: 20 + 10 × 3, 2 × 9
        {MonsterType::Zombie, 100, 10781, 299, 10, 8}, // k 11: 20 + 211 × 51, 13 × 23
    };
    for (const Case& c : cases) {
        GameObject& monster = Spawn(c.type, {0.0f, 10.0f, 0.0f}, c.stage);
        const EnemyStatus& s = status(monster);
        EXPECT_EQ(s.hp, c.hp) << ToString(c.type) << " stage " << c.stage;
        EXPECT_EQ(s.maxHp, c.hp);
        EXPECT_EQ(s.dam, c.dam) << ToString(c.type) << " stage " << c.stage;
        EXPECT_EQ(s.atckSpd, c.atckSpd);
        EXPECT_EQ(s.mvSpd, c.mvSpd);
        // atckSpd is in tenths of a second, so 20 means a blow every 2 s. The cooldown counts
        // upwards and starts at its full value, which makes the monster ready to strike at once.
        EXPECT_FLOAT_EQ(s.atkCool, c.atckSpd / 10.0f) << "the first blow may come at the first contact";
        // The next spawn may get the slot this monster leaves, so each case also shows that no
        // stats carry over from the type before.
        enemies->Free(monster, true);
    }
}

using MonsterWalk = MonsterField;

TEST_F(MonsterWalk, WalksStraightAtWhereTheTowerStoodFacingIt) {
    // mvSpd 5 walks one unit per second.
    GameObject& left = Spawn(MonsterType::BatOrange, {-2.5f, 3.5f, 0.0f});
    GameObject& right = Spawn(MonsterType::BatOrange, {6.5f, -6.5f, 0.0f});
    Vector3 leftStart = left.transform.position();
    // Aiming at the new place would turn the left monster almost straight right, with x near 1 in
    // place of the 0.6 expected below.
    tower->transform.localPosition = {3.0f, 3.0f, 0.0f}; // moving the tower later changes nothing
    Step(50);
    Vector3 walked = left.transform.position() - leftStart;
    EXPECT_NEAR(walked.magnitude(), 1.0f, 1e-3f);
    // From (-2.5, 3.5) to (0.5, -0.5) is (3, -4), of length 5, so one second at one unit per
    // second covers (0.6, -0.8).
    EXPECT_NEAR(walked.x, 0.6f, 1e-3f); // towards (0.5, -0.5): direction (0.6, -0.8)
    EXPECT_NEAR(walked.y, -0.8f, 1e-3f);
    // Pictures face left: the monster left of the tower faces right with a negative scale.
    EXPECT_EQ(left.transform.localScale.x, -1.0f);
    EXPECT_EQ(right.transform.localScale.x, 1.0f);
}

using MonsterBlows = MonsterField;

TEST_F(MonsterBlows, AFullCooldownAtFirstContactGivesTwoBlowsThenOnePerInterval) {
    GameObject& sd = AddSoldier({0.0f, 6.0f, 0.0f});
    // BatOrange at stage 1: dam 6, one blow per 2 s.
    GameObject& monster = Spawn(MonsterType::BatOrange, {0.0f, 6.0f, 0.0f});
    Step();
    EXPECT_FLOAT_EQ(soldier(sd).hp, 994.0f) << "the first blow comes with the contact";
    Step();
    EXPECT_FLOAT_EQ(soldier(sd).hp, 988.0f) << "the cooldown was left full: a second blow";
    // 98 steps after the second blow are 1.96 s, too early for the third. The three steps that
    // follow make it 2.02 s.
    Step(98);
    EXPECT_FLOAT_EQ(soldier(sd).hp, 988.0f);
    Step(3);
    EXPECT_FLOAT_EQ(soldier(sd).hp, 982.0f) << "then one blow per 2 s";
    EXPECT_TRUE(status(monster).atkSw);
    EXPECT_EQ(monster.transform.Find("Animation")->gameObject().GetComponent<Animator>()->state(), "Attack");
}

TEST_F(MonsterBlows, AttackingMonstersStandStill) {
    AddSoldier({0.0f, 6.0f, 0.0f});
    GameObject& monster = Spawn(MonsterType::BatOrange, {0.0f, 6.0f, 0.0f});
    Step();
    // Read after the first step, so that any movement before the contact took effect is left out.
    Vector3 at = monster.transform.position();
    // 1.2 s, in which a walking BatOrange would cover 1.2 units.
    Step(60);
    EXPECT_EQ(monster.transform.position(), at);
}

TEST_F(MonsterBlows, SoldiersComeFirstInOrderOfContactAndDeadContactsAreDropped) {
    GameObject& first = AddSoldier({0.0f, 6.0f, 0.0f});
    // Three units off, out of reach, so that the first soldier is sure to be the earlier contact.
    GameObject& second = AddSoldier({0.2f, 9.0f, 0.0f});
    GameObject& monster = Spawn(MonsterType::BatOrange, {0.1f, 6.0f, 0.0f});
    Step(2);
    second.transform.localPosition = {0.2f, 6.0f, 0.0f};
    Step();
    ASSERT_EQ(status(monster).triggerList.size(), 2u);
    // The first two steps brought two blows, down to 988. With the step above, 101 steps have
    // passed since, or 2.02 s, which is time for exactly one more.
    Step(100);
    EXPECT_FLOAT_EQ(soldier(first).hp, 982.0f) << "the first contact takes every blow";
    EXPECT_FLOAT_EQ(soldier(second).hp, 1000.0f);
    // The first soldier dies just as a blow falls due: its leave notification is still to come.
    first.SetActive(false);
    // Setting the cooldown to its full value makes a blow due on the very next step, without
    // waiting out the 2 s.
    status(monster).atkCool = status(monster).atckSpd / 10.0f;
    Step();
    EXPECT_FLOAT_EQ(soldier(second).hp, 994.0f);
    // The blow that passed over the dead soldier also took it off the list.
    EXPECT_EQ(status(monster).triggerList.size(), 1u);
}

TEST_F(MonsterBlows, OnlyDeadContactsLeftMeansWalkingOn) {
    GameObject& sd = AddSoldier({0.0f, 6.0f, 0.0f});
    GameObject& monster = Spawn(MonsterType::BatOrange, {0.0f, 6.0f, 0.0f});
    Step(2);
    // The soldier vanishes as a blow falls due: the blow meets only the dead contact.
    sd.SetActive(false);
    status(monster).atkCool = status(monster).atckSpd / 10.0f;
    Step();
    // With nobody left to hit, the blow ends the attack, and the monster is free to walk again
    // from the next steps on.
    EXPECT_FALSE(status(monster).atkSw);
    Vector3 at = monster.transform.position();
    Step(10);
    EXPECT_NE(monster.transform.position(), at);
}

TEST_F(MonsterBlows, AMonsterAtTheTowerKeepsAttackingItWhenSoldiersLeave) {
    GameObject& sd = AddSoldier({0.5f, 0.6f, 0.0f});
    GameObject& monster = Spawn(MonsterType::BatOrange, {0.5f, 0.5f, 0.0f});
    Step(2);
    ASSERT_TRUE(status(monster).towerSw);
    // Moved well out of reach but still alive: the contact ends by leaving, not by death.
    sd.transform.localPosition = {0.5f, 8.0f, 0.0f};
    Step(2);
    EXPECT_TRUE(status(monster).triggerList.empty());
    EXPECT_TRUE(status(monster).atkSw) << "a monster that reached the tower never walks again";
    Vector3 at = monster.transform.position();
    // Three seconds, longer than one interval between blows, so the monster would have had time to
    // turn away after its next blow.
    Step(150);
    EXPECT_EQ(monster.transform.position(), at);
    EXPECT_EQ(monster.transform.Find("Animation")->gameObject().GetComponent<Animator>()->state(), "Attack");
}

TEST_F(MonsterBlows, AReusedSlotDoesNotStrikeTheSoldiersOfItsPreviousLife) {
    GameObject& sd = AddSoldier({0.0f, 6.0f, 0.0f});
    GameObject& monster = Spawn(MonsterType::BatOrange, {0.0f, 6.0f, 0.0f});
    Step(2);
    ASSERT_FLOAT_EQ(soldier(sd).hp, 988.0f);
    enemies->Free(monster, true);
    Step();
    // The same slot comes back as a new monster right at the tower, while the soldier lives on elsewhere.
    GameObject& again = Spawn(MonsterType::BatOrange, {0.5f, -0.5f, 0.0f});
    // The test means something only if the pool returns the same slot; a different one would never
    // have met the soldier.
    ASSERT_EQ(&again, &monster);
    // Six seconds, time for several blows. One contact left over from the earlier life would cost
    // the soldier hit points.
    Step(300);
    EXPECT_TRUE(status(again).towerSw);
    EXPECT_FLOAT_EQ(soldier(sd).hp, 988.0f);
}

using MonsterHits = MonsterField;

TEST_F(MonsterHits, TheFlashLasts70Milliseconds) {
    GameObject& monster = Spawn(MonsterType::Goblin1, {0.0f, 9.0f, 0.0f});
    Step(5); // a fresh slot clears the flash it was made with
    auto* sprite = monster.transform.GetChild(0)->gameObject().GetComponent<SpriteRenderer>();
    ASSERT_EQ(sprite->material, Material::Default);
    status(monster).ApplyDam(SoldierType::Gunner1, 1, false);
    EXPECT_EQ(sprite->material, Material::Flash);
    Step(3); // 0.06 s
    EXPECT_EQ(sprite->material, Material::Flash);
    Step(); // 0.08 s
    EXPECT_EQ(sprite->material, Material::Default);
}

TEST_F(MonsterHits, HitsOnADyingMonsterAreIgnored) {
    GameObject& monster = Spawn(MonsterType::BatOrange, {0.0f, 9.0f, 0.0f}); // hp 4
    status(monster).ApplyDam(SoldierType::Gunner1, 3, false);
    EXPECT_EQ(status(monster).hp, 1);
    // Five points against the one that is left: the result is held at 0 and does not become -4.
    status(monster).ApplyDam(SoldierType::Gunner1, 5, false);
    EXPECT_EQ(status(monster).hp, 0) << "hit points stop at 0";
    // No step has run since the killing hit, so the monster still stands there and can be hit once
    // more.
    status(monster).ApplyDam(SoldierType::Gunner1, 5, false);
    EXPECT_EQ(status(monster).hp, 0);
}

} // namespace
} // namespace fm::test
