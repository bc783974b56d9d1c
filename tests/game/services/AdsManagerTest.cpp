/*
 * Checks when a rewarded video pays out, with a scripted ad service in place of a real one. The
 * fixture puts one AdsManager in a scene and hands it that service; the tests then call the
 * several forms of ShowRewardedAd with callbacks that note what they were granted. An answer set
 * beforehand arrives within the call, while a cleared one leaves the request open until the test
 * calls Answer.
 */
#include "game/services/AdsManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/system/DebugLog.h"

#include "game/data/GameData.h"

#include "support/ScriptedAds.h"
#include "support/TestServices.h"

namespace fm::test {
namespace {

using Result = RewardedAdService::ShowResult;

class AdsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Build([&] { ads = &scene.CreateObject("AdsManager").AddComponent<AdsManager>(); });
        // Set before the first tick, so the manager already has its service when its first frame
        // runs.
        ads->service = &service;
        scene.Tick(0.0f);
    }

    TestServices world;
    Scene scene{world.services()};
    ScriptedAds service;
    AdsManager* ads = nullptr;
    std::vector<std::string> grants;
};

TEST_F(AdsManagerTest, InitialisesTheServiceWithTheGameIdentifierAndShowsTheRewardedPlacement) {
    ads->ShowRewardedAd("rewardedVideo", [this] { grants.push_back("granted"); });
    EXPECT_EQ(service.gameId, ads->gameId);
    EXPECT_EQ(service.shownPlacement, "rewardedVideo");
}

TEST_F(AdsManagerTest, GrantsOnlyAVideoWatchedToTheEnd) {
    struct Case {
        bool ready;
        Result answer;
        bool granted;
        const char* log; // "" when nothing is logged
    };
    // The first case pairs an unready service with a Finished answer: being unready alone must
    // stop the grant, and without a log line.
    const Case cases[] = {
        {false, Result::Finished, false, ""},
        {true, Result::Failed, false, " =================== Ads fail"},
        {true, Result::Skipped, false, " =================== Ads Skip"},
        {true, Result::Finished, true, " =================== Ads Success"},
    };
    for (const Case& c : cases) {
        world.log.ClearCaptured();
        grants.clear();
        service.ready = c.ready;
        service.answer = c.answer;
        ads->ShowRewardedAd("rewardedVideo", [this] { grants.push_back("diamonds"); });
        EXPECT_EQ(grants.size(), c.granted ? 1u : 0u) << c.log;
        if (*c.log)
            EXPECT_TRUE(world.log.Contains(c.log)) << c.log;
        else
            EXPECT_TRUE(world.log.captured().empty());
    }
}

TEST_F(AdsManagerTest, TheRunEndOfferGrantsItsTwoActionsInOrder) {
    // The last argument is handed on to the second action, so false arrives there as
    // StageEnd(false), after the reward.
    ads->ShowRewardedAd(
        "rewardedVideo", [this] { grants.push_back("RewardOkx3"); },
        [this](bool success) { grants.push_back(success ? "StageEnd(true)" : "StageEnd(false)"); }, false);
    EXPECT_EQ(grants, (std::vector<std::string>{"RewardOkx3", "StageEnd(false)"}));
}

TEST_F(AdsManagerTest, ARecordGrantGetsTheRecordAndNothingWithoutOne) {
    Protocol::GameData record;
    Protocol::GameData* seen = nullptr;
    ads->ShowRewardedAd(
        "rewardedVideo", [&seen](Protocol::GameData& gd) { seen = &gd; }, &record);
    // Compares addresses: the callback must get the caller's own record, since changes to a copy
    // would be lost.
    EXPECT_EQ(seen, &record);

    seen = nullptr;
    // The callback takes a reference, which cannot stand for a null record, so it must not be
    // called at all.
    ads->ShowRewardedAd(
        "rewardedVideo", [&seen](Protocol::GameData& gd) { seen = &gd; }, nullptr);
    EXPECT_EQ(seen, nullptr);
}

TEST_F(AdsManagerTest, OnlyTheLatestRequestIsGranted) {
    // Without a scripted answer both requests stay open, and the single answer below must reach
    // the second one alone.
    service.answer.reset();
    ads->ShowRewardedAd("rewardedVideo", [this] { grants.push_back("first"); });
    ads->ShowRewardedAd("rewardedVideo", [this] { grants.push_back("second"); });
    service.Answer(Result::Finished);
    EXPECT_EQ(grants, (std::vector<std::string>{"second"}));

    grants.clear();
    ads->ShowRewardedAd("rewardedVideo", [this] { grants.push_back("third"); });
    // InitData drops the open request, so an answer that comes late finds nothing to grant.
    ads->InitData();
    service.Answer(Result::Finished);
    EXPECT_TRUE(grants.empty());
}

} // namespace
} // namespace fm::test
