/*
 * Checks the tower's own rules and its part in a run: hit points, shield and speed taken from the
 * items, damage, the shake, healing, the rally point with its squad, and the base upgrade. Tests
 * of a single rule write the tower's public fields and call one method, while tests of a run go
 * through StartRun() so that the controller takes part. Steering needs a fixed order: Steer(),
 * then a zero-length Tick() in which the stick reads the axis, then Step(), in which the rally
 * point moves.
 */
#include <cmath>
#include <ostream>
#include <string>

#include "engine/scene/Animator.h"

#include "game/battle/TowerShake.h"
#include "game/data/Calculator.h"
#include "game/ui/JoyStick.h"

#include "TowerField.h"

namespace fm::test {
namespace {

using TowerHalf = TowerField;

// --- hit points and shield from the items ----------------------------------------------------------------

struct ItemCase {
    // Base hit points from the record, before the hammer adds its percentage.
    int martHp;
    int hammer; // 0: not owned
    // Becomes both the current shield and its cap at run start; 0 means the item is not owned.
    int shield;
    int shoes;
    // Checked against hp and maxHp alike, since a run starts at full health: 1000 with hammer 15
    // gives 1000 + 150 = 1150.
    int expectedHp;
    float expectedSpeed;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ItemCase; without it a failing case is printed as raw bytes.
void PrintTo(const ItemCase& c, std::ostream* out) {
    *out << "mart hp " << c.martHp << " hammer " << c.hammer << " shield " << c.shield << " shoes " << c.shoes
         << " gives hp " << c.expectedHp << " speed " << c.expectedSpeed;
}

// TowerField is not a parameterised fixture, so the parameter interface is mixed in here.
// GoogleTest constructs the fixture anew for each case, which gives each one its own scene and
// record.
class TowerItems : public TowerField, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(TowerItems, RunStartTakesHitPointsShieldAndSpeedFromTheItems) {
    const ItemCase& c = GetParam();
    // The first-run record may bring items of its own; clearing them leaves just those the case
    // asks for. A 0 in the case means the entry stays absent, not that it exists with value 0.
    record().buff.clear();
    if (c.hammer) SetItem(BuffType::Hammer, c.hammer);
    if (c.shield) SetItem(BuffType::Shield, c.shield);
    if (c.shoes) SetItem(BuffType::Shoes, c.shoes);
    record().mart.hp = c.martHp;

    // Called on the tower directly, after the record is complete, because this is the moment the
    // items are read.
    tower->StageStart();

    EXPECT_EQ(tower->hp, c.expectedHp);
    EXPECT_EQ(tower->maxHp, c.expectedHp);
    EXPECT_EQ(tower->shield, c.shield);
    EXPECT_EQ(tower->maxShield, c.shield);
    EXPECT_FLOAT_EQ(tower->moveSpd, c.expectedSpeed);
    EXPECT_FLOAT_EQ(tower->HpBar->fillAmount, 1.0f);
    // Without a shield the cap is 0 as well, so the bar has to show 0 and not the result of
    // dividing 0 by 0.
    EXPECT_FLOAT_EQ(tower->ShieldBar->fillAmount, c.shield ? 1.0f : 0.0f);
    EXPECT_FLOAT_EQ(tower->Shield->color.a, c.shield ? 1.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Items, TowerItems,
                         ::testing::Values(ItemCase{1000, 15, 0, 0, 1150, 2.0f}, // hammer rounds up its share
                                           ItemCase{1000, 1, 0, 0, 1010, 2.0f},
                                           ItemCase{333, 10, 0, 0, 367, 2.0f},   // 33.3 rounds up to 34
                                           ItemCase{200, 0, 25, 50, 200, 3.0f}), // shoes 50 %: 2 + 2 × 0.5
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and requires them to be unique, so two cases must not share
                             // all four inputs.
                             const ItemCase& c = info.param;
                             return "MartHp" + std::to_string(c.martHp) + "Hammer" +
                                    std::to_string(c.hammer) + "Shield" + std::to_string(c.shield) + "Shoes" +
                                    std::to_string(c.shoes);
                         });

// --- a hit: shield first ---------------------------------------------------------------------------------

struct HitCase {
    int shield;
    int dam;
    int shieldAfter;
    int hpAfter;
};

void PrintTo(const HitCase& c, std::ostream* out) {
    *out << "shield " << c.shield << " hit " << c.dam << " leaves shield " << c.shieldAfter << " hp "
         << c.hpAfter;
}

class TowerHits : public TowerField, public ::testing::WithParamInterface<HitCase> {};

TEST_P(TowerHits, ShieldTakesTheHitFirstAndPassesOnlyTheExcess) {
    const HitCase& c = GetParam();
    // Written straight into the fields, so the items and the run start play no part in the result.
    tower->hp = 100;
    tower->maxHp = 100;
    tower->shield = c.shield;
    // The cap stays 10 even in the case that starts with shield 0, so the expected bar is
    // shieldAfter / 10 throughout.
    tower->maxShield = 10;
    // Writing the fields does not move the bar; this brings it in line with them before the hit.
    tower->UpdateShieldBar();

    // Shield 10 against a hit of 30 absorbs 10 and passes on 20, so 100 hit points become 80. A
    // hit of exactly 10 empties the shield and costs no hit points.
    tower->ApplyDamage(c.dam);

    EXPECT_EQ(tower->shield, c.shieldAfter);
    EXPECT_EQ(tower->hp, c.hpAfter);
    EXPECT_FLOAT_EQ(tower->HpBar->fillAmount, c.hpAfter / 100.0f);
    EXPECT_FLOAT_EQ(tower->ShieldBar->fillAmount, c.shieldAfter / 10.0f);
}

INSTANTIATE_TEST_SUITE_P(Hits, TowerHits,
                         ::testing::Values(HitCase{10, 30, 0, 80}, HitCase{10, 5, 5, 100},
                                           HitCase{10, 10, 0, 100}, HitCase{0, 7, 0, 93}),
                         [](const auto& info) {
                             // Only shield and hit form the name, so each pair of the two may
                             // appear once.
                             return "Shield" + std::to_string(info.param.shield) + "Hit" +
                                    std::to_string(info.param.dam);
                         });

TEST_F(TowerHalf, EveryHitShakesThePictureWhichThenRestsWhereItStarted) {
    GameObject& picture = tower->towerShake->gameObject();
    // The local position is compared because the shake moves the picture within its parent, not
    // the tower itself.
    Vector3 origin = picture.transform.localPosition;
    tower->hp = tower->maxHp = 100;

    tower->ApplyDamage(1);
    EXPECT_TRUE(tower->towerShake->shaking());
    bool moved = false;
    // The offset is bounded in each frame, but one frame alone may happen to lie at the origin, so
    // movement is collected over all ten.
    for (int frame = 0; frame < 10; ++frame) {
        scene.Tick(1.0f / 60.0f);
        Vector3 p = picture.transform.localPosition;
        EXPECT_LE(Vector3::Distance(p, origin), TowerShake::kAmount + 1e-5f);
        moved = moved || p != origin;
    }
    EXPECT_TRUE(moved);
    // Together with the first ten frames this makes 40, or about 0.67 s, by which time the shake
    // must be over.
    for (int frame = 0; frame < 30; ++frame)
        scene.Tick(1.0f / 60.0f);
    EXPECT_FALSE(tower->towerShake->shaking());
    EXPECT_EQ(picture.transform.localPosition, origin);
}

TEST_F(TowerHalf, ShieldRegeneratesAfterMoreThanASecondUpToItsCapEvenOutsideARun) {
    tower->maxShield = 10;
    tower->shield = 9;
    tower->buffShieldRepairValue = 3;
    // Makes sure no run is active, since the repair is expected to work outside one too.
    ASSERT_FALSE(tower->atSw);

    // A fixed step is 0.02 s: 48 steps are 0.96 s, too early for a repair, and the next 4 bring
    // the total to 1.04 s.
    Step(48);
    EXPECT_EQ(tower->shield, 9);
    Step(4);
    EXPECT_EQ(tower->shield, 10); // capped, not 12

    tower->shield = 4;
    // Long enough for one repair but not for two: 4 + 3 = 7.
    StepSeconds(1.05f);
    EXPECT_EQ(tower->shield, 7);
}

TEST_F(TowerHalf, WithoutTheShieldItemTheOverlayIsHiddenAndNothingRegenerates) {
    record().buff.clear();
    tower->DataLoad();
    EXPECT_FLOAT_EQ(tower->Shield->color.a, 0.0f);
    tower->StageStart();
    // A repair value is forced in although there is no shield item. Over 3 s repairs would fall
    // due, yet the cap of 0 keeps the shield at 0.
    tower->buffShieldRepairValue = 3;
    StepSeconds(3.0f);
    EXPECT_EQ(tower->shield, 0);
    EXPECT_EQ(tower->maxShield, 0);
}

TEST_F(TowerHalf, TheFallEndsTheRunThroughTheControllerAndShowsRubble) {
    StartRun();
    // Time must be running first, or the pause checked below would prove nothing.
    ASSERT_GT(scene.time().timeScale, 0.0f);
    int hp = tower->hp;

    // Damage equal to the hit points brings the tower down only because no shield absorbs part of
    // it.
    tower->ApplyDamage(hp);

    EXPECT_LE(tower->hp, 0);
    EXPECT_EQ(scene.time().timeScale, 0.0f); // the controller's reward flow pauses the game
    EXPECT_EQ(tower->towerSprite->sprite, "TowerRubble");

    // Ending the run restores the hit points from the record's mart and puts the standing picture
    // back.
    managers->StageEnd(false);
    EXPECT_EQ(tower->hp, record().mart.hp);
    EXPECT_EQ(tower->towerSprite->sprite, "Tower");
}

TEST_F(TowerHalf, StageNextHealsByHammerLegendUpToTheMaximum) {
    tower->maxHp = 100;
    // Each new stage adds 30 here: 50 becomes 80, then 110 is cut to the maximum of 100.
    tower->buffHammerLegendValue = 30;
    tower->hp = 50;
    tower->StageNext();
    EXPECT_EQ(tower->hp, 80);
    tower->StageNext();
    EXPECT_EQ(tower->hp, 100);
}

TEST_F(TowerHalf, RepairStrokesHealUpToTheMaximum) {
    tower->maxHp = 100;
    tower->hp = 95;
    // True as long as hit points are missing. The strokes go 95, 98, then 101 cut to 100, after
    // which there is nothing left to repair.
    EXPECT_TRUE(tower->CheckRepairTower());
    tower->TowerRepairSec(3);
    EXPECT_EQ(tower->hp, 98);
    tower->TowerRepairSec(3);
    EXPECT_EQ(tower->hp, 100);
    EXPECT_FALSE(tower->CheckRepairTower());
}

// --- the rally point ---------------------------------------------------------------------------------------

TEST_F(TowerHalf, StickMovesTheRallyPointInTheFixedStepAndTheSquadRunsThenStops) {
    // The record has to list the soldier before the run starts and before Hire() puts one on the
    // field.
    OwnOnly({{SoldierType::Gunner1}});
    StartRun();
    GameObject& gunner = Hire(SoldierType::Gunner1);
    EXPECT_EQ(center(), TowerManager::kCenterPosition);

    Steer({1.0f, 0.0f});
    scene.Tick(0.0f); // the stick takes the key axis in its per-frame update
    Vector3 before = center();
    Step(50);
    // 50 steps of 0.02 s make one second, so the distance covered equals moveSpd.
    EXPECT_NEAR(center().x - before.x, 50 * 0.02f * tower->moveSpd, 1e-3f);
    EXPECT_NEAR(center().y, before.y, 1e-5f);
    EXPECT_EQ(tower->soldierMoveType, SoldierMoveType::Right);
    EXPECT_EQ(soldier(gunner).beforeMoveType, SoldierMoveType::Right);
    EXPECT_LT(gunner.transform.localScale.x, 0.0f); // faces right
    EXPECT_EQ(tower->anim->state(), "Move");
    EXPECT_NEAR(gunner.transform.position().x, center().x, 1e-4f); // the squad rides on the rally point

    Steer({0.0f, -1.0f});
    scene.Tick(0.0f);
    Step(1);
    EXPECT_EQ(tower->soldierMoveType, SoldierMoveType::Up); // any purely vertical movement

    // Releasing the stick needs its own tick; until then the stick still holds the old axis.
    Steer({0.0f, 0.0f});
    scene.Tick(0.0f);
    Vector3 stopped = center();
    Step(10);
    EXPECT_EQ(center(), stopped);
    EXPECT_EQ(tower->soldierMoveType, SoldierMoveType::Stop);
    // On a stop the tower reports Stop, while the soldier's last command reads None.
    EXPECT_EQ(soldier(gunner).beforeMoveType, SoldierMoveType::None);
    EXPECT_EQ(tower->anim->state(), "Idle");
    EXPECT_FALSE(tower->runSw);
}

TEST_F(TowerHalf, NoRunMeansNoMovement) {
    // The axis does reach the stick in the tick below, so it is the missing run that holds the
    // rally point still.
    Steer({1.0f, 0.0f});
    scene.Tick(0.0f);
    Vector3 before = center();
    Step(20);
    EXPECT_EQ(center(), before);
}

TEST_F(TowerHalf, GatherModeWalksTheSquadToTheRallyPointWithoutMoveCommands) {
    OwnOnly({{SoldierType::Gunner1}});
    StartRun();
    GameObject& gunner = Hire(SoldierType::Gunner1);
    gunner.transform.SetPosition(center() + Vector3{4.0f, 0.0f, 0.0f});
    // A marker: with the stick at rest a normal move command would overwrite Left with None, so
    // its survival shows that no command arrived.
    soldier(gunner).beforeMoveType = SoldierMoveType::Left;

    tower->GoCenterStart();
    Step(50);
    // The walk covers 2 units a second: 4 units away at first, 2 left after 50 steps, none after
    // 102.
    EXPECT_NEAR(Vector3::Distance(gunner.transform.position(), center()), 2.0f, 0.05f);
    EXPECT_EQ(soldier(gunner).beforeMoveType, SoldierMoveType::Left); // no command reached it
    Step(52);
    EXPECT_LT(Vector3::Distance(gunner.transform.position(), center()), 0.05f);

    tower->GoCenterEnd();
    Step(1);
    // One step after gathering ends, commands flow again and replace the marker.
    EXPECT_EQ(soldier(gunner).beforeMoveType, SoldierMoveType::None);
}

TEST_F(TowerHalf, TeleportPutsTheRallyPointBackAtTheCentre) {
    StartRun();
    // All three coordinates are moved off, so the return has to restore z as well.
    tower->SoldiersCenter->transform.SetPosition({7.0f, 3.0f, -2.0f});
    tower->TeleportCenter();
    EXPECT_EQ(center(), TowerManager::kCenterPosition);
}

// --- the base upgrade
// ---------------------------------------------------------------------------------------

TEST_F(TowerHalf, UpgradeTowerPaysTheMartPriceOrRefusesWhenOneShort) {
    // A record of its own, apart from the fixture's, since UpgradeTower works on the one it is
    // given.
    Protocol::GameData gd;
    gd.mart.level = 3;
    // Taken from the same calculator and table the upgrade uses, so the test holds when the
    // table's base price changes.
    int price = Calculator::MartCalculator::GetMartPrice(3, TableData::martData->price);
    gd.resource.gold = price - 1;
    EXPECT_FALSE(tower->UpgradeTower(gd));
    EXPECT_EQ(gd.resource.gold, price - 1);
    EXPECT_EQ(gd.mart.level, 3);

    gd.resource.gold = price + 7;
    EXPECT_TRUE(tower->UpgradeTower(gd));
    EXPECT_EQ(gd.resource.gold, 7);
    EXPECT_EQ(gd.mart.level, 4);
}

} // namespace
} // namespace fm::test
