/*
 * Covers two moving parts of the run's display: arrows at the screen edge that point to monsters
 * out of sight, and a counter that rolls from its old number to the new one. The arrow geometry
 * and the roll's curve are static functions checked by plain numbers first or last; the fixtures
 * then run the components frame by frame. The arrows read a monster pool together with its record
 * of taken places, and the counter watches the text of another label. Changes made by a test
 * therefore show only after a Tick, except where hiding an object must act at once.
 */
#include <gtest/gtest.h>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

#include "game/ui/CounterRoll.h"
#include "game/ui/EdgeMarkers.h"

#include "support/TestServices.h"

namespace fm::test {
namespace {

// A field seen between y -300 and 300 and x -200 and 200, arrows 20 inside it.
struct PlaceCase {
    // Goes into the trace, so a failing row is named in the output.
    const char* what;
    Vector2 target;
    bool shown;
    Vector2 position;
    float rotation;
};

// Arrows sit on the field shrunk by 20, x from -180 to 180 and y from -280 to 280, where the line
// from the centre to the target leaves it. (140, 560) halves to (70, 280) on the top edge; (360,
// -90) halves to (180, -45) on the right one. Rotation is in degrees, 0 pointing up and growing
// counter-clockwise, so left is 90 and right is -90.
TEST(EdgeMarkersTest, PlacesTheArrowOnTheEdgeTowardTheTarget) {
    const PlaceCase cases[] = {
        {"in sight", {150.0f, 250.0f}, false, {}, 0.0f},
        {"on the edge counts as in sight", {200.0f, 300.0f}, false, {}, 0.0f},
        {"straight above", {0.0f, 900.0f}, true, {0.0f, 280.0f}, 0.0f},
        {"straight below", {0.0f, -900.0f}, true, {0.0f, -280.0f}, 180.0f},
        {"to the left", {-600.0f, 0.0f}, true, {-180.0f, 0.0f}, 90.0f},
        {"to the right", {600.0f, 0.0f}, true, {180.0f, 0.0f}, -90.0f},
        {"above and right leaves through the top", {140.0f, 560.0f}, true, {70.0f, 280.0f}, -14.036243f},
        {"just beyond the side, low", {360.0f, -90.0f}, true, {180.0f, -45.0f}, -104.036243f},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto placed = EdgeMarkers::Place(c.target, {-200.0f, -300.0f}, {200.0f, 300.0f}, 20.0f);
        ASSERT_EQ(placed.shown, c.shown);
        // A hidden arrow has no meaningful place, so the blank columns of those rows are not
        // compared.
        if (!c.shown) continue;
        EXPECT_NEAR(placed.position.x, c.position.x, 1e-3f);
        EXPECT_NEAR(placed.position.y, c.position.y, 1e-3f);
        EXPECT_NEAR(placed.rotation, c.rotation, 1e-3f);
    }
}

// Five monsters of the pool, two arrows; the camera at (10, 0), 60 canvas units a world unit.
class EdgeMarkersSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Build([&] {
            GameObject& camera = scene.CreateObject("Camera");
            camera.transform.localPosition = {10.0f, 0.0f, -10.0f};
            GameObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<Canvas>();
            markers = &canvas.AddComponent<EdgeMarkers>();
            markers->view = &camera.transform;
            // At 60 units a world unit this shows 4.5 units to either side of the camera, 5 above
            // it and about 5.8 below. The top is shorter than the bottom because a bar covers part
            // of it.
            markers->visibleMin = {-270.0f, -350.0f};
            markers->visibleMax = {270.0f, 300.0f};
            for (int i = 0; i < 5; ++i) {
                GameObject& monster = scene.CreateObject("Monster");
                monster.SetActive(false);
                pool.push_back(&monster);
            }
            markers->monsters = &pool;
            // One place for each pool entry, with matching indices; Place relies on that.
            taken.Resize(pool.size());
            markers->taken = &taken;
            for (int i = 0; i < 2; ++i) {
                GameObject& arrow = scene.CreateObject("Arrow", &canvas.transform);
                arrow.SetActive(false);
                markers->arrows.push_back(&arrow);
            }
        });
    }

    // A monster counts for the arrows only when it is both active and in a taken place, so both
    // are set here. The tests undo or leave out one of the two to check each condition.
    void Place(int monster, Vector2 world) {
        pool[monster]->SetActive(true);
        taken.Take(static_cast<size_t>(monster));
        pool[monster]->transform.localPosition = {world.x, world.y, 0.0f};
    }
    int Shown() const {
        int shown = 0;
        for (GameObject* arrow : markers->arrows)
            shown += arrow->activeSelf() ? 1 : 0;
        return shown;
    }

    TestServices services;
    Scene scene{services.services()};
    EdgeMarkers* markers = nullptr;
    std::vector<GameObject*> pool;
    PoolPlaces taken;
};

// With the camera at x 10, monster 0 lands at (0, 180) on the canvas and is in sight, monster 1 at
// (-600, 180) is off to the left, and monster 2 at (0, 330) is above the limit of 300. Arrows are
// handed out in pool order, so arrow 0 serves monster 1 and arrow 1 serves monster 2.
TEST_F(EdgeMarkersSceneTest, ArrowsFollowTheActiveMonstersOutOfSightOnly) {
    Place(0, {10.0f, 3.0f}); // in sight of the camera at x 10
    Place(1, {0.0f, 3.0f});  // as high, but left of the view
    Place(2, {10.0f, 5.5f}); // behind the top bar
    scene.Tick(1.0f / 60);
    EXPECT_EQ(Shown(), 2);
    EXPECT_FLOAT_EQ(markers->arrows[1]->transform.localPosition.x, 0.0f); // straight above the view's centre
    EXPECT_FLOAT_EQ(markers->arrows[1]->transform.localRotation, 0.0f);

    Place(3, {10.0f, -20.0f}); // a third out of sight: no arrow left for it
    scene.Tick(1.0f / 60);
    EXPECT_EQ(Shown(), 2);

    pool[1]->SetActive(
        false); // killed (its place not yet given back): the arrows go to those still out of sight
    pool[2]->transform.localPosition = {10.0f, 2.0f, 0.0f};
    scene.Tick(1.0f / 60);
    EXPECT_EQ(Shown(), 1);
    // Only monster 3, far below, still needs an arrow. It now gets the first one, turned to 180
    // degrees, since arrows are dealt out afresh and not tied to a monster.
    EXPECT_FLOAT_EQ(markers->arrows[0]->transform.localRotation, 180.0f);

    pool[4]->SetActive(true); // out of sight but in no taken place: not one of the wave
    pool[4]->transform.localPosition = {-20.0f, 0.0f, 0.0f};
    scene.Tick(1.0f / 60);
    EXPECT_EQ(Shown(), 1);

    markers->gameObject().SetActive(false); // the run's controls hidden: no arrow stays behind
    // No Tick runs in between, and activeSelf ignores a hidden parent, so each arrow must be
    // switched off by the hiding itself.
    EXPECT_EQ(Shown(), 0);
}

TEST_F(EdgeMarkersSceneTest, ASceneNeverDrawnShowsNoArrow) {
    // In a drawn scene this monster would get an arrow, as in the test above, so a count of 0 can
    // only come from NeverDrawn.
    Place(1, {0.0f, 3.0f}); // left of the view
    scene.NeverDrawn();
    scene.Tick(1.0f / 60);
    EXPECT_EQ(Shown(), 0);
}

// The gold counter: the game writes `source`, the count shows on `roll`.
class CounterRollTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Build([&] {
            GameObject& pill = scene.CreateObject("GoldCounter");
            pill.AddComponent<Canvas>();
            GameObject& text = scene.CreateObject("goldText", &pill.transform);
            source = &text.AddComponent<Text>();
            // Set before the first Tick, so "100" is the value the counter starts from and does
            // not roll to.
            source->text = "100";
            source->color = Color::Hex(0xffd766);
            GameObject& over = scene.CreateObject("Roll", &text.transform);
            roll = &over.AddComponent<Text>();
            over.SetActive(false);
            glint = &scene.CreateObject("Sparkle", &pill.transform);
            glint->SetActive(false);
            counter = &text.AddComponent<CounterRoll>();
            counter->source = source;
            counter->roll = roll;
            counter->sparkle = glint;
        });
        scene.Tick(1.0f / 60);
    }

    // Steps whole frames until the time is reached, so it may overshoot by a fraction of a frame.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60)
            scene.Tick(1.0f / 60);
    }
    bool Rolling() const { return roll->gameObject().activeSelf(); }

    TestServices services;
    Scene scene{services.services()};
    Text* source = nullptr;
    Text* roll = nullptr;
    GameObject* glint = nullptr;
    CounterRoll* counter = nullptr;
};

TEST_F(CounterRollTest, TheFirstValueShowsAsItIs) {
    EXPECT_FALSE(Rolling());
    EXPECT_FALSE(glint->activeSelf());
    EXPECT_FLOAT_EQ(source->color.a, 1.0f);
}

TEST_F(CounterRollTest, APurchaseCountsDownWithAGlintAndTheTrueValueStaysReadable) {
    source->text = "40";
    scene.Tick(1.0f / 60);
    ASSERT_TRUE(Rolling());
    EXPECT_TRUE(glint->activeSelf());
    EXPECT_EQ(source->text, "40");          // what scripts and tests read
    EXPECT_FLOAT_EQ(source->color.a, 0.0f); // hidden under the count
    // Only a colour channel is compared, because the alpha differs on purpose while the source is
    // hidden.
    EXPECT_FLOAT_EQ(roll->color.r, source->color.r);
    Run(0.15f);
    const int midway = std::stoi(roll->text);
    EXPECT_LT(midway, 100);
    EXPECT_GT(midway, 40);
    // Long enough for the roll and the glint even if one ran after the other.
    Run(CounterRoll::kRollSeconds + CounterRoll::kSparkleSeconds);
    EXPECT_FALSE(Rolling());
    EXPECT_FALSE(glint->activeSelf());
    EXPECT_FLOAT_EQ(source->color.a, 1.0f);
}

// The second change arrives while the count is between 100 and 200. The next number may equal the
// one in sight or be higher, but must not fall back to 100 or jump to 300. The new roll then ends
// within one full kRollSeconds.
TEST_F(CounterRollTest, ANewValueMidCountGoesOnFromTheNumberInSight) {
    source->text = "200";
    scene.Tick(1.0f / 60);
    Run(0.2f);
    const int shown = std::stoi(roll->text);
    source->text = "300";
    scene.Tick(1.0f / 60);
    EXPECT_GE(std::stoi(roll->text), shown);
    EXPECT_LT(std::stoi(roll->text), 300);
    Run(CounterRoll::kRollSeconds);
    EXPECT_FALSE(Rolling());
}

TEST_F(CounterRollTest, HidingTheCounterMidCountLeavesTheTrueNumberInSight) {
    source->text = "5000";
    scene.Tick(1.0f / 60);
    ASSERT_TRUE(Rolling());
    source->gameObject().transform.parent()->gameObject().SetActive(false);
    // Hidden and shown again without a Tick, so dropping the roll and restoring the alpha must
    // happen on the hiding or showing, not in a later frame.
    source->gameObject().transform.parent()->gameObject().SetActive(true);
    EXPECT_FALSE(Rolling());
    EXPECT_FLOAT_EQ(source->color.a, 1.0f);
}

TEST_F(CounterRollTest, GainsWithoutTheirGlintStillCount) {
    counter->sparkleOnGain = false;
    source->text = "130";
    scene.Tick(1.0f / 60);
    EXPECT_TRUE(Rolling());
    EXPECT_FALSE(glint->activeSelf());
    // 20 lies below both 100 and 130, so this is a loss wherever the unfinished count stands, and
    // the glint must appear although gains have theirs turned off.
    source->text = "20"; // spent
    scene.Tick(1.0f / 60);
    EXPECT_TRUE(glint->activeSelf());
}

TEST_F(CounterRollTest, ARewardCountsUpFromNoughtEachTimeItShows) {
    counter->fromZero = true;
    GameObject& panel = source->gameObject().transform.parent()->gameObject();
    panel.SetActive(false);
    panel.SetActive(true);
    scene.Tick(1.0f / 60);
    ASSERT_TRUE(Rolling());
    // The text never changed from "100", so a number under 50 on the first frame shows that the
    // count restarted from zero.
    EXPECT_LT(std::stoi(roll->text), 50);
    Run(CounterRoll::kRollSeconds + 0.05f);
    EXPECT_FALSE(Rolling());
    EXPECT_EQ(source->text, "100");
}

// Progress past 1 is held at the end value. At half time three quarters of the way is done: 10 +
// 75 = 85 going up and 110 - 75 = 35 going down. The last case does not fit in 32 bits, so the
// arithmetic has to stay 64-bit.
TEST(CounterRollBetweenTest, EndsOnTheValuesAndSettlesTowardTheEnd) {
    EXPECT_EQ(CounterRoll::Between(10, 110, 0.0f), 10);
    EXPECT_EQ(CounterRoll::Between(10, 110, 1.0f), 110);
    EXPECT_EQ(CounterRoll::Between(10, 110, 2.0f), 110);
    EXPECT_EQ(CounterRoll::Between(10, 110, 0.5f), 85); // more than half the way at half the time
    EXPECT_EQ(CounterRoll::Between(110, 10, 0.5f), 35);
    EXPECT_EQ(CounterRoll::Between(0, 3000000000LL, 1.0f), 3000000000LL);
}

} // namespace
} // namespace fm::test
