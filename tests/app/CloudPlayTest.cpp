#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/scene/Scene.h"
#include "engine/system/TempDir.h"

#include "game/persistence/DataManager.h"
#include "game/persistence/SecurityPrefs.h"
#include "game/services/GooglePlayManager.h"

#include "app/Bot.h"
#include "app/HeadlessRunner.h"
#include "content/GameScene.h"
#include "platform/cloud/CloudGameServices.h"
#include "platform/cloud/CloudSettings.h"

#include "support/GameField.h"
#include "support/NginxServer.h"
#include "support/TestServices.h"

namespace fm {
namespace {

// One machine: its own store, the game scene, and game services made from cloud settings as the app makes
// them, driven by automation scripts.
struct Machine {
    explicit Machine(const CloudSettings& settings, long timeoutSeconds = 10) {
        std::string error;
        games = settings.MakeServices(dataDir.path(), timeoutSeconds, error);
        EXPECT_NE(games, nullptr) << error;
        world.games = games.get();
        scene = std::make_unique<Scene>(world.services());
        scene->SetContent(BuildGameScene);
        scene->LoadScene();
        scene->Tick(HeadlessRunner::kFrameSeconds); // the start-up
        test::CloseFirstStartPanels(*scene);        // the player pages through the tutorial first
    }
    // What the script printed; a failing line fails the test.
    std::string Run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, err;
        HeadlessRunner runner(*scene, world.clock, FABLEMOOR_ASSET_DIR, world.log, out);
        EXPECT_EQ(runner.Run(in, "test", err), 0) << err.str();
        return out.str();
    }
    // The record as `state` prints it, less the lines a restore does not carry: which record is in use, the
    // run's silver, the stage counter and the run state after it.
    std::string Record() {
        std::string state = Run("state\n");
        state = state.substr(state.find('\n') + 1);
        state = state.substr(0, state.find("lastClearStage"));
        const size_t silver = state.find("silver:");
        return state.erase(silver, state.find('\n', silver) + 1 - silver);
    }
    // Runs frames in real time until the sign-in has been answered.
    bool SignInWithoutWaitingForTheCloud() {
        Run("click SettingBtn\nclick GoogleLoginBtn\n");
        auto& signIn = test::ComponentOn<GooglePlayManager>(*scene, "LoginManager");
        for (int i = 0; i < 10000 && !signIn.LoginSuccess; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            scene->Tick(HeadlessRunner::kFrameSeconds);
        }
        return signIn.LoginSuccess;
    }
    bool Logged(const std::string& fragment) const {
        for (const std::string& line : world.log.captured())
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }
    DataManager& Data() { return test::ComponentOn<DataManager>(*scene, "DataManager"); }

    test::TempDir dataDir;
    test::TestServices world;
    std::unique_ptr<GameServices> games;
    std::unique_ptr<Scene> scene;
};

constexpr const char* kSignInAtFirstStart = "frames 2\nclick LoginBtn\nsettle\n";
// The player's path to a restore: the settings button, the sign-in button, the cloud load button.
constexpr const char* kRestore =
    "frames 2\nclick SettingBtn\nclick GoogleLoginBtn\nsettle\nclick CloudLoadBtn\n"
    "settle\nframes 2\n";

enum class Backend { Folder, WebDav };

void PrintTo(Backend b, std::ostream* out) {
    *out << (b == Backend::Folder ? "Folder" : "WebDav");
}

class CloudPlayTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        if (GetParam() == Backend::Folder) {
            settings.url = (cloud.path() / "shared").string();
            return;
        }
        if (!test::NginxServer::Available()) GTEST_SKIP() << "nginx is not installed (scripts/setup)";
        server = std::make_unique<test::NginxServer>("ann", "correct horse");
        ASSERT_TRUE(server->running());
        settings = {server->url(), "ann", "correct horse"};
    }

    test::TempDir cloud;
    std::unique_ptr<test::NginxServer> server;
    CloudSettings settings;
};

// Gold, base level, soldiers, items and coupon marks played on one machine come back exactly on another.
TEST_P(CloudPlayTest, ARunEndWritesTheCloudSaveAndASecondMachineRestoresItExactly) {
    std::string played;
    {
        Machine first(settings);
        first.Run(kSignInAtFirstStart);
        first.Run("click UpgradeBtn\nclick UpgradeTowerBtn\nclick UpgradeBtn\nframes 1\nclick "
                  "StageStartBtn\nframes 30\nclick HireBtn\nframes 30\n"
                  "wait 20\n");
        first.Data().CouponComplete("Lanternhook");
        first.Run("click SettingBtn\nclick StageEndBtn\nclick StageEndOkBtn\nframes 2\nclick GetRewardBtn\n"
                  "settle\n");
        played = first.Record();
    }
    Machine second(settings);
    ASSERT_NE(second.Record(), played) << "the second machine starts with a record of its own";
    second.Run(kRestore);
    EXPECT_EQ(second.Record(), played);
    EXPECT_FALSE(second.Data().CouponCheck("Lanternhook")) << "redeemed on the first machine";
    EXPECT_TRUE(second.Data().CouponCheck("Brightelm"));
}

INSTANTIATE_TEST_SUITE_P(Backends, CloudPlayTest, ::testing::Values(Backend::Folder, Backend::WebDav),
                         [](const auto& info) {
                             return info.param == Backend::Folder ? "Folder" : "WebDav";
                         });

// The bot given a cloud signs in first, as a player would, so its run writes the cloud save.
TEST(CloudBotTest, TheBotSignsInAndItsRunWritesTheCloudSave) {
    test::TempDir cloud;
    CloudSettings settings;
    settings.url = (cloud.path() / "shared").string();
    Machine machine(settings);
    std::ostringstream out, err;
    Bot bot(*machine.scene, out, err);
    bot.SetSignIn(true);
    ASSERT_EQ(bot.Play(1), 0) << err.str();
    machine.Run("settle\n");
    EXPECT_TRUE(std::filesystem::exists(cloud.path() / "shared" / "game_save_name"));
}

class CloudTroubleTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!test::NginxServer::Available()) GTEST_SKIP() << "nginx is not installed (scripts/setup)";
    }
};

// A server that stalls the saved game's download: the game plays on, the load gives up after its ten
// seconds of game time, and the record is untouched.
TEST_F(CloudTroubleTest, AStalledServerLeavesTheGameRunningAndTheRecordAsItWas) {
    test::NginxServer writer;
    {
        Machine first(CloudSettings{writer.url(), "", ""});
        first.Run(std::string(kSignInAtFirstStart) +
                  "click UpgradeBtn\nclick UpgradeTowerBtn\nclick UpgradeBtn\nclick SettingBtn\nclick "
                  "CloudSaveBtn\nclick CloseBtn\nsettle\n");
    }
    test::NginxServer stalling({}, {}, true);
    std::filesystem::copy(writer.file("game_save_name"), stalling.file("game_save_name"));
    Machine second(CloudSettings{stalling.url(), "", ""}, 60);
    const std::string before = second.Record();
    ASSERT_TRUE(second.SignInWithoutWaitingForTheCloud());
    const float started = second.scene->time().time;
    second.Run("click CloudLoadBtn\nclick CloseBtn\nwait 12\n");
    EXPECT_GE(second.scene->time().time - started, 12.0f) << "the game kept its frames going";
    EXPECT_EQ(second.Record(), before);
    EXPECT_FALSE(second.Logged("SaveGameLoaded")) << "the server never finished sending";
    EXPECT_EQ(SecurityPrefs(second.world.prefs, second.world.log).GetString("cloudStr", ""), "");
}

// Whatever a server sends in place of the saved game: a clear line in the log, the record untouched.
TEST_F(CloudTroubleTest, GarbageFromTheServerIsReportedAndChangesNothing) {
    test::NginxServer server;
    std::ofstream(server.file("game_save_name")) << "<html><body>Quota exceeded</body></html>";
    Machine machine(CloudSettings{server.url(), "", ""});
    const std::string before = machine.Record();
    machine.Run(kRestore);
    EXPECT_TRUE(machine.Logged("Error opening game: BAD_INPUT"));
    EXPECT_EQ(machine.Record(), before);
}

} // namespace
} // namespace fm
