/*
 * Checks how a stage number becomes a queue of monster types and how that queue is fed onto the
 * field, in the scene the MonsterField fixture sets up. The early tests call MonsterLoad alone and
 * compare currentStageMonster with lists written by hand or built by OrdinaryWave. The later ones
 * go through StageStart and let time pass with Step, where a fixed step lasts 0.02 s and brings at
 * most one monster. What a stage takes from the pools must be given back by StageEnd. Waves and
 * ChampionBanner are the same fixture under two suite names.
 */
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <vector>

#include "engine/scene/Animator.h"
#include "engine/scene/RenderComponents.h"

#include "game/battle/ChampionMonster.h"

#include "MonsterField.h"

namespace fm::test {
namespace {

using Waves = MonsterField;

// The ordinary wave of a stage, written out independently: type 0 for i = 0 and every odd i, then
// type k for every i > 0 that 2k divides.
std::vector<int> OrdinaryWave(int stage) {
    std::vector<int> wave;
    for (int i = 0; i < stage; ++i) {
        if (i == 0 || i % 2 == 1) wave.push_back(0);
        // One i can add several monsters, lowest type first: i = 12 adds 1, 2, 3 and 6, because 2,
        // 4, 6 and 12 divide it. That makes the queue longer than the stage number from stage 5
        // on.
        for (int k = 1; k <= 19; ++k) {
            if (i > 0 && i % (2 * k) == 0) wave.push_back(k);
        }
    }
    return wave;
}

TEST_F(Waves, OrdinaryStagesQueueTheirWaveInOrder) {
    struct Case {
        int stage;
        std::vector<int> queue;
    };
    const Case cases[] = {
        {1, {0}},
        {2, {0, 0}},
        {3, {0, 0, 1}},
        {4, {0, 0, 1, 0}},
        {6, {0, 0, 1, 0, 1, 2, 0}},
        {7, {0, 0, 1, 0, 1, 2, 0, 1, 3}},
    };
    for (const Case& c : cases) {
        // Emptied by hand before each load, so the comparison sees this stage alone whatever an
        // earlier load left behind.
        enemies->currentStageMonster.clear();
        enemies->MonsterLoad(c.stage);
        EXPECT_EQ(enemies->currentStageMonster, c.queue) << "stage " << c.stage;
    }
}

TEST_F(Waves, StagesWithoutAFixedChampionGetAnOrdinaryWave) {
    for (int stage : {25, 35, 45, 55, 65, 75, 85, 95}) {
        enemies->currentStageMonster.clear();
        enemies->MonsterLoad(stage);
        EXPECT_EQ(enemies->currentStageMonster, OrdinaryWave(stage)) << "stage " << stage;
        // The null check lets this hold in a scene that has no banner at all.
        EXPECT_FALSE(enemies->ChampionText && enemies->ChampionText->activeSelf());
    }
    enemies->currentStageMonster.clear();
    enemies->MonsterLoad(25);
    // Counted by hand as a check on OrdinaryWave itself: 1 for i = 0, 12 for the odd i up to 23,
    // and 35 for the even i from 2 to 24, which is 48.
    EXPECT_EQ(enemies->currentStageMonster.size(), 48u);
}

TEST_F(Waves, TheLastNormalTypeFirstComesAtStage39) {
    // Type 19 needs an i that 38 divides, and i stays below the stage number. Stage 38 ends at i =
    // 37, so stage 39 is the first to reach it.
    enemies->MonsterLoad(38);
    EXPECT_EQ(std::count(enemies->currentStageMonster.begin(), enemies->currentStageMonster.end(), 19), 0);
    enemies->currentStageMonster.clear();
    enemies->MonsterLoad(39);
    EXPECT_EQ(std::count(enemies->currentStageMonster.begin(), enemies->currentStageMonster.end(), 19), 1);
}

TEST_F(Waves, ChampionStagesQueueTheirChampionAloneAndShowTheBanner) {
    GameObject* banner = nullptr;
    scene.Build([&] { banner = &BuildChampionBanner(scene, scene.CreateObject("Canvas").transform); });
    enemies->ChampionText = banner;
    const std::pair<int, MonsterType> cases[] = {
        {5, MonsterType::Anubis},      {10, MonsterType::DeathNight}, {15, MonsterType::Demon1},
        {20, MonsterType::Demon2},     {30, MonsterType::Demon3},     {40, MonsterType::Elemental1},
        {50, MonsterType::Elemental2}, {60, MonsterType::Lich},       {70, MonsterType::Mask},
        {80, MonsterType::Mummy},      {90, MonsterType::Pumpkin},    {100, MonsterType::Zombie},
    };
    for (const auto& [stage, champion] : cases) {
        // The case before left the banner showing, so it is hidden again; otherwise the check
        // below would pass without this stage doing anything.
        banner->SetActive(false);
        enemies->currentStageMonster.clear();
        enemies->MonsterLoad(stage);
        EXPECT_EQ(enemies->currentStageMonster, std::vector<int>{static_cast<int>(champion)})
            << "stage " << stage;
        EXPECT_TRUE(banner->activeSelf()) << "stage " << stage;
    }
}

TEST_F(Waves, BeyondStage100EveryFifthStageBringsSeveralRandomChampions) {
    // The counts fit stage / 100 + 1 in whole numbers: 150 gives 2, 200 gives 3 and 995 gives 10.
    const std::pair<int, size_t> cases[] = {{105, 2}, {150, 2}, {200, 3}, {995, 10}};
    std::set<int> seen;
    for (const auto& [stage, count] : cases) {
        enemies->currentStageMonster.clear();
        enemies->MonsterLoad(stage);
        ASSERT_EQ(enemies->currentStageMonster.size(), count) << "stage " << stage;
        for (int type : enemies->currentStageMonster) {
            EXPECT_GE(type, 10000);
            EXPECT_LE(type, 10011);
            seen.insert(type);
        }
    }
    // The four stages make 17 draws from a range of twelve numbers, so a real draw hardly ever
    // yields three different ones or fewer.
    EXPECT_GT(seen.size(), 3u) << "the champions are drawn, not fixed";
    // Stage 101 is no multiple of 5: an ordinary wave.
    enemies->currentStageMonster.clear();
    enemies->MonsterLoad(101);
    EXPECT_EQ(enemies->currentStageMonster, OrdinaryWave(101));
}

TEST_F(Waves, AStageSpawnsOneMonsterPerFixedStepInQueueOrderAroundTheField) {
    enemies->StageStart(7);
    // A copy, because the queue itself is empty once the last monster has spawned.
    std::vector<int> queued = enemies->currentStageMonster;
    Step(queued.size());
    ASSERT_EQ(enemies->actorMonster.size(), queued.size());
    EXPECT_TRUE(enemies->currentStageMonster.empty());
    for (size_t i = 0; i < queued.size(); ++i) {
        const EnemyManager::ActorMonster& actor = enemies->actorMonster[i];
        // Monster numbers start at 1 and follow the order of spawning, so they run one ahead of
        // the index.
        EXPECT_EQ(actor.monsterNo, static_cast<int>(i) + 1);
        EXPECT_EQ(static_cast<int>(actor.status->MonsterType), queued[i]);
        EXPECT_EQ(actor.monster->layer, scene.layers().NameToLayer("Monster"));
    }
    // The taken places are exactly the living monsters' slots.
    std::set<int> living, taken;
    for (const EnemyManager::ActorMonster& actor : enemies->actorMonster)
        living.insert(actor.status->poolSlot);
    enemies->monsterPlaces.ForEachTaken(
        [&](size_t place) { return taken.insert(static_cast<int>(place)).second; });
    EXPECT_EQ(taken, living);
    for (const EnemyManager::ActorMonster& actor : enemies->actorMonster) {
        // Spawned in the last few steps; none has walked far yet.
        Vector3 p = actor.monster->transform.position();
        EXPECT_GE(p.x, -5.1f);
        EXPECT_LE(p.x, 6.1f);
        // Monsters start above or below the field, so the height is compared without its sign.
        EXPECT_GE(std::fabs(p.y), 10.8f);
        EXPECT_LE(std::fabs(p.y), 12.5f);
    }
}

TEST_F(Waves, SpawningWaitsWhileAHundredMonstersLive) {
    enemies->StageStart(99);
    const size_t queued = enemies->currentStageMonster.size();
    ASSERT_GT(queued, 110u);
    // Spawning moves the head index forward and leaves the spawned entries in the vector, so the
    // size alone would not tell how many still wait.
    auto waiting = [&] { return enemies->currentStageMonster.size() - enemies->currentStageMonsterHead; };
    // Ten steps more than the limit allows: without the limit 110 monsters would be living here.
    Step(110);
    EXPECT_EQ(enemies->actorMonster.size(), 100u);
    EXPECT_EQ(waiting(), queued - 100);
    Step(3);
    EXPECT_EQ(waiting(), queued - 100);

    // One death makes room for exactly one spawn on the next step. The newcomer is number 101,
    // since numbers go on counting and a freed one is not handed out again.
    enemies->Free(*enemies->actorMonster.front().monster, true);
    EXPECT_EQ(enemies->actorMonster.size(), 99u);
    Step();
    EXPECT_EQ(enemies->actorMonster.size(), 100u);
    EXPECT_EQ(waiting(), queued - 101);
    EXPECT_EQ(enemies->actorMonster.back().monsterNo, 101);
}

TEST_F(Waves, TheFallbackArmsTwentySecondsAfterTheQueueEmptiesAndOnlyOnce) {
    enemies->StageStart(1);
    Step();
    ASSERT_TRUE(enemies->currentStageMonster.empty());
    // About 19.9 s, just short of the limit. The ten steps after it add 0.2 s and carry the timer
    // past 20 s.
    Step(static_cast<int>(19.9f / 0.02f));
    EXPECT_FALSE(enemies->_startNextStageTimer);
    Step(10);
    EXPECT_TRUE(enemies->_startNextStageTimer);
    // The next stage re-arms it.
    enemies->StageNext(2);
    EXPECT_FALSE(enemies->_startNextStageTimer);
    EXPECT_EQ(enemies->_timer, 0.0f);
}

TEST_F(Waves, StageEndFreesEveryMonsterWithoutCreditAndEmptiesTheQueue) {
    // Stage 21 is an ordinary one with far more than five monsters, so the end comes with some on
    // the field and others still queued.
    enemies->StageStart(20 + 1);
    Step(5);
    ASSERT_EQ(enemies->actorMonster.size(), 5u);
    enemies->StageEnd();
    EXPECT_TRUE(enemies->actorMonster.empty());
    EXPECT_TRUE(enemies->currentStageMonster.empty());
    EXPECT_FALSE(enemies->Started);
    int taken = 0;
    enemies->monsterPlaces.ForEachTaken([&](size_t) { return ++taken > 0; });
    EXPECT_EQ(taken, 0) << "every place is given back";
    // A freed slot must keep nothing of its last monster: number, type and animation controller
    // are all back to empty before the slot is used again.
    for (GameObject* slot : enemies->Monsters) {
        EXPECT_FALSE(slot->activeSelf());
        EXPECT_EQ(status(*slot).MonsterNo, 0);
        EXPECT_EQ(status(*slot).MonsterType, MonsterType::None);
        EXPECT_TRUE(
            slot->transform.Find("Animation")->gameObject().GetComponent<Animator>()->controller.empty());
    }
    Step(5);
    EXPECT_TRUE(enemies->actorMonster.empty()) << "an ended run spawns nothing";
}

TEST_F(Waves, PoolsAreBuiltOnceAtTheirSizes) {
    enemies->DataLoad();
    // Exact sizes, so a load that added to pools already filled would show up as a larger count.
    EXPECT_EQ(enemies->monsterByType.size(), 32u);
    EXPECT_EQ(enemies->Monsters.size(), 200u);
    EXPECT_EQ(enemies->listBulletPool.size(), 150u);
    EXPECT_EQ(enemies->ExplosionPool.size(), 50u);
    for (auto* pool : {&enemies->gunnerEffectList, &enemies->sniperEffectList, &enemies->bomberEffectList,
                       &enemies->pistolEffectList}) {
        EXPECT_EQ(pool->size(), 20u);
    }
}

TEST_F(Waves, CloudInitResetsTheWaveStateButKeepsThePools) {
    enemies->StageStart(3);
    // Stage 3 queues three monsters, so after two steps two are living and one waits, and the
    // reset has both kinds to clear.
    Step(2);
    enemies->CloudInit();
    EXPECT_TRUE(enemies->actorMonster.empty());
    EXPECT_TRUE(enemies->currentStageMonster.empty());
    EXPECT_EQ(enemies->monsterNo, 1);
    EXPECT_FALSE(enemies->Started);
    EXPECT_EQ(enemies->Monsters.size(), 200u);
}

using ChampionBanner = MonsterField;

TEST_F(ChampionBanner, HidesItself2Point5SecondsAfterEachShow) {
    GameObject* banner = nullptr;
    scene.Build([&] { banner = &BuildChampionBanner(scene, scene.CreateObject("Canvas").transform); });
    ASSERT_FALSE(banner->activeSelf());
    for (int show = 0; show < 2; ++show) {
        banner->SetActive(true);
        // The two step counts enclose the 2.5 s: after 124 steps the banner has shown for 2.48 s,
        // after 126 for 2.52 s.
        Step(124); // 2.48 s
        EXPECT_TRUE(banner->activeSelf()) << "show " << show;
        Step(2);
        EXPECT_FALSE(banner->activeSelf()) << "show " << show;
        // A second of hiding before the next show; the second pass then proves that the countdown
        // starts anew and does not go on from the first.
        Step(50);
    }
}

} // namespace
} // namespace fm::test
