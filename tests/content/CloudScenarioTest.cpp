#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/flow/Managers.h"
#include "game/persistence/DataManager.h"
#include "game/persistence/GPG_CloudSaveSystem.h"
#include "game/persistence/SecurityPrefs.h"
#include "game/services/GooglePlayManager.h"

#include "support/GameField.h"
#include "support/ScriptedGameServices.h"

namespace fm::test {
namespace {

// The real game scene with scripted game services: every answer arrives at the next frame.
class CloudScenarioTest : public ::testing::Test {
protected:
    CloudScenarioTest() { services.games = &games; }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            run->scene.Tick(GameSceneRun::kFrame);
    }
    void Start() { run = std::make_unique<GameSceneRun>(services); }
    bool Shown(const char* name) { return run->scene.Find(name) != nullptr; }
    std::string Popup() {
        GameObject* popup = run->scene.Find("Canvas/Popup/Text");
        return popup ? popup->GetComponent<Text>()->text : std::string();
    }
    GooglePlayManager& SignIn() { return ComponentOn<GooglePlayManager>(run->scene, "LoginManager"); }
    DataManager& Data() { return ComponentOn<DataManager>(run->scene, "DataManager"); }
    SecurityPrefs Prefs() { return SecurityPrefs(services.prefs, services.log); }
    // Signs in from the sign-in panel of the first start.
    void SignInFromPanel() {
        run->Click("LoginBtn");
        Frames(2);
        ASSERT_TRUE(SignIn().LoginSuccess);
    }
    // The cloud entries' names, in order.
    static std::vector<std::string> EntryNames(const std::string& text) {
        std::vector<std::string> names;
        size_t start = 0;
        while (start <= text.size()) {
            const size_t end = std::min(text.find(',', start), text.size());
            const std::string piece = text.substr(start, end - start);
            names.push_back(piece.substr(0, piece.find(':')));
            start = end + 1;
        }
        return names;
    }

    TestServices services;
    ScriptedGameServices games;
    std::unique_ptr<GameSceneRun> run;
};

TEST_F(CloudScenarioTest, TheFirstStartShowsTheSignInPanelAndAsksNothing) {
    Start();
    Frames(3);
    EXPECT_TRUE(Shown("LoginPanel"));
    EXPECT_EQ(games.signInRequests, 0);
    EXPECT_EQ(games.opens, 0);
}

TEST_F(CloudScenarioTest, ASignInIsRememberedShowsTheCloudButtonsAndFetchesOnce) {
    Start();
    SignInFromPanel();
    EXPECT_EQ(Prefs().GetInt("googleBool", 0), 1);
    EXPECT_FALSE(Shown("LoginPanel"));
    EXPECT_EQ(games.opens, 1) << "the prefetch";
    run->Click("SettingBtn");
    Frames();
    EXPECT_TRUE(Shown("CloudSaveBtn"));
    EXPECT_TRUE(Shown("CloudLoadBtn"));
    EXPECT_FALSE(Shown("GoogleLoginBtn"));
}

TEST_F(CloudScenarioTest, AFailedSignInSaysSoAndAskingAgainOnlyRepeatsIt) {
    games.signInSucceeds = false;
    Start();
    run->Click("LoginBtn");
    Frames(2);
    EXPECT_EQ(Popup(), "Google Login Failed1");
    EXPECT_FALSE(SignIn().LoginSuccess);
    run->Click("LoginBtn");
    Frames(2);
    EXPECT_EQ(Popup(), "Google Login Failed1");
    EXPECT_EQ(games.signInRequests, 1);
    EXPECT_EQ(Prefs().GetInt("googleBool", -1), 0);
}

TEST_F(CloudScenarioTest, ALaterStartSignsInSilentlyAndAPlayerSignedInIsAskedNothing) {
    Prefs().SetInt("googleBool", 1);
    Start();
    Frames(2);
    EXPECT_FALSE(Shown("LoginPanel"));
    EXPECT_TRUE(SignIn().LoginSuccess);
    EXPECT_EQ(games.signInRequests, 1);

    run.reset();
    Start(); // the player is still signed in to the services
    Frames(2);
    EXPECT_EQ(games.signInRequests, 1);
    EXPECT_EQ(Popup(), "");
}

// The cloud text: seven entries in a fixed order, the last one without a comma.
TEST_F(CloudScenarioTest, TheCloudTextCarriesTheWholeRecordInOrder) {
    Start();
    SignInFromPanel();
    Data().AddSoldier(SoldierType::Sniper1, 1);
    run->Click("SettingBtn");
    run->Click("CloudSaveBtn");
    Frames(3);
    ASSERT_EQ(games.committed.size(), 1u);
    const std::string text = games.committed.back();
    EXPECT_EQ(EntryNames(text), (std::vector<std::string>{"first", "gold", "diamond", "martLevel", "soldier",
                                                          "buff", "coupon"}));
    EXPECT_NE(text.back(), ',');
    EXPECT_EQ(Prefs().GetString("soldier", ""), "1001:1:1,2001:1:1,4001:1:1") << "stored on the device too";
}

TEST_F(CloudScenarioTest, WithoutItemsTheTextHasNoItemEntryAndTheDeviceKeepsItsOwn) {
    Start();
    SignInFromPanel();
    const std::string deviceItems = Prefs().GetString("buff", "");
    Data().gameData->buff.clear();
    Managers& managers = ComponentOn<Managers>(run->scene, "Managers");
    managers.CloudSave();
    Frames(3);
    ASSERT_EQ(games.committed.size(), 1u);
    EXPECT_EQ(EntryNames(games.committed.back()),
              (std::vector<std::string>{"first", "gold", "diamond", "martLevel", "soldier", "coupon"}));
    EXPECT_EQ(Prefs().GetString("buff", ""), deviceItems);
}

TEST_F(CloudScenarioTest, RunEndsAndInRunHiresWriteTheCloudSaveOnlyWhenSignedIn) {
    Start();
    Managers& managers = ComponentOn<Managers>(run->scene, "Managers");
    managers.StageStart();
    managers.StageForceEnd();
    managers.StageEnd(false);
    Frames(3);
    EXPECT_TRUE(games.committed.empty()) << "not signed in";

    SignInFromPanel();
    managers.StageStart();
    Data().gameData->resource.startGold = 10000;
    managers.BuyRandomActiveSoldier();
    Frames(3);
    EXPECT_EQ(games.committed.size(), 1u) << "the hire";
    managers.StageForceEnd();
    managers.StageEnd(false);
    Frames(3);
    EXPECT_EQ(games.committed.size(), 2u) << "the run end";
}

// Two saves before either is answered: each commit carries its own text, and the client's text is emptied
// only after the latest one went out.
TEST_F(CloudScenarioTest, OverlappingSavesEachCommitTheirOwnText) {
    Start();
    SignInFromPanel();
    Managers& managers = ComponentOn<Managers>(run->scene, "Managers");
    managers.CloudSave();
    const std::string before = SignIn().cloudSaveSystem().saveString;
    Data().gameData->resource.gold = 999;
    managers.CloudSave();
    const std::string after = SignIn().cloudSaveSystem().saveString;
    ASSERT_NE(before, after);
    Frames(3);
    EXPECT_EQ(games.committed, (std::vector<std::string>{before, after}));
    EXPECT_EQ(SignIn().cloudSaveSystem().saveString, "");
}

// Both copies are kept when a second writer saved meanwhile, and the player is told where the other went.
TEST_F(CloudScenarioTest, ASecondWritersCopyIsToldToThePlayer) {
    Start();
    SignInFromPanel();
    games.nextConflict = GameServices::Conflict{false, "game_save_name.conflict-20260101T000000Z"};
    ComponentOn<Managers>(run->scene, "Managers").CloudSave();
    Frames(3);
    EXPECT_NE(Popup().find("game_save_name.conflict-20260101T000000Z"), std::string::npos) << Popup();
    EXPECT_NE(Popup().find("That copy was kept"), std::string::npos) << Popup();
}

// The player's path on a second machine: sign in, cloud load; the scene reloads and the record is the
// saved one, kept on this device from then on.
TEST_F(CloudScenarioTest, ACloudLoadRestoresTheSavedRecordAndKeepsItOnTheDevice) {
    Start();
    SignInFromPanel();
    Data().gameData->resource.gold = 5555;
    Data().AddSoldier(SoldierType::Witch1, 3);
    ComponentOn<Managers>(run->scene, "Managers").CloudSave();
    Frames(3);
    const std::string savedRecord = Data().DescribeRecord();
    run.reset();

    TestServices other;
    other.games = &games;
    games.SignOut();
    run = std::make_unique<GameSceneRun>(other);
    run->Click("LoginBtn");
    Frames(2);
    run->Click("SettingBtn");
    run->Click("CloudLoadBtn");
    Frames(4);
    auto lines = [](const std::string& record) { return record.substr(record.find('\n') + 1); };
    EXPECT_EQ(lines(Data().DescribeRecord()).substr(0, lines(savedRecord).rfind("lastClearStage")),
              lines(savedRecord).substr(0, lines(savedRecord).rfind("lastClearStage")));
    EXPECT_EQ(Data().gameData->resource.gold, 5555);
    EXPECT_EQ(SecurityPrefs(other.prefs, other.log).GetInt("gold", 0), 5555) << "kept on the device";
    EXPECT_EQ(SecurityPrefs(other.prefs, other.log).GetString("cloudStr", ""), "");
}

TEST_F(CloudScenarioTest, ACloudTextThatCannotBeReadChangesNothingAndSaysSo) {
    games.saved["game_save_name"] = "first:not-ours!,gold:" + SecurityPrefs::SetCloudInt(1);
    Start();
    SignInFromPanel();
    const std::string before = Data().DescribeRecord();
    run->Click("SettingBtn");
    run->Click("CloudLoadBtn");
    Frames(4);
    EXPECT_EQ(Data().DescribeRecord(), before);
    EXPECT_NE(Popup(), "");
    EXPECT_EQ(Prefs().GetString("cloudStr", ""), "");
}

// The wait counts game time: with the settings panel open the game stands still and the fetch waits on;
// once the panel is closed it gives up after ten seconds, and a text arriving later changes nothing.
TEST_F(CloudScenarioTest, AFetchThatNeverAnswersWaitsWhileThePanelIsOpenThenGivesUp) {
    struct Case {
        int framesAfterClosing; // of 0.1 s
        bool restored;
    };
    for (const Case& c : {Case{95, true}, Case{105, false}}) {
        SCOPED_TRACE(c.framesAfterClosing);
        TestServices fresh;
        ScriptedGameServices answers;
        answers.saved["game_save_name"] = "gold:" + SecurityPrefs::SetCloudInt(1);
        fresh.games = &answers;
        run = std::make_unique<GameSceneRun>(fresh);
        run->Click("LoginBtn");
        Frames(2);
        answers.holding = true;
        run->Click("SettingBtn");
        run->Click("CloudLoadBtn");
        Frames(300); // 30 s of frames, none of game time
        run->Click("CloseBtn");
        Frames(c.framesAfterClosing);
        answers.holding = false;
        Frames(3);
        EXPECT_EQ(Data().gameData->resource.gold == 1, c.restored);
        EXPECT_EQ(SecurityPrefs(fresh.prefs, fresh.log).GetInt("gold", 0), c.restored ? 1 : 50);
        run.reset();
    }
}

} // namespace
} // namespace fm::test
