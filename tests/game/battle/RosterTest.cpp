/*
 * Drives the tower's soldier roster through hiring, death, decrease and the end of a run, and
 * checks that the two lists, the counts per type and the object pool still agree. Each test sets
 * the owned types, and the items where they matter, before StageStart. Soldiers then join by
 * random draw, by a hire of a given type or by a direct call on the TowerManager. ExpectConsistent
 * is the shared check after such changes; it only reads the roster, so it can be called at any
 * point between operations.
 */
#include <map>
#include <ostream>
#include <set>
#include <string>

#include "engine/scene/Animator.h"

#include "TowerField.h"

namespace fm::test {
namespace {

using Roster = TowerField;

// The roster's lists against the pool: every listed soldier is active, typed, numbered as its key and in
// the right list; the per-type counts match the lists; every pool object outside the lists is free.
void ExpectConsistent(const TowerManager& tower) {
    // Filled from both lists, so a soldier that stands in both of them, or twice in one, fails the
    // insert below.
    std::set<const GameObject*> listed;
    std::map<SoldierType, int> counted;
    auto check = [&](const std::map<int, GameObject*>& list, bool repairers) {
        for (const auto& [number, sd] : list) {
            const SoldierStatus& status = *sd->GetComponent<SoldierStatus>();
            EXPECT_TRUE(sd->activeSelf()) << number;
            EXPECT_EQ(status.soldierNo, number);
            EXPECT_NE(status.soldierType, SoldierType::none);
            EXPECT_EQ(status.soldierType == SoldierType::Repair1, repairers) << number;
            counted[status.soldierType] += 1;
            EXPECT_TRUE(listed.insert(sd).second) << "listed twice: " << number;
        }
    };
    check(tower.actorSoldiers, false);
    check(tower.actorRepair, true);
    // The maps are compared whole, so a type whose last soldier has left must have no entry at
    // all; one left behind with a count of 0 fails here.
    EXPECT_EQ(tower.actorSoldierTypes, counted);
    for (const GameObject* sd : tower.Soldiers) {
        if (listed.contains(sd)) continue;
        EXPECT_FALSE(sd->activeSelf());
        EXPECT_EQ(sd->GetComponent<SoldierStatus>()->soldierType, SoldierType::none);
    }
}

// Looks the type up with find because an absent type is normal and means 0.
int CountOf(const TowerManager& tower, SoldierType type) {
    auto it = tower.actorSoldierTypes.find(type);
    return it == tower.actorSoldierTypes.end() ? 0 : it->second;
}

// --- the random draw -----------------------------------------------------------------------------------

TEST_F(Roster, FirstHireOfEveryRunIsNeverARepairer) {
    OwnOnly({{SoldierType::Gunner1}, {SoldierType::Repair1}});
    // The item leaves room for repairers, so an empty repair list below comes from the rule for
    // the first hire and not from the cap. Without that rule, even odds would put a repairer first
    // in about half of the 40 runs.
    SetItem(BuffType::DefenceTower, 8);
    for (int run = 0; run < 40; ++run) {
        tower->StageStart();
        ASSERT_TRUE(tower->BuyRandomActiveSoldier());
        ASSERT_EQ(tower->actorSoldiers.size(), 1u) << "run " << run;
        EXPECT_TRUE(tower->actorRepair.empty());
        // Empties the roster, so that the next pass tests a first hire again.
        tower->StageEnd();
    }
}

// An item value and the most repairers it allows: 0 gives none, 1 gives one, and 8 gives three
// because the fixed limit takes over.
struct RepairCapCase {
    int defenceTower; // the item's value; 0: not owned
    size_t cap;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RepairCapCase; otherwise a failure shows the parameter as raw bytes.
void PrintTo(const RepairCapCase& c, std::ostream* out) {
    *out << "defence tower " << c.defenceTower << " caps at " << c.cap;
}

class RepairCap : public TowerField, public ::testing::WithParamInterface<RepairCapCase> {};

TEST_P(RepairCap, RepairersAreCappedByTheDefenceTowerItemAndByThree) {
    OwnOnly({{SoldierType::Gunner1}, {SoldierType::Repair1}});
    // Value 0 stands for an item that is not owned, so no item from the starting record may
    // remain.
    record().buff.clear();
    if (GetParam().defenceTower) SetItem(BuffType::DefenceTower, GetParam().defenceTower);
    tower->StageStart();
    for (int hire = 0; hire < 40; ++hire) {
        tower->BuyRandomActiveSoldier();
        // Checked after every draw, so that going over the cap for a moment fails as well.
        ASSERT_LE(tower->actorRepair.size(), GetParam().cap);
    }
    // Forty draws at even odds fill every free repairer place.
    EXPECT_EQ(tower->actorRepair.size(), GetParam().cap);
    ExpectConsistent(*tower);
}

INSTANTIATE_TEST_SUITE_P(Items, RepairCap,
                         ::testing::Values(RepairCapCase{0, 0}, RepairCapCase{1, 1}, RepairCapCase{8, 3}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // differ within the suite, so two cases with the same item value
                             // would clash.
                             return "DefenceTower" + std::to_string(info.param.defenceTower);
                         });

TEST_F(Roster, AfterTheOnlyRepairerDiesAnotherCanBeDrawn) {
    OwnOnly({{SoldierType::Gunner1}, {SoldierType::Repair1}});
    SetItem(BuffType::DefenceTower, 1);
    tower->StageStart();
    // Takes at least two draws, since the first hire of a run is not a repairer.
    while (tower->actorRepair.empty())
        tower->BuyRandomActiveSoldier();
    int first = tower->actorRepair.begin()->first;
    ASSERT_TRUE(tower->DieSoldier(SoldierType::Repair1, first));
    EXPECT_FALSE(tower->actorSoldierTypes.contains(SoldierType::Repair1));

    // With the single repairer place free again, even odds would miss it 20 times in a row about
    // once in a million.
    for (int hire = 0; hire < 20 && tower->actorRepair.empty(); ++hire)
        tower->BuyRandomActiveSoldier();
    ASSERT_EQ(tower->actorRepair.size(), 1u);
    EXPECT_GT(tower->actorRepair.begin()->first, first); // numbers are never reused
    ExpectConsistent(*tower);
}

TEST_F(Roster, ARecordOwningOnlyRepairersPlacesNobodyInsteadOfDrawingForEver) {
    OwnOnly({{SoldierType::Repair1}});
    SetItem(BuffType::DefenceTower, 3);
    tower->StageStart();
    // The purchase reports success although nobody is placed, so a true result does not prove that
    // the roster grew.
    EXPECT_TRUE(tower->BuyRandomActiveSoldier());
    EXPECT_EQ(tower->GetActorSoldierCount(), 0);
    ExpectConsistent(*tower);
}

TEST_F(Roster, EveryOwnedTypeIsDrawnWithTheSameChance) {
    // No repairer is owned here, because the first-hire rule and the cap would skew the odds.
    OwnOnly({{SoldierType::Gunner1}, {SoldierType::Sniper1}, {SoldierType::Bomb1}, {SoldierType::Pistol1}});
    std::map<SoldierType, int> drawn;
    for (int run = 0; run < 100; ++run) {
        tower->StageStart();
        for (int hire = 0; hire < 8; ++hire)
            tower->BuyRandomActiveSoldier();
        // The counts have to be read before StageEnd, which clears them.
        for (const auto& [type, count] : tower->actorSoldierTypes)
            drawn[type] += count;
        tower->StageEnd();
    }
    // 100 runs of 8 hires make 800 draws, so each of the four types is expected 200 times. The
    // standard deviation is about 12, which makes the tolerance of 45 nearly four deviations wide.
    for (const auto& [type, count] : drawn)
        EXPECT_NEAR(count, 200, 45) << static_cast<int>(type);
    // The loop above visits only types that were drawn, so one that never came up is caught here.
    EXPECT_EQ(drawn.size(), 4u);
}

// --- placement -------------------------------------------------------------------------------------------

TEST_F(Roster, SquadStandsInAColumnOfThreeAroundTheRallyPointAtEachHire) {
    OwnOnly({{SoldierType::Gunner1}});
    tower->StageStart();
    // The places repeat after three: centre, above, below, then the centre again for the fourth
    // soldier.
    const float offsets[] = {0.0f, 0.8f, -0.8f, 0.0f, 0.8f};
    for (int i = 0; i < 5; ++i) {
        // The rally point moves before each hire, so a position remembered from the run's start
        // would fail. At i = 2 it is at (2.5, -0.5 - 0.6 = -1.1), and the third soldier must stand
        // at y = -1.1 - 0.8 = -1.9.
        tower->SoldiersCenter->transform.SetPosition({0.5f + i, -0.5f - 0.3f * i, -2.0f});
        Vector3 at = center();
        GameObject& sd = Hire(SoldierType::Gunner1);
        EXPECT_EQ(sd.transform.parent(), &tower->SoldiersCenter->transform);
        EXPECT_NEAR(sd.transform.position().x, at.x, 1e-5f) << i;
        EXPECT_NEAR(sd.transform.position().y, at.y + offsets[i], 1e-5f) << i;
        EXPECT_EQ(sd.transform.localScale, Vector3(1.0f, 1.0f, 1.0f));
    }
    // A new run starts the column again.
    tower->StageEnd();
    // After five hires the next place would be the one below the centre; a first soldier at the
    // centre shows that the column was reset.
    tower->StageStart();
    GameObject& first = Hire(SoldierType::Gunner1);
    EXPECT_NEAR(first.transform.position().y, center().y, 1e-5f);
}

TEST_F(Roster, RepairerStandsAtTheRepairPointAndLeavesTheColumnAlone) {
    OwnOnly({{SoldierType::Gunner1}, {SoldierType::Repair1}});
    tower->StageStart();
    // Hired before the gunner on purpose: if a repairer used up a place in the column, the gunner
    // would stand 0.8 above the centre.
    GameObject& repairer = Hire(SoldierType::Repair1);
    EXPECT_EQ(repairer.transform.parent(), &tower->RepairCenter->transform);
    EXPECT_EQ(repairer.transform.position(), TowerManager::kRepairPosition);
    EXPECT_EQ(repairer.layer, scene.layers().NameToLayer("Repair"));
    EXPECT_FLOAT_EQ(tower->allocPos(), TowerManager::kAllocPosStart);

    GameObject& gunner = Hire(SoldierType::Gunner1);
    EXPECT_NEAR(gunner.transform.position().y, center().y, 1e-5f);
    ExpectConsistent(*tower);
}

TEST_F(Roster, PlacementDressesThePoolObjectAsItsClass) {
    OwnOnly({{SoldierType::Sniper1}, {SoldierType::Pistol1}, {SoldierType::Stone1}});
    tower->StageStart();
    // The template object a class is dressed from, and which of the two weapons it shows.
    struct Expect {
        SoldierType type;
        GameObject* origin;
        bool weapon1, weapon2;
    };
    for (const Expect& e : {Expect{SoldierType::Sniper1, tower->soldier2, true, false},
                            Expect{SoldierType::Pistol1, tower->soldier5, true, true},
                            Expect{SoldierType::Stone1, tower->soldier6, false, false}}) {
        GameObject& sd = Hire(e.type);
        // The path is followed from the soldier's root. Find has to return inactive children too,
        // since hidden weapons are looked up the same way below.
        auto sprite = [](const GameObject& o, const char* path) {
            return o.transform.Find(path)->gameObject().GetComponent<SpriteRenderer>()->sprite;
        };
        auto radius = [](const GameObject& o) {
            return o.transform.Find("AttackTrigger")->gameObject().GetComponent<CircleCollider2D>()->radius();
        };
        EXPECT_EQ(sprite(sd, "Body"), sprite(*e.origin, "Body"));
        EXPECT_FLOAT_EQ(radius(sd), radius(*e.origin));
        // The soldier keeps its range beside the collider's radius, and the two must match.
        EXPECT_FLOAT_EQ(soldier(sd).triggerDistance, radius(*e.origin));
        EXPECT_EQ(sd.transform.Find("Body/Weapon1")->gameObject().activeSelf(), e.weapon1);
        EXPECT_EQ(sd.transform.Find("Body/Weapon2")->gameObject().activeSelf(), e.weapon2);
        if (e.weapon1) {
            EXPECT_EQ(sprite(sd, "Body/Weapon1"), sprite(*e.origin, "Body/Weapon1"));
        }
        EXPECT_EQ(sd.GetComponent<Animator>()->controller, e.origin->GetComponent<Animator>()->controller);
    }
}

TEST_F(Roster, WithEveryPoolObjectTakenAHireFindsNobody) {
    OwnOnly({{SoldierType::Gunner1}});
    tower->StageStart();
    // One attempt more than there are objects, so the last one finds none free.
    for (int i = 0; i < TowerManager::kPoolSize + 1; ++i)
        tower->IncreaseActvSoldier(SoldierType::Gunner1);
    EXPECT_EQ(tower->actorSoldiers.size(), static_cast<size_t>(TowerManager::kPoolSize));
    // The counter stands at 1 before the first attempt, and kPoolSize + 1 attempts bring it to
    // kPoolSize + 2.
    EXPECT_EQ(tower->soldierNo, TowerManager::kPoolSize + 2); // every attempt takes a number
    ExpectConsistent(*tower);
}

TEST_F(Roster, ATypeThePlayerDoesNotOwnLeavesThePoolObjectFree) {
    OwnOnly({{SoldierType::Gunner1}});
    tower->StageStart();
    tower->IncreaseActvSoldier(SoldierType::Witch1);
    EXPECT_EQ(tower->GetActorSoldierCount(), 0);
    ExpectConsistent(*tower);
    GameObject& gunner = Hire(SoldierType::Gunner1);
    // The refused witch must not have used up the first object of the pool.
    EXPECT_EQ(&gunner, tower->Soldiers[0]);
}

// --- leaving the roster ----------------------------------------------------------------------------------

TEST_F(Roster, DeathsAndDecreasesKeepListsCountsAndPoolInStep) {
    OwnOnly({{SoldierType::Gunner1}, {SoldierType::Sniper1}, {SoldierType::Repair1}});
    tower->StageStart();
    GameObject& g1 = Hire(SoldierType::Gunner1);
    GameObject& s1 = Hire(SoldierType::Sniper1);
    GameObject& g2 = Hire(SoldierType::Gunner1);
    GameObject& r1 = Hire(SoldierType::Repair1);
    // Copied now because freeing a soldier resets its number to 0.
    int g1No = soldier(g1).soldierNo, s1No = soldier(s1).soldierNo, r1No = soldier(r1).soldierNo;
    EXPECT_EQ(tower->GetActorSoldierCount(), 4);
    ExpectConsistent(*tower);

    // Unknown numbers, and a number looked up in the wrong list, change nothing.
    EXPECT_FALSE(tower->DieSoldier(SoldierType::Gunner1, 999));
    // The number is in use, but the type selects the list to search, and the gunners' list does
    // not hold it.
    EXPECT_FALSE(tower->DieSoldier(SoldierType::Gunner1, r1No));
    EXPECT_EQ(tower->GetActorSoldierCount(), 4);

    EXPECT_TRUE(tower->DieSoldier(SoldierType::Sniper1, s1No));
    EXPECT_FALSE(s1.activeSelf());
    EXPECT_FALSE(tower->actorSoldierTypes.contains(SoldierType::Sniper1)); // the last of its type
    ExpectConsistent(*tower);

    EXPECT_TRUE(tower->DieSoldier(SoldierType::Repair1, r1No));
    ExpectConsistent(*tower);

    tower->DecreaseActvSoldier(SoldierType::Gunner1); // the lowest-numbered gunner goes
    EXPECT_FALSE(tower->actorSoldiers.contains(g1No));
    EXPECT_EQ(CountOf(*tower, SoldierType::Gunner1), 1);
    EXPECT_TRUE(g2.activeSelf());
    ExpectConsistent(*tower);

    // No sniper is left by now: the call logs an error and removes nobody else in its place.
    tower->DecreaseActvSoldier(SoldierType::Sniper1);
    EXPECT_TRUE(services.log.Contains("Error Decrease Soldier Type : Sniper1"));
    EXPECT_EQ(tower->GetActorSoldierCount(), 1);

    // A freed object is the first one found again.
    GameObject& next = Hire(SoldierType::Sniper1);
    // The objects of s1, r1 and g1 are all free here, and the one that was placed first is taken.
    EXPECT_EQ(&next, &g1);
    ExpectConsistent(*tower);
}

TEST_F(Roster, FreedSoldierLooksNeutralAgain) {
    OwnOnly({{SoldierType::Pistol1}});
    tower->StageStart();
    GameObject& sd = Hire(SoldierType::Pistol1);
    tower->DieSoldier(SoldierType::Pistol1, soldier(sd).soldierNo);

    // The object that free soldiers are made to look like; layer and sprite are compared with it.
    const GameObject& neutral = *tower->defaultSoldier;
    EXPECT_EQ(sd.layer, neutral.layer);
    EXPECT_EQ(soldier(sd).soldierNo, 0);
    EXPECT_TRUE(sd.GetComponent<Animator>()->controller.empty());
    EXPECT_FLOAT_EQ(
        sd.transform.Find("AttackTrigger")->gameObject().GetComponent<CircleCollider2D>()->radius(), 0.0f);
    EXPECT_FALSE(sd.transform.Find("Body/Weapon2")->gameObject().activeSelf());
    EXPECT_EQ(sd.transform.Find("Body/Weapon1")->gameObject().GetComponent<SpriteRenderer>()->sprite,
              neutral.transform.Find("Body/Weapon1")->gameObject().GetComponent<SpriteRenderer>()->sprite);
    // An entry left here would be carried over to the next soldier placed in this object.
    EXPECT_TRUE(soldier(sd).inTriggerList.empty());
}

TEST_F(Roster, RunEndReturnsEverySoldierToThePool) {
    OwnOnly({{SoldierType::Gunner1}, {SoldierType::Repair1}, {SoldierType::Witch1}});
    tower->StageStart();
    Hire(SoldierType::Gunner1);
    Hire(SoldierType::Witch1);
    // A repairer is among them so that the end of the run has to empty both lists.
    Hire(SoldierType::Repair1);

    tower->StageEnd();

    EXPECT_FALSE(tower->atSw);
    EXPECT_EQ(tower->GetActorSoldierCount(), 0);
    EXPECT_TRUE(tower->actorSoldierTypes.empty());
    EXPECT_TRUE(services.log.Contains("End ====================="));
    EXPECT_TRUE(services.log.Contains("End 2====================="));
    ExpectConsistent(*tower);
}

TEST_F(Roster, TextSoldierPlacesOneOfEachClassForAKnownTypeName) {
    // All seven classes are owned because a class that is not owned would not be placed.
    OwnOnly({{SoldierType::Gunner1},
             {SoldierType::Sniper1},
             {SoldierType::Bomb1},
             {SoldierType::Repair1},
             {SoldierType::Pistol1},
             {SoldierType::Stone1},
             {SoldierType::Witch1}});
    tower->StageStart();
    tower->TextSoldier("NotAType");
    EXPECT_EQ(tower->GetActorSoldierCount(), 0);

    // The name only has to be a known type; it does not choose the class. One soldier of each
    // class appears, six in the main list and the repairer in its own.
    tower->TextSoldier("Gunner1");
    EXPECT_EQ(tower->actorSoldiers.size(), 6u);
    EXPECT_EQ(tower->actorRepair.size(), 1u);
    EXPECT_EQ(tower->actorSoldierTypes.size(), 7u);
    ExpectConsistent(*tower);
}

} // namespace
} // namespace fm::test
