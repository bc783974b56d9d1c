/*
 * Drives one interface controller through the reward screen, the in-run prices, the pooled damage
 * numbers and the pooled health bars. The fixture hangs bare widgets and two templates on the
 * controller. Each test then sets the run's inputs in the record, the run data or the buff fields,
 * calls the controller, and reads back widget texts, pooled objects or stored preferences. Time
 * passes only through Step, at 0.02 s a step. The pool tests index the lists directly, so they
 * depend on 50 numbers and 30 bars being taken in order from entry 0.
 */
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#include "engine/scene/RenderComponents.h"

#include "game/flow/FlowFixture.h"

namespace fm::test {
namespace {

// The interface controller with the reward screen's and price labels' widgets, and the two pools.
class UiFixture : public FlowFixture {
protected:
    void BeforeStart() override {
        scene.Build([&] {
            // The list holds the addresses of the controller's pointer fields, so each pass can
            // aim another field at its new label. A list of the pointers themselves would only
            // change copies.
            for (Text** field :
                 {&ui->SilverResultText, &ui->GoldResultText, &ui->StageResultText, &ui->GoldResultText_Stage,
                  &ui->TotalGoldText, &ui->MvpFirstText, &ui->MvpSecondText, &ui->MvpThirdText,
                  &ui->SoldierSilverPrice, &ui->AttackUpPriceText, &ui->StageText}) {
                *field = &scene.CreateObject("label").AddComponent<Text>();
            }
            for (Image** field : {&ui->MvpFirst, &ui->MvpSecond, &ui->MvpThird}) {
                *field = &scene.CreateObject("place").AddComponent<Image>();
            }
            ui->RewardPanel = &scene.CreateObject("RewardPanel");
            ui->SpaceWorldCanvas = &scene.CreateObject("SpaceWorldCanvas");
            ui->GunnerSprite = "Soldier_Gunner1";
            ui->SniperSprite = "Soldier_Sniper1";
            ui->BomberSprite = "Soldier_Bomb1";
        });
        // Starts hidden, so that finding the panel active after StageReward shows that the call
        // opened it.
        ui->RewardPanel->SetActive(false);
        ui->DamageText = &scene.RegisterTemplate([](Scene& s) -> GameObject& {
            GameObject& o = s.CreateObject("DamageText");
            // The scale of 0.5 is the base that the critical-hit test multiplies, so changing it
            // here breaks the sizes expected there.
            o.transform.localScale = {0.5f, 0.5f, 1.0f};
            o.AddComponent<Text>();
            return o;
        });
        ui->HpBar = &scene.RegisterTemplate([](Scene& s) -> GameObject& {
            GameObject& o = s.CreateObject("HpBar");
            // The child must be called "bar": the bar-passing test looks it up by that name to
            // give it to the monster's status.
            s.CreateObject("bar", &o.transform).AddComponent<Image>();
            return o;
        });
    }
};

// --- reward screen ----------------------------------------------------------------------------------------

TEST_F(UiFixture, RewardGoldGrowsWithTheStageSilverAndTreasure) {
    // Stage 10 gives 550, and 1234 silver shows as 123, a tenth without its fraction. The treasure
    // value of 20 acts as a percentage on the sum: 673 * 1.2 is 807.6, shown and recorded as 808.
    record().defaultData.lastClearStage = 10;
    record().resource.startGold = 1234;
    ui->buffTreasureValue = 20;
    ui->RewardMiddleBottomDataUpdate(false);
    EXPECT_EQ(record().rewardData.gold, 808);
    EXPECT_EQ(ui->GoldResultText_Stage->text, "550");
    EXPECT_EQ(ui->GoldResultText->text, "123");
    EXPECT_EQ(ui->TotalGoldText->text, "808");
    EXPECT_EQ(ui->StageResultText->text, "10");
    EXPECT_EQ(prefs().GetInt("lastStage", 0), 10);
}

TEST_F(UiFixture, AGivenUpRunShowsNothingEarnedButKeepsTheStage) {
    record().defaultData.lastClearStage = 7;
    // The run does hold silver here, so the zeros below come from the give-up flag and not from an
    // empty purse.
    record().resource.startGold = 900;
    ui->RewardMiddleBottomDataUpdate(true);
    EXPECT_EQ(record().rewardData.gold, 0);
    EXPECT_EQ(ui->SilverResultText->text, "0");
    EXPECT_EQ(ui->TotalGoldText->text, "0");
    EXPECT_EQ(ui->StageResultText->text, "7");
    EXPECT_EQ(prefs().GetInt("lastStage", 0), 7);

    // A worse run on the same preferences: stage 1 must not overwrite the 7 stored above.
    record().defaultData.lastClearStage = 1;
    record().resource.startGold = 0;
    ui->RewardMiddleBottomDataUpdate(false);
    EXPECT_EQ(record().rewardData.gold, 10);      // stage 1, no silver: 10 gold
    EXPECT_EQ(prefs().GetInt("lastStage", 0), 7); // the best stage stays
}

TEST_F(UiFixture, ThePodiumRanksByKillsAndCountsEveryKill) {
    // Gunner and sniper tie at 12, and the gunner takes second place. The witch comes fourth and
    // so needs no picture, but her 4 kills still count: 12 + 12 + 30 + 4 = 58.
    data->dicMvpSoldier = {{SoldierType::Gunner1, 12},
                           {SoldierType::Sniper1, 12},
                           {SoldierType::Bomb1, 30},
                           {SoldierType::Witch1, 4}}; // the witch has no picture here
    // A total that is not zero tells adding to the stored kills apart from overwriting them.
    prefs().SetInt("totalKill", 100);
    ui->StageReward(false);
    EXPECT_TRUE(ui->RewardPanel->activeSelf());
    EXPECT_EQ(ui->MvpFirst->sprite, "Soldier_Bomb1");
    EXPECT_EQ(ui->MvpSecond->sprite, "Soldier_Gunner1");
    EXPECT_EQ(ui->MvpThird->sprite, "Soldier_Sniper1");
    // Texts are compared exactly: a filled place ends in a space, while an empty one, "Kill : 0",
    // does not.
    EXPECT_EQ(ui->MvpFirstText->text, "Kill : 30 ");
    EXPECT_EQ(ui->MvpThirdText->text, "Kill : 12 ");
    EXPECT_TRUE(services.log.Contains("mvp STart"));
    EXPECT_EQ(prefs().GetInt("totalKill", 0), 100 + 58);
}

TEST_F(UiFixture, EqualKillsRankByTheFirstKill) {
    // One sniper kill, then all 12 of the gunner's, then the sniper's other 11. The gunner reaches
    // 12 first, so only ranking by the first kill puts the sniper ahead.
    data->AddMvpSoldier(SoldierType::Sniper1);
    for (int i = 0; i < 12; ++i)
        data->AddMvpSoldier(SoldierType::Gunner1);
    for (int i = 0; i < 11; ++i)
        data->AddMvpSoldier(SoldierType::Sniper1);
    for (int i = 0; i < 30; ++i)
        data->AddMvpSoldier(SoldierType::Bomb1);
    ui->StageReward(false);
    EXPECT_EQ(ui->MvpFirst->sprite, "Soldier_Bomb1");
    EXPECT_EQ(ui->MvpSecond->sprite, "Soldier_Sniper1") << "12 kills each: the sniper scored first";
    EXPECT_EQ(ui->MvpThird->sprite, "Soldier_Gunner1");
}

TEST_F(UiFixture, ARunWithoutKillsShowsThreeEmptyPlaces) {
    ui->StageReward(false);
    for (Image* place : {ui->MvpFirst, ui->MvpSecond, ui->MvpThird})
        EXPECT_FALSE(place->gameObject().activeSelf());
    EXPECT_EQ(ui->MvpSecondText->text, "Kill : 0");
    // The fallback of -1 shows that a total of 0 was really stored, not merely missing.
    EXPECT_EQ(prefs().GetInt("totalKill", -1), 0);
}

// --- in-run prices and caption ----------------------------------------------------------------------------

TEST_F(UiFixture, PricesTurnRedWhenTheSilverIsShort) {
    managers->StageStart();
    data->actorSoldierCount = 3;
    ui->buffBoardValue = 10;
    // One silver short of the 360 price, yet enough for the 200 upgrade, so just one label changes
    // colour. Exactly 360, set below, counts as enough.
    record().resource.startGold = 359;
    ui->CheckSilverPriceIngame();
    EXPECT_EQ(ui->SoldierSilverPrice->text, "360");
    EXPECT_NE(ui->SoldierSilverPrice->color, Color::White());
    EXPECT_EQ(ui->AttackUpPriceText->text, "200");
    EXPECT_EQ(ui->AttackUpPriceText->color, Color::White());
    record().resource.startGold = 360;
    ui->CheckSilverPriceIngame();
    EXPECT_EQ(ui->SoldierSilverPrice->color, Color::White());
}

TEST_F(UiFixture, TheCaptionFollowsTheStageAndASecondLoadOnlyResetsIt) {
    ui->StageTextUpdate(12);
    EXPECT_EQ(ui->StageText->text, "- Stage 12 -");
    // The size before the second load is kept because building the pool again would lengthen the
    // list.
    const size_t pooled = ui->damageTextList().size();
    ui->DataLoad();
    EXPECT_EQ(ui->StageText->text, "- Stage 1 -");
    EXPECT_EQ(ui->damageTextList().size(), pooled);
}

// --- combat overlays --------------------------------------------------------------------------------------

TEST_F(UiFixture, PoolsAreBuiltOnceAtLoad) {
    EXPECT_EQ(ui->damageTextList().size(), 50u);
    EXPECT_EQ(ui->hpBarList().size(), 30u);
}

TEST_F(UiFixture, DamageNumbersRiseAndVanishTogether) {
    for (int i = 0; i < 10; ++i)
        ui->DamageTextOn(100 + i, {1.0f, 2.0f, 0.0f}, false);
    EXPECT_EQ(ui->shownDamageTexts(), 10u);
    GameObject& first = *ui->damageTextList()[0];
    EXPECT_EQ(first.GetComponent<Text>()->text, "100");
    Step(5); // 0.1 s
    EXPECT_NEAR(first.transform.position().y, 2.0f + 0.1f * 3.0f, 1e-4f);
    // 14 steps make 0.28 s, so the numbers still show. The next two reach 0.32 s, one step beyond
    // the 0.3 s limit, which leaves room for rounding.
    Step(9);
    EXPECT_EQ(ui->shownDamageTexts(), 10u);
    Step(2); // 0.3 s in all, give or take the rounding of the summed steps
    EXPECT_EQ(ui->shownDamageTexts(), 0u);
    EXPECT_FALSE(first.activeSelf());
}

TEST_F(UiFixture, NumbersShownTogetherAtOnePlaceStandApart) {
    const Vector3 at{1.0f, 2.0f, 0.0f};
    std::vector<Vector3> shown;
    for (int i = 0; i < 5; ++i) {
        ui->DamageTextOn(7, at, false);
        shown.push_back(ui->damageTextList()[i]->transform.position());
        EXPECT_LT((shown.back() - at).magnitude(), 0.4f) << "number " << i << " still shows over the monster";
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        // Each pair is compared once. Together with the 0.4 limit above, this makes the numbers
        // spread around the hit without drifting off it.
        for (size_t j = 0; j < i; ++j)
            EXPECT_GE((shown[i] - shown[j]).magnitude(), 0.38f) << "numbers " << j << " and " << i;
    }
}

TEST_F(UiFixture, CriticalHitsShowLargerAndRed) {
    ui->DamageTextOn(250, {}, true);
    ui->DamageTextOn(250, {}, false);
    const GameObject& critical = *ui->damageTextList()[0];
    const GameObject& normal = *ui->damageTextList()[1];
    EXPECT_FLOAT_EQ(critical.transform.localScale.x, 0.5f * 1.3f);
    EXPECT_NE(critical.GetComponent<Text>()->color, Color::White());
    EXPECT_FLOAT_EQ(normal.transform.localScale.x, 0.5f);
    EXPECT_EQ(normal.GetComponent<Text>()->color, Color::White());
}

TEST_F(UiFixture, WhenEveryNumberIsShownTheLastOneIsReused) {
    for (int i = 0; i < 50; ++i)
        ui->DamageTextOn(i, {}, false);
    ui->DamageTextOn(999, {}, false);
    // The 51st number overwrites entry 49, not the oldest one in entry 0, and the count stays at
    // 50.
    EXPECT_EQ(ui->damageTextList()[49]->GetComponent<Text>()->text, "999");
    EXPECT_EQ(ui->shownDamageTexts(), 50u);
    EXPECT_EQ(ui->damageTextIndex, 0);
}

// A full pool hidden again, by the numbers' time running out or by the run's end, is taken from its first
// number on, as at the start.
TEST_F(UiFixture, AFullPoolHiddenAgainIsTakenFromTheStart) {
    // 20 steps are 0.4 s, past the 0.3 s a number lives; StageEnd hides them with no time passing.
    const std::function<void()> hides[] = {[&] { Step(20); }, [&] { ui->StageEnd(); }};
    for (size_t h = 0; h < std::size(hides); ++h) {
        // The previous round leaves 999 on show and the index moved on, so both are reset before
        // the pool is filled again.
        ui->StageEnd();
        ui->damageTextIndex = 0;
        for (int i = 0; i < 50; ++i)
            ui->DamageTextOn(i, {}, false);
        hides[h]();
        ui->DamageTextOn(999, {}, false);
        EXPECT_EQ(ui->damageTextList()[0]->GetComponent<Text>()->text, "999") << "hidden by way " << h;
        // Entry 49 keeping its old text shows that the number did not go through the full-pool
        // reuse.
        EXPECT_EQ(ui->damageTextList()[49]->GetComponent<Text>()->text, "49") << "hidden by way " << h;
        EXPECT_EQ(ui->shownDamageTexts(), 1u) << "hidden by way " << h;
    }
}

TEST_F(UiFixture, BarsPassFromTheMonstersHitLongestAgo) {
    std::vector<GameObject*> monsters;
    scene.Build([&] {
        // One monster more than there are bars, so the last one has to take the first one's bar.
        for (int i = 0; i < 31; ++i) {
            GameObject& m = scene.CreateObject("Monster");
            m.layer = scene.layers().Define("Monster");
            m.transform.localPosition = {static_cast<float>(i), 0.0f, 0.0f};
            m.AddComponent<EnemyStatus>();
            monsters.push_back(&m);
        }
    });
    for (GameObject* m : monsters) {
        GameObject* bar = ui->SetHpBar(*m, m->GetComponent<EnemyStatus>());
        // The status holds the inner "bar" object, not the pooled root. SetHpBar clears this field
        // when the bar goes to another monster, as monster 0 shows below.
        m->GetComponent<EnemyStatus>()->HpBar = &bar->transform.Find("bar")->gameObject();
    }
    GameObject* firstBar = ui->hpBarList()[0];
    EXPECT_EQ(firstBar->transform.parent(), &monsters[30]->transform);
    EXPECT_FLOAT_EQ(firstBar->transform.position().y, 0.7f);
    EXPECT_EQ(monsters[0]->GetComponent<EnemyStatus>()->HpBar, nullptr); // told it lost its bar
    // Bars 0 to 29 went out in order and the 31st request wrapped round to bar 0, so bar 1 is
    // next.
    EXPECT_EQ(ui->hpbarIndex, 1);
}

TEST_F(UiFixture, AFieldBossBarSitsOneUnitHigher) {
    GameObject* boss = nullptr;
    scene.Build([&] {
        boss = &scene.CreateObject("FieldBoss");
        boss->layer = scene.layers().Define("FieldBoss");
    });
    // 1.7 is the ordinary monster's 0.7 plus one unit, with the holder at height 0. The status
    // argument may be left out.
    EXPECT_FLOAT_EQ(ui->SetHpBar(*boss)->transform.position().y, 1.7f);
}

TEST_F(UiFixture, TheRunEndHidesEveryNumberStillShown) {
    for (int i = 0; i < 5; ++i)
        ui->DamageTextOn(i, {}, false);
    // No step runs before this, so the numbers are hidden by the call itself and not by their time
    // running out.
    ui->StageEnd();
    EXPECT_EQ(ui->shownDamageTexts(), 0u);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(ui->damageTextList()[i]->activeSelf());
}

} // namespace
} // namespace fm::test
