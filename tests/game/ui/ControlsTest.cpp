/*
 * Tests the on-screen stick and the camera that follows the player. The stick turns presses, drags
 * and key axes into joyVec, a direction of length one or zero, while its base and knob pictures
 * move with the finger and return to rest on release. Some tests call the stick's methods
 * directly; others queue input on the scene and need a Tick before the result can be read. The
 * camera tests move the player object and count frames to see how the camera closes in, holds its
 * centre view and goes back to following.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/RenderComponents.h"
#include "engine/scene/Scene.h"

#include "game/ui/JoyStick.h"
#include "game/ui/MainCamera_Action.h"

#include "support/TestServices.h"

namespace fm::test {
namespace {

// A stick area at the canvas centre with its base (height 160, so the knob travels 80) resting at
// (-100, -200).
class JoyStickTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Build([&] {
            GameObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<Canvas>();
            GameObject& area = scene.CreateObject("JoyStickArea", &canvas.transform);
            area.AddComponent<RectTransform>().size = {540.0f, 640.0f};
            area.AddComponent<Image>();
            stick = &area.AddComponent<JoyStick>();
            GameObject& base = scene.CreateObject("StickBase", &area.transform);
            base.AddComponent<RectTransform>().size = {160.0f, 160.0f};
            base.AddComponent<Image>();
            base.transform.localPosition = {-100.0f, -200.0f, 0.0f};
            GameObject& knob = scene.CreateObject("StickKnob", &area.transform);
            knob.AddComponent<Image>();
            // The knob is a sibling of the base, not its child, so both positions are in the
            // area's space and have to start out equal.
            knob.transform.localPosition = base.transform.localPosition;
            stick->bGStick = &base;
            stick->smallStick = &knob;
        });
        scene.Tick(0.0f);
    }

    Vector3 knob() const { return stick->smallStick->transform.localPosition; }
    float alpha() const { return stick->bGStick->GetComponent<Image>()->color.a; }
    // Goes straight to the stick without the scene's input queue, so the effect can be read
    // without a Tick.
    void DragTo(Vector2 p) { stick->Drag({PointerEvent::Type::Drag, p, 0}); }

    TestServices services;
    Scene scene{services.services()};
    JoyStick* stick = nullptr;
};

TEST_F(JoyStickTest, RestsFaintlyAtItsPlace) {
    EXPECT_FLOAT_EQ(stick->stickRadius, 80.0f);
    EXPECT_FLOAT_EQ(alpha(), JoyStick::kIdleAlpha);
    EXPECT_EQ(stick->joyVec, Vector3());
}

// The press moves the base to (50, 30). A drag of 5 units already gives a full unit vector, so
// distance does not set the speed. A drag of 200 units leaves the knob at 50 + 80 = 130, the rim,
// and the base stays where it was pressed.
TEST_F(JoyStickTest, ADragGivesDirectionOnlyAndTheKnobStopsAtTheRim) {
    stick->PointDown({50.0f, 30.0f});
    EXPECT_EQ(stick->bGStick->transform.localPosition, Vector3(50.0f, 30.0f, 0.0f));
    EXPECT_FLOAT_EQ(alpha(), JoyStick::kDragAlpha);

    DragTo({55.0f, 30.0f});
    EXPECT_EQ(stick->joyVec, Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(knob().x, 55.0f);

    DragTo({250.0f, 30.0f});
    EXPECT_EQ(stick->joyVec, Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(knob().x, 130.0f);
    EXPECT_EQ(stick->bGStick->transform.localPosition, Vector3(50.0f, 30.0f, 0.0f));

    DragTo({50.0f, 30.0f}); // back onto the press point: the squad stops with the finger still down
    EXPECT_EQ(stick->joyVec, Vector3());
}

TEST_F(JoyStickTest, ReleaseReturnsToRestAndADropAtRestChangesNothing) {
    stick->PointDown({0.0f, 0.0f});
    DragTo({0.0f, 40.0f});
    stick->Drop();
    EXPECT_EQ(stick->joyVec, Vector3());
    EXPECT_EQ(knob(), Vector3(-100.0f, -200.0f, 0.0f));
    EXPECT_FLOAT_EQ(alpha(), JoyStick::kIdleAlpha);
    // A second Drop finds the stick already at rest, and must not shift the base from its resting
    // place.
    stick->Drop();
    EXPECT_EQ(stick->bGStick->transform.localPosition, Vector3(-100.0f, -200.0f, 0.0f));
}

TEST_F(JoyStickTest, PointerEventsOnTheAreaDriveTheStick) {
    // Down and Drag wait in the queue and are both handled by one Tick. From (10, 10) to (10, -90)
    // is straight down, hence (0, -1).
    scene.input().QueuePointer({PointerEvent::Type::Down, {10.0f, 10.0f}, 1});
    scene.input().QueuePointer({PointerEvent::Type::Drag, {10.0f, -90.0f}, 1});
    scene.Tick(0.0f);
    EXPECT_EQ(stick->joyVec, Vector3(0.0f, -1.0f, 0.0f));
    scene.input().QueuePointer({PointerEvent::Type::Up, {10.0f, -90.0f}, 1});
    scene.Tick(0.0f);
    EXPECT_EQ(stick->joyVec, Vector3());
}

// A diagonal axis of (-1, 1) is scaled to length one, 1 / sqrt(2) = 0.7071 on each axis, so
// diagonal steering is no faster than straight. Clearing the axis must bring the knob back to rest
// as well as zero the vector.
TEST_F(JoyStickTest, KeysSteerThroughTheSameVectorUntilReleased) {
    scene.input().SetKeyAxis({-1.0f, 1.0f});
    scene.Tick(0.0f);
    EXPECT_NEAR(stick->joyVec.x, -0.7071f, 1e-4f);
    EXPECT_NEAR(stick->joyVec.y, 0.7071f, 1e-4f);
    scene.input().SetKeyAxis({});
    scene.Tick(0.0f);
    EXPECT_EQ(stick->joyVec, Vector3());
    EXPECT_EQ(knob(), Vector3(-100.0f, -200.0f, 0.0f));
}

TEST_F(JoyStickTest, TheSceneStickIsFoundWhileItsScreenIsHidden) {
    // Hides the canvas above the stick. The lookup has to see inactive objects too, or it would
    // answer with some other stick than the one the screen shows.
    stick->transform().parent()->gameObject().SetActive(false);
    EXPECT_EQ(&JoyStick::Instance(scene), stick);
}

// Uses a bare scene in place of the fixture, because the fixture already contains a stick. The
// second call must return the same address, which shows that the first one was kept and found
// again.
TEST(JoyStickInstanceTest, IsMadeOnceWhenTheSceneHasNone) {
    TestServices services;
    Scene scene{services.services()};
    JoyStick& made = JoyStick::Instance(scene);
    EXPECT_EQ(made.gameObject().name, "JoyStick");
    EXPECT_EQ(&JoyStick::Instance(scene), &made);
    made.Drop(); // no pictures: nothing to move
    EXPECT_EQ(made.joyVec, Vector3());
}

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Build([&] {
            player = &scene.CreateObject("SoldiersCenter");
            camera = &scene.CreateObject("Main Camera").AddComponent<MainCamera_Action>();
            camera->Player = player;
        });
        scene.Tick(0.0f);
    }

    Vector3 position() const { return camera->transform().position(); }

    TestServices services;
    Scene scene{services.services()};
    GameObject* player = nullptr;
    MainCamera_Action* camera = nullptr;
};

// One frame covers a thirtieth of the gap: 3 / 30 on x and -10 / 30 on z, both counted from the
// origin where the camera starts. After 600 more frames about 29/30 to the power 600 of the gap is
// left, far below the tolerance.
TEST_F(CameraTest, ClosesAFixedShareOfTheDistanceEachFrame) {
    player->transform.localPosition = {3.0f, 0.0f, 0.0f};
    scene.Tick(1.0f / 60.0f);
    EXPECT_NEAR(position().x, 3.0f / 30.0f, 1e-5f);
    EXPECT_NEAR(position().z, -10.0f / 30.0f, 1e-5f);
    for (int i = 0; i < 600; ++i)
        scene.Tick(1.0f / 60.0f);
    EXPECT_NEAR(position().x, 3.0f, 1e-3f);
    EXPECT_NEAR(position().z, -10.0f, 1e-3f);
}

TEST_F(CameraTest, CentreViewHoldsWhileTheRallyPointMoves) {
    camera->CenterViewStart();
    player->transform.localPosition = {4.0f, 4.0f, 0.0f};
    for (int i = 0; i < 30; ++i)
        scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(position(), MainCamera_Action::kCenterView);
    camera->CenterViewEnd();
    // Read without a Tick, so CenterViewEnd itself must jump to the player. It takes the player's
    // z of 0 too, not the -10 that following settles at.
    EXPECT_EQ(position(), Vector3(4.0f, 4.0f, 0.0f));
    camera->CenterViewStart();
    camera->StageStart(); // a run start always follows again
    EXPECT_TRUE(camera->follow);
}

} // namespace
} // namespace fm::test
