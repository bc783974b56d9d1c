/*
 * Plays shop purchases, coupon codes, popup messages and the end-of-run video offer through the
 * game controller, and checks what they leave in the player record, the store and the time scale.
 * ShopTest adds a scripted advert service, a popup and a coupon field to the flow fixture. The
 * parameterised suites run one purchase per row, while the plain tests play longer sequences. A
 * test sets the advert's answer before the purchase that asks for it. Timed effects need both the
 * device clock and the scene moved on, which Later does in that order.
 */
#include <chrono>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/InputField.h"
#include "engine/scene/Text.h"

#include "game/data/EnumNames.h"
#include "game/flow/FlowFixture.h"
#include "game/services/AdsManager.h"
#include "game/ui/PopupScript.h"
#include "game/ui/SpeedBtnScript.h"

#include "support/ScriptedAds.h"

namespace fm::test {
namespace {

using Result = RewardedAdService::ShowResult;

// The controller with an advert service the test answers, the message popup and the coupon field.
class ShopTest : public FlowFixture {
protected:
    // The scene creates these objects and the fixture keeps plain pointers to them. The popup
    // starts inactive so that a test can tell a shown message from the starting state. The advert
    // service points at the ads member, so a test can still change its answer up to the moment a
    // video is asked for.
    void BeforeStart() override {
        scene.Build([&] {
            scene.CreateObject("AdsManager").AddComponent<AdsManager>().service = &ads;
            popup = &scene.CreateObject("Popup");
            popupText = &scene.CreateObject("Text", &popup->transform).AddComponent<Text>();
            popup->AddComponent<PopupScript>().textColor = popupText;
            popup->SetActive(false);
            coupon = &scene.CreateObject("CouponText").AddComponent<InputField>();
        });
        managers->PopupObj = popup;
        managers->CouponText = coupon;
    }

    // Overwrites both balances and saves at once. A purchase that reloads the record would
    // otherwise replace unsaved amounts with the stored ones.
    void Afford(int gold, int diamond) {
        record().resource.gold = gold;
        record().resource.diamond = diamond;
        data->SaveData();
    }

    // Lets the device clock run on, then one cool-down round of the interface.
    void Later(int seconds) {
        // The clock moves first, so the round that follows already sees the new time. With 50
        // fixed steps to a second, 51 steps contain a full one-second round wherever the previous
        // one stopped.
        services.clock.Advance(std::chrono::seconds(seconds));
        StepFixed(scene, 51); // a little over a second of fixed steps: one round
    }

    // The default of -1 cannot be mistaken for a real balance, so a missing entry fails the
    // comparison instead of passing as 0.
    int StoredGold() { return prefs().GetInt("gold", -1); }
    int StoredDiamond() { return prefs().GetInt("diamond", -1); }
    // Every card the player was ever given: those in hand and those spent on level-ups.
    int Cards() {
        // Levelling up spends cards, so the count alone would drop after a purchase. Adding back
        // the price of each level already passed keeps the total steady: a soldier at level 3 with
        // none in hand counts soldierLevel[1] + soldierLevel[2], which is 5 + 15 = 20 cards.
        int total = 0;
        for (const auto& [type, sd] : record().soldier) {
            total += sd.count;
            for (int level = 1; level < sd.level; ++level)
                total += TableData::soldierLevel[level];
        }
        return total;
    }
    // Sums levels rather than counting items, because a draw may add a new item at level 1 or
    // raise one already owned. Both add exactly 1 here.
    int ItemLevels() {
        int total = 0;
        for (const auto& [type, bd] : record().buff)
            total += bd.level;
        return total;
    }

    ScriptedAds ads;
    GameObject* popup = nullptr;
    Text* popupText = nullptr;
    InputField* coupon = nullptr;
};

// One shop entry and its effect on a record holding 10000 gold and 1000 diamonds. silverBonus and
// timeScale are the values after the purchase, not changes, so rows without such an effect carry
// 1.
struct EntryCase {
    ShopType type;
    int goldChange; // a video's gold is the video gold amount, 148 at base level 1
    int diamondChange;
    int cardsGained;
    int itemLevelsGained; // over all items
    float silverBonus;
    float timeScale;
};

// GoogleTest finds this function through the type's namespace and prints the entry's name on a
// failure, instead of a dump of the struct's bytes.
void PrintTo(const EntryCase& c, std::ostream* out) {
    *out << ToString(c.type);
}

class ShopEntryTest : public ShopTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(ShopEntryTest, TakesItsPriceAndGivesItsEffect) {
    const EntryCase& c = GetParam();
    Afford(10000, 1000);
    const int cards = Cards();
    const int items = ItemLevels();
    // No button is passed, so the purchase has to work without one to swap for a count-down.
    managers->ShopBuy(c.type, nullptr, false);
    EXPECT_EQ(record().resource.gold, 10000 + c.goldChange);
    EXPECT_EQ(record().resource.diamond, 1000 + c.diamondChange);
    EXPECT_EQ(StoredGold(), record().resource.gold); // saved together with what it bought
    EXPECT_EQ(StoredDiamond(), record().resource.diamond);
    EXPECT_EQ(Cards() - cards, c.cardsGained);
    EXPECT_EQ(ItemLevels() - items, c.itemLevelsGained);
    // The values 1, 1.5 and 2 are exact in binary, so plain equality is enough for these floats.
    EXPECT_EQ(data->GetSilverBonus(), c.silverBonus);
    EXPECT_EQ(scene.time().timeScale, c.timeScale);
    EXPECT_TRUE(services.log.Contains("구매 성공 shoptype : " + ToString(c.type)));
}

// GoldDia pays three times the video gold, 3 x 148 = 444, for 50 diamonds. The video rows rely on
// the scripted advert counting as watched when a test leaves it alone. GoogleTest needs the
// generated names to be unique, so an entry can appear here once.
INSTANTIATE_TEST_SUITE_P(Entries, ShopEntryTest,
                         ::testing::Values(EntryCase{ShopType::SoldierBuy, -3000, 0, 1, 0, 1.0f, 1.0f},
                                           EntryCase{ShopType::ItemBuy, 0, -100, 0, 1, 1.0f, 1.0f},
                                           EntryCase{ShopType::GoldVideo, 148, 0, 0, 0, 1.0f, 1.0f},
                                           EntryCase{ShopType::GoldDia, 444, -50, 0, 0, 1.0f, 1.0f},
                                           EntryCase{ShopType::DiamondVideo, 0, 30, 0, 0, 1.0f, 1.0f},
                                           EntryCase{ShopType::Silver15, 0, 0, 0, 0, 1.5f, 1.0f},
                                           EntryCase{ShopType::Silver20, 0, -100, 0, 0, 2.0f, 1.0f},
                                           EntryCase{ShopType::GameSpeed15, 0, 0, 0, 0, 1.0f, 1.5f},
                                           EntryCase{ShopType::GameSpeed20, 0, -100, 0, 0, 1.0f, 2.0f}),
                         [](const auto& info) { return ToString(info.param.type); });

struct RefusedCase {
    ShopType type;
    int gold;
    int diamond;
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << ToString(c.type);
}

class RefusedPurchaseTest : public ShopTest, public ::testing::WithParamInterface<RefusedCase> {};

// A refusal must leave both balances and the cards as they were. CheckAddShop still answering true
// shows that no cool-down was started either, so the player can try again at once.
TEST_P(RefusedPurchaseTest, ChangesNothing) {
    const RefusedCase& c = GetParam();
    Afford(c.gold, c.diamond);
    const int cards = Cards();
    managers->ShopBuy(c.type, nullptr, false);
    EXPECT_EQ(record().resource.gold, c.gold);
    EXPECT_EQ(record().resource.diamond, c.diamond);
    EXPECT_EQ(Cards(), cards);
    EXPECT_EQ(scene.time().timeScale, 1.0f);
    EXPECT_TRUE(ui->CheckAddShop(c.type));
}

// The first four rows are one short of the price in the currency the entry takes and rich in the
// other: 2999 of 3000 gold, 99 of 100 and 49 of 50 diamonds. The wrong balance therefore cannot
// pay.
INSTANTIATE_TEST_SUITE_P(ShortOrUnknown, RefusedPurchaseTest,
                         ::testing::Values(RefusedCase{ShopType::SoldierBuy, 2999, 1000},
                                           RefusedCase{ShopType::ItemBuy, 10000, 99},
                                           RefusedCase{ShopType::GoldDia, 10000, 49},
                                           RefusedCase{ShopType::GameSpeed20, 10000, 99},
                                           RefusedCase{ShopType::Buy, 10000, 1000}), // a text key, no entry
                         [](const auto& info) { return ToString(info.param.type); });

// NotReady carries the answer Finished on purpose: if readiness were ignored, the reward would be
// paid and the test would fail.
struct UnwatchedCase {
    const char* name;
    bool ready;
    Result answer;
};

void PrintTo(const UnwatchedCase& c, std::ostream* out) {
    *out << c.name;
}

class UnwatchedVideoTest : public ShopTest, public ::testing::WithParamInterface<UnwatchedCase> {};

// Asking for the video is what uses up the entry, not watching it. CheckAddShop answers false
// afterwards, although no diamonds were paid.
TEST_P(UnwatchedVideoTest, GrantsNothingButStartsTheCoolDown) {
    ads.ready = GetParam().ready;
    ads.answer = GetParam().answer;
    const int diamonds = record().resource.diamond;
    managers->ShopBuy(ShopType::DiamondVideo, nullptr, false);
    EXPECT_EQ(record().resource.diamond, diamonds);
    EXPECT_FALSE(ui->CheckAddShop(ShopType::DiamondVideo));
}

INSTANTIATE_TEST_SUITE_P(Videos, UnwatchedVideoTest,
                         ::testing::Values(UnwatchedCase{"NotReady", false, Result::Finished},
                                           UnwatchedCase{"Skipped", true, Result::Skipped},
                                           UnwatchedCase{"Failed", true, Result::Failed}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopTest, AVideoCoolDownBlocksTheEntryForTenMinutesOfDeviceTime) {
    managers->ShopBuy(ShopType::GoldVideo, nullptr, false);
    const int gold = record().resource.gold;
    // At 599 of 600 seconds the second purchase must still change nothing. One more second opens
    // the entry, and a third purchase pays again.
    Later(599);
    managers->ShopBuy(ShopType::GoldVideo, nullptr, false);
    EXPECT_EQ(record().resource.gold, gold);
    Later(1);
    EXPECT_TRUE(ui->CheckAddShop(ShopType::GoldVideo));
    managers->ShopBuy(ShopType::GoldVideo, nullptr, false);
    EXPECT_GT(record().resource.gold, gold);
}

TEST_F(ShopTest, TheBuyButtonMakesWayForItsCountDownUntilTheTimerEnds) {
    GameObject *entry = nullptr, *buy = nullptr, *cool = nullptr;
    Text* countdown = nullptr;
    scene.Build([&] {
        entry = &scene.CreateObject("ShopGoldVideo");
        buy = &scene.CreateObject("Button", &entry->transform);
        cool = &scene.CreateObject("CoolBtn", &entry->transform);
        countdown = &scene.CreateObject("BtnText", &cool->transform).AddComponent<Text>();
        cool->SetActive(false);
    });
    // ShopBuy receives the buy button alone, so CoolBtn and its text have to be reached through
    // the scene objects built above.
    managers->ShopBuy(ShopType::GoldVideo, buy, false);
    EXPECT_FALSE(buy->activeSelf());
    EXPECT_TRUE(cool->activeSelf());
    // A round without device time writes the first text. Either side of the ten-minute mark is
    // accepted, and seconds are not padded, hence "10:0". After 545 seconds 600 - 545 = 55 remain,
    // and the last 55 bring the button back.
    Later(0);
    EXPECT_TRUE(countdown->text == "9:59" || countdown->text == "10:0") << countdown->text;
    Later(545);
    EXPECT_EQ(countdown->text, "0:55");
    Later(55);
    EXPECT_TRUE(buy->activeSelf());
    EXPECT_FALSE(cool->activeSelf());
}

TEST_F(ShopTest, TheStrongerSpeedTakesOverWhenTheWeakerEnds) {
    Afford(0, 1000);
    managers->ShopBuy(ShopType::GameSpeed15, nullptr, false);
    Later(100);
    managers->ShopBuy(ShopType::GameSpeed20, nullptr, false);
    EXPECT_FALSE(ui->CheckAddShop(ShopType::GameSpeed15)); // blocked while the 2x runs
    // The clock now stands 1200 seconds after the 1.5x purchase and 1100 after the 2x one, so the
    // 2x must still hold. A further 100 seconds complete its own 1200 and the speed drops to
    // normal.
    Later(1100);
    EXPECT_EQ(managers->currentTimeScale, 2.0f);
    EXPECT_EQ(managers->currentGameSpeed, MaxGameSpeed::speed20);
    Later(100);
    EXPECT_EQ(managers->currentTimeScale, 1.0f);
    EXPECT_EQ(managers->currentGameSpeed, MaxGameSpeed::speed1);
    EXPECT_EQ(scene.time().timeScale, 1.0f);
}

TEST_F(ShopTest, BothSilverBonusesHandOverToEachOther) {
    Afford(0, 1000);
    managers->ShopBuy(ShopType::Silver15, nullptr, false);
    // The same offsets as in the speed test: the purchases lie 100 seconds apart, so for the last
    // 100 seconds the 2x bonus stands alone.
    Later(100);
    managers->ShopBuy(ShopType::Silver20, nullptr, false);
    EXPECT_EQ(data->GetSilverBonus(), 2.0f);
    Later(1100); // the 1.5x ends first
    EXPECT_EQ(data->GetSilverBonus(), 2.0f);
    Later(100);
    EXPECT_EQ(data->GetSilverBonus(), 1.0f);
}

// Calls ShopEnd directly, without timers. otherShop says whether the partner effect still runs: a
// 1.5x that ends leaves the 2x in force and the other way round, and without a partner the value
// returns to 1.
TEST_F(ShopTest, AnEndingEffectFallsBackToItsPartnerOrToNothing) {
    struct Case {
        ShopType ending;
        bool otherShop;
        float silverBonus;
        float timeScale;
    };
    const Case cases[] = {
        {ShopType::Silver15, true, 2.0f, 1.0f},    {ShopType::Silver15, false, 1.0f, 1.0f},
        {ShopType::Silver20, true, 1.5f, 1.0f},    {ShopType::Silver20, false, 1.0f, 1.0f},
        {ShopType::GameSpeed15, true, 1.0f, 2.0f}, {ShopType::GameSpeed15, false, 1.0f, 1.0f},
        {ShopType::GameSpeed20, true, 1.0f, 1.5f}, {ShopType::GameSpeed20, false, 1.0f, 1.0f},
        {ShopType::GoldVideo, true, 1.75f, 1.25f}, // not an effect: nothing changes
    };
    for (const Case& c : cases) {
        // Neither 1.75 nor 1.25 is a value an effect sets, so a value left alone can be told from
        // one that was reset.
        data->SetSilverBonus(1.75f);
        managers->SetGameSpeed(1.25f);
        managers->ShopEnd(c.ending, c.otherShop);
        // A row's silver column counts only when a silver entry ends, and its speed column only
        // when a speed entry ends. In the other case the starting value must survive, which also
        // proves that the two kinds of effect do not touch each other.
        EXPECT_EQ(data->GetSilverBonus(),
                  c.ending == ShopType::Silver15 || c.ending == ShopType::Silver20 ? c.silverBonus : 1.75f)
            << ToString(c.ending) << c.otherShop;
        EXPECT_EQ(managers->currentTimeScale,
                  c.ending == ShopType::GameSpeed15 || c.ending == ShopType::GameSpeed20 ? c.timeScale
                                                                                         : 1.25f)
            << ToString(c.ending) << c.otherShop;
    }
}

TEST_F(ShopTest, TheSpeedButtonCyclesThroughTheBoughtSpeeds) {
    struct Case {
        MaxGameSpeed bought;
        std::vector<float> presses; // what each press answers
    };
    const Case cases[] = {
        {MaxGameSpeed::speed1, {SpeedBtnScript::kNothingBought, SpeedBtnScript::kNothingBought}},
        {MaxGameSpeed::speed15, {1.5f, 1.0f, 1.5f}},
        {MaxGameSpeed::speed20, {1.5f, 2.0f, 1.0f, 1.5f}},
    };
    for (const Case& c : cases) {
        // Each case starts from normal speed, since a press depends on the speed in use. With the
        // 2x bought the presses go 1 to 1.5, 2, back to 1 and on to 1.5.
        managers->SetGameSpeed(1.0f);
        managers->currentGameSpeed = c.bought;
        for (float expected : c.presses) {
            EXPECT_EQ(managers->ChangeGameSpeed(), expected) << ToString(c.bought);
            // kNothingBought is an answer for the caller and not a speed, so the scene has to stay
            // at 1.
            const float inUse = expected == SpeedBtnScript::kNothingBought ? 1.0f : expected;
            EXPECT_EQ(scene.time().timeScale, inUse) << ToString(c.bought);
        }
    }
}

TEST_F(ShopTest, ABoughtSpeedWaitsWhileThePauseHoldsTime) {
    Afford(0, 1000);
    scene.time().timeScale = 0.0f; // the settings panel is open
    // The purchase must not restart time behind the pause. The bought speed is remembered apart
    // from the scene's time scale, and ChosenTimeScale gives it back for later.
    managers->ShopBuy(ShopType::GameSpeed20, nullptr, true);
    EXPECT_EQ(scene.time().timeScale, 0.0f);
    EXPECT_EQ(managers->ChosenTimeScale(), 2.0f);
}

TEST_F(ShopTest, APurchaseDuringARunKeepsTheRunsStage) {
    Afford(0, 1000);
    managers->StageStart();
    managers->StageNext();
    managers->StageNext();
    const int stage = record().defaultData.lastClearStage;
    // The stage counter is stored once, at the first start, so a purchase that reloaded the record
    // would put it back to 1. The check makes sure the run has passed that value, as the
    // comparison below would otherwise prove nothing.
    ASSERT_GT(stage, 1);
    managers->ShopBuy(ShopType::GameSpeed20, nullptr, true);
    EXPECT_EQ(record().defaultData.lastClearStage, stage);
}

TEST_F(ShopTest, ItemBuyNeverRaisesAnItemPastItsLimit) {
    int limited = 0;
    for (const auto& [key, row] : TableData::buffData) {
        if (row.maxValue == 0) continue;
        // Puts each limited item at its highest level; a maxValue of 0 means the item has no
        // limit. The counter guards against a table without limits, where the test would pass
        // without testing anything.
        record().buff[key] = {key, row.maxValue, 0};
        ++limited;
    }
    ASSERT_GT(limited, 0);
    // Exactly enough diamonds for 30 draws at 100 each. Afford saves the whole record, so it has
    // to follow the loop above for the full levels to reach the store.
    Afford(0, 100 * 30);
    const int levels = ItemLevels();
    for (int i = 0; i < 30; ++i)
        managers->ShopBuy(ShopType::ItemBuy, nullptr, false);
    EXPECT_EQ(ItemLevels(), levels + 30); // every draw found an item that could still grow
    for (const auto& [key, row] : TableData::buffData) {
        if (row.maxValue != 0) {
            EXPECT_EQ(record().buff[key].level, row.maxValue) << key;
        }
    }
}

TEST_F(ShopTest, CouponsPayOnceAndSayWhy) {
    struct Step {
        const char* typed;
        const char* popup; // "" when no popup shows
        int diamonds;
    };
    // The steps build on each other: the second pays because the code is new, the third fails
    // because the second marked it as used. The balance starts at the 200 diamonds of a first run.
    const Step steps[] = {
        {"", "", 200},
        {"Brightelm", "Get Diamond + 100", 300},
        {"Brightelm", "This coupon has already been used.", 300},
        {"brightelm", "Error Code!!", 300}, // codes are exact
        {"nonsense", "Error Code!!", 300},
        {"gold", "Error Code!!", 300}, // names another stored entry, which is no coupon mark
        {"Lanternhook", "Get Diamond + 100", 400},
    };
    for (const Step& s : steps) {
        // No scene time passes between the steps, so a message left from the previous one has to
        // be cleared by hand.
        popup->SetActive(false);
        popupText->text.clear();
        coupon->SetTextAsTyped(s.typed);
        managers->CouponCheck();
        EXPECT_EQ(popup->activeSelf(), *s.popup != '\0') << s.typed;
        EXPECT_EQ(popupText->text, s.popup) << s.typed;
        EXPECT_EQ(record().resource.diamond, s.diamonds) << s.typed;
        EXPECT_EQ(StoredDiamond(), s.diamonds) << s.typed;
    }
    // The mark is an entry named after the code itself. That is why a typed name of some other
    // entry must not be taken for a used coupon.
    EXPECT_EQ(prefs().GetInt("Brightelm", 0), 1);
}

TEST_F(ShopTest, ThePopupFadesAndHidesAfterTwoSecondsAndANewMessageStartsAgain) {
    managers->SetPopup("first");
    StepFixed(scene, 50);
    managers->SetPopup("second");
    // Two seconds are 100 steps. At this point 149 steps have passed since the first message but
    // 99 since the second, so the popup is still up only if the second restarted the time. Two
    // more steps take it past the end.
    StepFixed(scene, 99);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_LT(popupText->color.a, 1.0f);
    EXPECT_EQ(popupText->text, "second");
    StepFixed(scene, 2);
    EXPECT_FALSE(popup->activeSelf());
}

class RunEndOfferTest : public ShopTest {
protected:
    // A run that ends with 500 silver left: the reward screen has paid its gold once.
    int EndRun() {
        managers->StageStart();
        // Set after StageStart, because starting a run gives startGold a fresh value from the base
        // level.
        record().resource.startGold = 500;
        managers->StageReward();
        return record().rewardData.gold;
    }
};

TEST_F(RunEndOfferTest, AWatchedVideoPaysThreeTimesMoreAndEndsTheRun) {
    const int reward = EndRun();
    ASSERT_GT(reward, 0);
    // The balance already holds the reward once, so a watched video brings the total to four times
    // the reward. The amount is read before StageEndX2, since ending a run clears the reward.
    const int paidOnce = record().resource.gold;
    managers->StageEndX2();
    EXPECT_EQ(record().resource.gold, paidOnce + 3 * reward);
    EXPECT_EQ(StoredGold(), paidOnce + 3 * reward);
    EXPECT_EQ(managers->currentState, GameState::StageEndEnd);
}

TEST_F(RunEndOfferTest, ASkippedVideoLeavesTheRewardScreenAsItWas) {
    ads.answer = Result::Skipped;
    EndRun();
    const int paidOnce = record().resource.gold;
    managers->StageEndX2();
    EXPECT_EQ(record().resource.gold, paidOnce);
    // The run must still count as started, or the player could not leave through the normal
    // button. StageEnd then ends it without paying the reward a second time.
    EXPECT_TRUE(managers->stageStart);
    managers->StageEnd(false); // the reward button still ends the run
    EXPECT_EQ(managers->currentState, GameState::StageEndEnd);
    EXPECT_EQ(record().resource.gold, paidOnce);
}

TEST_F(ShopTest, TheLinksOpenTheirPagesAndTheReviewIsMarkedDone) {
    managers->OpenReviewPanel();
    managers->OpenTwitter();
    managers->OpenInstagram();
    managers->OpenFacebook();
    // Compares the whole list, so a page opened twice, left out or opened in another order fails.
    EXPECT_EQ(services.urls.opened,
              (std::vector<std::string>{managers->ReviewUrl, managers->TwitterUrl, managers->InstagramUrl,
                                        managers->FacebookUrl}));
    EXPECT_EQ(prefs().GetInt("review", 0), 1);
}

} // namespace
} // namespace fm::test
