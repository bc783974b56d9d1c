/*
 * Runs the rewarded break in a small scene made of a card, its countdown label and the service
 * that drives both. The tests start a break with Show, let time pass with Frames or cut it short
 * with Skip, then read the answer stored by the callback, the card and the time scale. SetUp
 * leaves the time scale at 0, so a countdown that used scaled time would never finish here.
 */
#include "game/services/RewardedBreak.h"

#include <gtest/gtest.h>
#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"

#include "support/TestServices.h"

namespace fm::test {
namespace {

using Result = RewardedAdService::ShowResult;

// The break as the reward screen meets it: the game stands still (time scale 0) while it counts down.
class RewardedBreakTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Build([&] {
            breakService = &scene.CreateObject("AdsManager").AddComponent<RewardedBreak>();
            overlay = &scene.CreateObject("RewardedBreak");
            countdown = &scene.CreateObject("Countdown", &overlay->transform).AddComponent<Text>();
            overlay->SetActive(false);
        });
        breakService->overlay = overlay;
        breakService->countdownText = countdown;
        scene.Tick(0.0f);
        scene.time().timeScale = 0.0f;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.Tick(1.0f / 60.0f);
    }

    void Show() {
        breakService->Show("rewardedVideo", [this](Result r) { result = r; });
    }

    // Must stay above scene, whose initialiser calls world.services().
    TestServices world;
    Scene scene{world.services()};
    RewardedBreak* breakService = nullptr;
    GameObject* overlay = nullptr;
    Text* countdown = nullptr;
    // Empty until the callback has run, which lets a test tell "no answer yet" from each of the
    // real answers.
    std::optional<Result> result;
};

TEST_F(RewardedBreakTest, FinishesAfterFiveSecondsOfUnscaledTime) {
    Show();
    EXPECT_TRUE(overlay->activeSelf());
    EXPECT_FALSE(breakService->IsReady("rewardedVideo")); // one break at a time
    Frames(60);
    EXPECT_EQ(countdown->text, "4");
    // 60 + 234 frames make 4.9 s and the next 12 reach 5.1 s, so the end is caught between them
    // without depending on float rounding at exactly 5 s.
    Frames(4 * 60 - 6);
    EXPECT_FALSE(result);
    Frames(12);
    EXPECT_EQ(result, Result::Finished);
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_TRUE(breakService->IsReady("rewardedVideo"));
}

TEST_F(RewardedBreakTest, SkippingAnswersSkippedAtOnceAndLeavesNothingRunning) {
    Show();
    Frames(30);
    breakService->Skip();
    EXPECT_EQ(result, Result::Skipped);
    EXPECT_FALSE(overlay->activeSelf());
    result.reset();
    Frames(6 * 60);
    EXPECT_FALSE(result); // the skipped break never finishes later
}

TEST_F(RewardedBreakTest, HoldsARunningGameStillAndGivesItsSpeedBack) {
    // A speed other than 1 shows that the old value is restored, not a fixed default.
    scene.time().timeScale = 1.5f;
    Show();
    EXPECT_EQ(scene.time().timeScale, 0.0f);
    breakService->Skip();
    EXPECT_EQ(scene.time().timeScale, 1.5f);
}

TEST_F(RewardedBreakTest, WithoutACardItIsNotReadyAndAShowFails) {
    breakService->overlay = nullptr;
    EXPECT_FALSE(breakService->IsReady("rewardedVideo"));
    Show();
    // No frame runs after Show, so the failure has to be answered inside the call itself.
    EXPECT_EQ(result, Result::Failed);
}

} // namespace
} // namespace fm::test
