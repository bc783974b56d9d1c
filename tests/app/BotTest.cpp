/*
 * Plays the full game scene with the bot and checks what that leaves behind: the value Play
 * returns, the printed summary lines, the saved record and the state of the scene. Each test makes
 * a temporary folder, starts a BotGame on it and looks at the results after Play returns.
 * SummaryLines turns the printed text into numbers, so that runs can be compared with each other
 * and with the reward formula.
 */
#include "app/Bot.h"

#include <gtest/gtest.h>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/system/SqlitePreferenceStore.h"
#include "engine/system/TempDir.h"

#include "game/battle/TowerManager.h"
#include "game/flow/Managers.h"
#include "game/persistence/DataManager.h"

#include "app/HeadlessRunner.h"
#include "content/GameScene.h"

#include "support/GameField.h"
#include "support/TestServices.h"

namespace fm {
namespace {

// The game scene on a save file in a temporary data folder, as `fablemoor --headless --bot` runs it.
struct BotGame {
    explicit BotGame(const std::filesystem::path& dataDir)
        : prefs(dataDir / "prefs.sqlite", world.log),
          scene({world.log, world.random, world.clock, prefs, world.audio, world.urls}) {
        scene.SetContent(BuildGameScene);
        scene.LoadScene();
    }

    template <class T> T& On(const char* name) { return test::ComponentOn<T>(scene, name); }

    // The order of these members matters: prefs is built with world's log, and scene with both.
    // They are destroyed in reverse, so the scene goes before the services it refers to.
    test::TestServices world;
    SqlitePreferenceStore prefs;
    Scene scene;
};

struct Line {
    int run, stage, kills, silver, gold, baseLevel;
    std::string rest;
};

std::vector<Line> SummaryLines(const std::string& out) {
    static const std::regex line(
        R"(run (\d+): stage (\d+), kills (\d+), silver (\d+), gold (\d+), base level (\d+)(.*))");
    std::vector<Line> lines;
    std::istringstream in(out);
    for (std::string text; std::getline(in, text);) {
        std::smatch m;
        // The whole line must match, but the last group takes whatever follows the base level, so
        // a remark such as "given up" ends up in Line::rest. A line that does not match fails the
        // test and is left out, which also lowers the count the callers check.
        EXPECT_TRUE(std::regex_match(text, m, line)) << "not a summary line: " << text;
        if (m.empty()) continue;
        lines.push_back({std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5]),
                         std::stoi(m[6]), m[7]});
    }
    return lines;
}

TEST(BotTest, ClosesTheReviewPromptOfTheFifthRunEndAndPlaysOn) {
    test::TempDir dir;
    std::ostringstream out, err;
    BotGame game(dir.path());
    EXPECT_EQ(Bot(game.scene, out, err).Play(6), 0) << err.str();
    EXPECT_EQ(SummaryLines(out.str()).size(), 6u) << out.str();
}

TEST(BotTest, PlaysRunsUntilTheTowerFallsGrowsTheBaseAndSavesTheGold) {
    test::TempDir dir;
    std::ostringstream out, err;
    int gold = 0, level = 0;
    {
        BotGame game(dir.path());
        ASSERT_EQ(Bot(game.scene, out, err).Play(3), 0) << err.str();
        const Protocol::GameData& record = *game.On<DataManager>("DataManager").gameData;
        gold = record.resource.gold;
        level = record.mart.level;
        EXPECT_FALSE(game.On<Managers>("Managers").stageStart);
        EXPECT_NE(game.scene.Find("StageStartBtn"), nullptr) << "back on the main screen";
    }
    EXPECT_EQ(err.str(), "");
    std::vector<Line> lines = SummaryLines(out.str());
    ASSERT_EQ(lines.size(), 3u) << out.str();
    // The gold formula below uses integer division: stage 3 with 57 silver gives 3 * 4 / 2 * 10 +
    // 57 / 10 = 60 + 5 = 65.
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        SCOPED_TRACE(out.str());
        EXPECT_EQ(l.run, static_cast<int>(i) + 1);
        EXPECT_EQ(l.rest, "");
        EXPECT_GT(l.kills, 0) << "the squad was hired and shot";
        // The line reports the reward screen of its own run: stage and silver give its gold.
        EXPECT_EQ(l.gold, l.stage * (l.stage + 1) / 2 * 10 + l.silver / 10);
        // The first gold buys the first upgrade before run 1; every run's gold buys more.
        EXPECT_GT(l.baseLevel, i == 0 ? 1 : lines[i - 1].baseLevel);
    }

    // The record the bot left is the one a new start reads from the data folder.
    BotGame restarted(dir.path());
    restarted.scene.Tick(HeadlessRunner::kFrameSeconds);
    const Protocol::GameData& saved = *restarted.On<DataManager>("DataManager").gameData;
    EXPECT_EQ(saved.resource.gold, gold);
    EXPECT_EQ(saved.mart.level, level);
    // At least, not equal: the base may still have grown after the last line was printed.
    EXPECT_GE(level, lines.back().baseLevel);
}

TEST(BotTest, GivesUpARunThatOutlastsTheTimeLimitAndPlaysOn) {
    test::TempDir dir;
    std::ostringstream out, err;
    BotGame game(dir.path());
    // With a limit of 10 s both runs are given up. Play then returns 1 although nothing is written
    // to err, and the second run is still played and reported.
    EXPECT_EQ(Bot(game.scene, out, err, 10.0f).Play(2), 1);
    EXPECT_EQ(err.str(), "");
    std::vector<Line> lines = SummaryLines(out.str());
    ASSERT_EQ(lines.size(), 2u) << out.str();
    for (const Line& l : lines) {
        EXPECT_EQ(l.rest, " (given up: the tower still stood after 10 s of game time)") << out.str();
        EXPECT_EQ(l.gold, 0) << "a run given up pays nothing";
    }
    EXPECT_LE(game.scene.time().time, 2 * 10.0f + 1.0f);
    EXPECT_FALSE(game.On<Managers>("Managers").stageStart);
}

// Pushes the rally point away once, a few seconds into the first run, and then watches where it stands.
class Drifter final : public Component {
public:
    TowerManager* tower = nullptr;
    float pushAt = 3.0f;
    bool pushed = false;
    float lastDistance = 0.0f;

    void FixedUpdate() override {
        // Outside a run nothing is measured, so lastDistance keeps the value from the run's last
        // step.
        if (!tower->atSw) return;
        Transform& center = tower->SoldiersCenter->transform;
        if (!pushed && scene().time().fixedTime >= pushAt) {
            pushed = true;
            center.SetPosition(TowerManager::kCenterPosition + Vector3{3.0f, 2.0f, 0.0f});
        }
        // The step that pushes also measures: an offset of (3, 2) is about 3.6 units away. The
        // test wants less than 0.15 at the end, so the bot has to bring the point back itself.
        if (pushed)
            lastDistance = Vector2::Distance(center.position().xy(), TowerManager::kCenterPosition.xy());
    }
};

TEST(BotTest, BringsADriftedRallyPointBackAndStandsThere) {
    test::TempDir dir;
    std::ostringstream out, err;
    BotGame game(dir.path());
    Drifter* drifter = nullptr;
    game.scene.Build([&] {
        drifter = &game.scene.CreateObject("Drifter").AddComponent<Drifter>();
        drifter->tower = game.scene.FindObjectOfType<TowerManager>();
    });
    ASSERT_EQ(Bot(game.scene, out, err).Play(1), 0) << err.str();
    // Without a push lastDistance would still be its initial 0 and the next check would pass for
    // nothing.
    ASSERT_TRUE(drifter->pushed);
    EXPECT_LT(drifter->lastDistance, 0.15f) << "the squad ended its run where the bot left it";
    EXPECT_EQ(game.scene.input().keyAxis(), Vector2{}) << "the stick is released after the run";
}

} // namespace
} // namespace fm
