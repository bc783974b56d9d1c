/*
 * Feeds small text scripts to a HeadlessRunner and checks its return code, its printed output, its
 * error text and the state of the scene it drives. The fixture builds a tiny scene with a button,
 * a title and a key watcher, and its Run helper names the script test.txt, so expected messages
 * start with that name and a line number. Frames pass only through script commands, which keeps
 * the frame counts exact. Runs inside one test share the scene, the clock and both streams, so
 * later checks build on earlier ones. One test loads the real game scene instead, and another
 * reads from a stream that throws.
 */
#include "app/HeadlessRunner.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>

#include "engine/scene/RenderComponents.h"
#include "engine/system/TempDir.h"

#include "game/battle/TowerManager.h"
#include "game/persistence/DataManager.h"

#include "content/GameScene.h"

#include "support/GameField.h"
#include "support/TestServices.h"

namespace fm {
namespace {

// Remembers whether a key was down in some frame.
class KeyWatcher final : public Component {
public:
    // Once true the flag stays true, so a key that was down for a single frame can still be
    // checked after the script has ended.
    void Update() override { sawEscape = sawEscape || scene().input().GetKeyDown("Escape"); }
    bool sawEscape = false;
};

class HeadlessRunnerTest : public ::testing::Test {
protected:
    HeadlessRunnerTest() {
        scene.Build([&] {
            GameObject& cam = scene.CreateObject("Main Camera");
            cam.tag = "MainCamera";
            cam.AddComponent<Camera>();
            GameObject& ground = scene.CreateObject("Ground");
            auto& tile = ground.AddComponent<SpriteRenderer>();
            tile.sprite = "GroundTile";
            tile.size = {8, 8};
            keys = &ground.AddComponent<KeyWatcher>();
            // Exists but is inactive: the bad-line test expects its name to be refused just like
            // one that matches nothing.
            scene.CreateObject("Hidden").SetActive(false);

            GameObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<Canvas>();
            GameObject& title = scene.CreateObject("Title", &canvas.transform);
            title.transform.localPosition = {0, 330, 0};
            title.AddComponent<RectTransform>().size = {400, 80};
            title.AddComponent<Text>().text = "Fablemoor";
            GameObject& start = scene.CreateObject("StartBtn", &canvas.transform);
            start.transform.localPosition = {0, -200, 0};
            start.AddComponent<RectTransform>().size = {200, 80};
            start.AddComponent<Image>().cornerRadius = 20;
            start.AddComponent<Button>().onClick = [this] { ++clicks; };
            // The button has no Text component of its own, so the command "text StartBtn" has to
            // find the words in this child.
            GameObject& label = scene.CreateObject("Text", &start.transform);
            label.AddComponent<RectTransform>().size = {200, 80};
            label.AddComponent<Text>().text = "Start";
        });
    }

    // Returns 0 when the script ran to its end or to quit, and 1 when it failed. Neither stream is
    // emptied here, so the output of several runs in one test adds up unless the test clears it.
    int Run(const std::string& script) {
        std::istringstream in(script);
        return runner.Run(in, "test.txt", err);
    }

    // The order of these members matters: they are built from top to bottom, the scene takes its
    // services from world, and the runner is given the scene, the clock, the log and out.
    test::TestServices world;
    Scene scene{world.services()};
    std::ostringstream out, err;
    HeadlessRunner runner{scene, world.clock, FABLEMOOR_ASSET_DIR, world.log, out};
    // Set while the constructor builds the scene; the component belongs to the ground object, not
    // to the fixture.
    KeyWatcher* keys = nullptr;
    int clicks = 0;
};

TEST_F(HeadlessRunnerTest, RunsAScriptThatPrintsAndTakesAScreenshot) {
    test::TempDir dir;
    const auto shot = dir.path() / "shot.png";
    // The only frames come from "frames 5": click, dump and screenshot add none, so the count
    // stays at 5. The last click stands after quit and must not be carried out, which leaves
    // clicks at 1.
    int code = Run("# look at the title\n"
                   "frames 5\n"
                   "text Canvas/Title\n"
                   "text StartBtn\n"
                   "click StartBtn\n"
                   "dump Canvas\n"
                   "screenshot " +
                   shot.string() +
                   "\n"
                   "quit\n"
                   "click StartBtn\n");
    EXPECT_EQ(code, 0) << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(scene.time().frameCount, 5);
    EXPECT_EQ(clicks, 1) << "nothing runs after quit";
    const std::string printed = out.str();
    EXPECT_NE(printed.find("Canvas/Title: Fablemoor\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("StartBtn: Start\n"), std::string::npos) << "a button's text is its label's";
    // Each level of children is indented by two more spaces, and positions are relative to the
    // parent: the label prints 0,0 although its button sits at 0,-200.
    EXPECT_NE(
        printed.find("Canvas @ 0,0\n  Title @ 0,330 text=\"Fablemoor\"\n  StartBtn @ 0,-200 image button\n"
                     "    Text @ 0,0 text=\"Start\"\n"),
        std::string::npos)
        << printed;

    SurfacePtr png(IMG_Load(shot.string().c_str()));
    ASSERT_TRUE(png) << IMG_GetError();
    EXPECT_EQ(png->w, 540);
    EXPECT_EQ(png->h, 960);
    // Converted to four bytes a pixel so that a row can be read as Uint32 values, whatever format
    // the PNG was loaded in.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_RGBA32, 0));
    std::set<Uint32> colours;
    // Each seventh pixel of each seventh row is enough: 540 by 960 gives 78 by 138 samples, 10764
    // in all.
    for (int y = 0; y < rgba->h; y += 7) {
        // Rows are found through the pitch, which counts bytes and may be larger than the width
        // times four.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) +
                                                          static_cast<ptrdiff_t>(y) * rgba->pitch);
        for (int x = 0; x < rgba->w; x += 7)
            colours.insert(row[x]);
    }
    EXPECT_GT(colours.size(), 50u) << "the grass, the button and the texts are drawn, not one flat colour";
}

TEST_F(HeadlessRunnerTest, InputCommandsReachTheSceneAsAPlayerWould) {
    // A fixed start makes the clock check at the end exact: midnight plus 3600 seconds is
    // 01:00:00.
    world.clock.SetFixed(*Clock::ParseIsoUtc("2026-01-01T00:00:00Z"));
    EXPECT_EQ(Run("pointer down 0 -200\npointer up 0 -200\n"), 0) << err.str();
    EXPECT_EQ(clicks, 1) << "a press and release on the button clicks it";
    EXPECT_EQ(scene.time().frameCount, 2) << "each pointer event has a frame of its own";

    EXPECT_EQ(Run("key Escape\n"), 0);
    // The watcher looks only in Update and the script asks for no frames, so the key command must
    // run a frame itself while the key is down.
    EXPECT_TRUE(keys->sawEscape);

    EXPECT_EQ(Run("stick 3 4\n"), 0);
    // The input 3 4 has length 5, so it is scaled to 3/5 and 4/5. The value outlives the run that
    // set it, until a release.
    EXPECT_EQ(scene.input().keyAxis(), (Vector2{0.6f, 0.8f})) << "never longer than a real stick";
    EXPECT_EQ(Run("release\n"), 0);
    EXPECT_EQ(scene.input().keyAxis(), (Vector2{0, 0}));

    EXPECT_EQ(Run("clock +3600\n"), 0);
    EXPECT_EQ(world.clock.NowUtc(), *Clock::ParseIsoUtc("2026-01-01T01:00:00Z"));
}

TEST_F(HeadlessRunnerTest, WaitRunsGameTime) {
    // A frame is 1/60 of a second, so at scale 2 it adds 1/30 of a second of game time.
    scene.time().timeScale = 2.0f;
    EXPECT_EQ(Run("wait 1\n"), 0) << err.str();
    EXPECT_EQ(scene.time().frameCount, 30) << "at double speed a second of game time takes 30 frames";
    // Zero is a valid amount for both commands and runs no frame at all.
    EXPECT_EQ(Run("wait 0\nframes 0\n"), 0);
    EXPECT_EQ(scene.time().frameCount, 30);
}

TEST_F(HeadlessRunnerTest, BadLinesStopTheRunAndAreNamed) {
    struct Case {
        std::string script;
        std::string message;
    };
    const Case cases[] = {
        {"frames 1\njump 3\nclick StartBtn\n", "test.txt:2: unknown command \"jump\" (in \"jump 3\")"},
        {"click Nobody\n", "test.txt:1: no active object \"Nobody\" (in \"click Nobody\")"},
        {"\n\ntext Hidden\n", "test.txt:3: no active object \"Hidden\""},
        {"click Canvas/Title\n", "test.txt:1: \"Canvas/Title\" is not a button"},
        {"text Ground\n", "test.txt:1: \"Ground\" shows no text"},
        {"dump Canvas/Nothing\n", "test.txt:1: no active object \"Canvas/Nothing\""},
        {"frames ten\r\n", "test.txt:1: frames needs a whole number of at least 0 (in \"frames ten\")"},
        {"screenshot /nonexistent-folder/x/shot.png\n", "test.txt:1: cannot write the screenshot"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, or a message left by an earlier script could satisfy the search.
        err.str("");
        clicks = 0;
        EXPECT_EQ(Run(c.script), 1) << c.script;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << "got: " << err.str();
        EXPECT_EQ(clicks, 0) << "the run stops at the bad line";
    }
}

TEST_F(HeadlessRunnerTest, AClockMovePastWhatTheClockHoldsIsAnError) {
    const Clock::TimePoint start = *Clock::ParseIsoUtc("2026-12-24T10:00:00Z");
    world.clock.SetFixed(start);
    // Nine billion seconds are about 285 years, which from 2026 goes past the last moment that
    // 64-bit nanoseconds since 1970 can hold. The third line would be harmless but must not run,
    // so exactly one day is added.
    EXPECT_EQ(Run("clock +86400\nclock +9000000000\nclock +60\n"), 1);
    EXPECT_NE(err.str().find("test.txt:2: clock +9000000000 would move the clock past 2262-04-11T23:47:16Z"),
              std::string::npos)
        << err.str();
    EXPECT_EQ(world.clock.NowUtc(), start + std::chrono::days(1)) << "the refused move changes nothing";
}

TEST_F(HeadlessRunnerTest, WaitingWhileTimeStandsStillIsAnError) {
    scene.time().timeScale = 0.0f;
    // At scale 0 frames still pass but add no game time, so a wait could never finish. It has to
    // fail at once, without running a frame, and the count stays at 3.
    EXPECT_EQ(Run("frames 3\nwait 1\n"), 1);
    EXPECT_NE(err.str().find("test.txt:2: game time stands still"), std::string::npos) << err.str();
    EXPECT_EQ(scene.time().frameCount, 3);
}

// A script's first line may press a button before any frame has run: the scene's loading (the record, the
// tower, the soldiers) must already be done by then, so the run starts as it would a frame later.
TEST(HeadlessRunnerGameTest, AClickBeforeTheFirstFrameStartsARunOnTheLoadedRecord) {
    test::TestServices world;
    Scene scene{world.services()};
    scene.SetContent(BuildGameScene);
    scene.LoadScene();
    std::ostringstream out, err;
    HeadlessRunner runner{scene, world.clock, FABLEMOOR_ASSET_DIR, world.log, out};
    // The start's tutorial and daily reward lie over the start button; the player closes them first.
    std::istringstream script("click TutorialNextBtn\nclick TutorialNextBtn\nclick TutorialNextBtn\n"
                              "click TutorialNextBtn\nclick DailyCloseBtn\nclick StageStartBtn\nframes 1\n");
    // A button that is missing or hidden ends the script with 1, and the checks below would then
    // say nothing about a started run, so the test stops here.
    ASSERT_EQ(runner.Run(script, "test.txt", err), 0) << err.str();

    const Protocol::GameData& record = *test::ComponentOn<DataManager>(scene, "DataManager").gameData;
    EXPECT_EQ(record.mart.level, 1);
    EXPECT_EQ(record.resource.startGold, record.mart.startGold) << "the run starts with the base's silver";
    // Two zeros would also pass the comparison above; this rules out a record that was never
    // filled. The tower's maxHp is checked for the same reason.
    EXPECT_GT(record.resource.startGold, 0);
    const TowerManager* tower = scene.FindObjectOfType<TowerManager>();
    ASSERT_NE(tower, nullptr);
    EXPECT_GT(static_cast<int>(tower->maxHp), 0);
    EXPECT_EQ(static_cast<int>(tower->hp), static_cast<int>(tower->maxHp));
}

// A script that cannot be read to its end (a folder, a failing disk) is an error, not an empty script.
TEST_F(HeadlessRunnerTest, AScriptThatCannotBeReadFails) {
    struct FailingBuffer : std::streambuf {
        // The stream's read functions catch this exception and set badbit instead of passing it
        // on. That bit is what sets a failed read apart from a plain end of input.
        int_type underflow() override { throw std::ios_base::failure("read error"); }
    } buffer;
    std::istream in(&buffer);
    EXPECT_EQ(runner.Run(in, "broken.txt", err), 1);
    EXPECT_NE(err.str().find("broken.txt: cannot read the script"), std::string::npos) << err.str();
}

} // namespace
} // namespace fm
