/*
 * Drives an Animator through whole scene ticks and checks what reaches the animated child: its
 * pose, its sprite and the animator's own clock. The fixture defines clips in the scene's library
 * under a controller name, and Play picks one by state name; each Tick then advances the clock and
 * writes the sampled values. Expected values are linear blends between two neighbouring keys. The
 * last test stands apart from any scene and compares LoopTime with std::fmod bit for bit.
 */
#include "engine/scene/Animator.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

#include "engine/scene/RenderComponents.h"

#include "support/TestServices.h"

namespace fm {
namespace {

// One root carrying the animator with one child, "Body". Tracks address their target by object
// name, so the child's name has to match the one in the clips, and the controller string has to
// match the one the clips are defined under.
class Animations : public ::testing::Test {
protected:
    Animations() {
        AnimationClip attack;
        attack.length = 0.4f;
        attack.loop = false;
        attack.tracks.push_back(
            {"Body", AnimatedProperty::OffsetX, {{0.0f, 0.0f}, {0.2f, -0.3f}, {0.4f, 0.0f}}});
        attack.sprites.push_back({"Body", {{0.0f, "swing1"}, {0.2f, "swing2"}}});
        scene.animations().Define("Goblin", "Attack", attack);
        // Leaves the loop flag at its default, unlike the attack, and moves only the vertical
        // offset, so a horizontal offset seen during this state can only be left over from another
        // one.
        AnimationClip walk;
        walk.length = 0.5f;
        walk.tracks.push_back(
            {"Body", AnimatedProperty::OffsetY, {{0.0f, 0.0f}, {0.25f, 0.1f}, {0.5f, 0.0f}}});
        scene.animations().Define("Goblin", "Walk", walk);

        GameObject& root = scene.CreateObject("Goblin");
        body = &scene.CreateObject("Body", &root.transform).transform;
        body->gameObject().AddComponent<SpriteRenderer>().sprite = "idle";
        animator = &root.AddComponent<Animator>();
        animator->controller = "Goblin";
    }

    // Declared before the scene because the scene is built from its services; members are
    // destroyed in reverse order, so the services also outlive the scene.
    test::TestServices world;
    Scene scene{world.services()};
    Transform* body = nullptr;
    Animator* animator = nullptr;
};

// A scene nobody draws keeps every animation's clock and sprite swaps, only the pose stays untouched.
TEST_F(Animations, ASceneNeverDrawnKeepsTimeAndSpritesButNoPose) {
    scene.NeverDrawn();
    animator->Play("Attack");
    for (int i = 0; i < 15; ++i)
        scene.Tick(1.0f / 60); // 0.25 s
    // In a drawn scene the offset here would be -0.225: a quarter of the way back from -0.3 at 0.2
    // s to 0 at 0.4 s.
    EXPECT_EQ(body->animationPose, AnimationPose{});
    EXPECT_NEAR(animator->stateTime(), 0.25f, 1e-4f);
    EXPECT_EQ(body->gameObject().GetComponent<SpriteRenderer>()->sprite, "swing2");

    animator->Play("Walk");
    for (int i = 0; i < 45; ++i)
        scene.Tick(1.0f / 60); // 0.75 s: the loop has wrapped
    EXPECT_EQ(animator->state(), "Walk");
    // The state's time counts on from Play and is not wrapped to the clip's 0.5 s length.
    EXPECT_NEAR(animator->stateTime(), 0.75f, 1e-4f);
    EXPECT_EQ(body->animationPose, AnimationPose{});
}

// Play takes effect at once: the checks right after it run without a tick in between. The animated
// offset lives in animationPose, apart from localPosition.
TEST_F(Animations, PlayingAStateRestartsItAndPosesStayVisual) {
    animator->Play("Attack");
    for (int i = 0; i < 6; ++i)
        scene.Tick(1.0f / 60); // 0.1 s
    // Halfway to the key at 0.2 s, so half of -0.3.
    EXPECT_NEAR(body->animationPose.offset.x, -0.15f, 1e-3f);
    EXPECT_EQ(body->localPosition.x, 0.0f) << "game logic never sees the pose";

    animator->Play("Attack");
    EXPECT_EQ(animator->stateTime(), 0.0f);
    EXPECT_EQ(body->animationPose.offset.x, 0.0f) << "replaying the current state starts it over";
    // Runs the attack to 0.25 s, which leaves a non-zero horizontal offset for the next Play to
    // clear.
    for (int i = 0; i < 15; ++i)
        scene.Tick(1.0f / 60);
    EXPECT_EQ(body->gameObject().GetComponent<SpriteRenderer>()->sprite, "swing2");

    animator->Play("Walk");
    EXPECT_EQ(body->animationPose.offset.x, 0.0f) << "a new state clears what the old one moved";
}

// A state played again under another controller (a pooled object dressed as another kind), or after the
// library defined it anew, plays the clip the library holds for them now.
TEST_F(Animations, PlayingAgainFindsTheClipOfTheControllerAndTheLibraryAsTheyAreNow) {
    AnimationClip orcWalk;
    orcWalk.length = 0.5f;
    orcWalk.tracks.push_back({"Body", AnimatedProperty::OffsetX, {{0.0f, 0.0f}, {0.5f, 1.0f}}});
    scene.animations().Define("Orc", "Walk", orcWalk);
    // Plays the state under the first controller, so that the second Play repeats the same state
    // name and only the controller differs.
    animator->Play("Walk");
    animator->controller = "Orc";
    animator->Play("Walk");
    scene.Tick(0.25f);
    EXPECT_NEAR(body->animationPose.offset.x, 0.5f, 1e-4f);
    // The first controller's walk would have raised this to 0.1 at 0.25 s; zero shows that its
    // clip is no longer the one playing.
    EXPECT_EQ(body->animationPose.offset.y, 0.0f);

    // Mirrors the last key and defines the same controller and state again, so the sign of the
    // offset tells the new clip from the old.
    orcWalk.tracks[0].keys = {{0.0f, 0.0f}, {0.5f, -1.0f}};
    scene.animations().Define("Orc", "Walk", orcWalk);
    animator->Play("Walk");
    scene.Tick(0.25f);
    EXPECT_NEAR(body->animationPose.offset.x, -0.5f, 1e-4f);
}

TEST_F(Animations, AnimationTimeIsScaledGameTime) {
    animator->Play("Walk");
    scene.time().timeScale = 0.0f;
    for (int i = 0; i < 30; ++i)
        scene.Tick(1.0f / 60);
    EXPECT_EQ(animator->stateTime(), 0.0f);

    // Cleared before time moves again; 0.1 s of the walk would otherwise give a vertical offset of
    // 0.04.
    animator->ClearController();
    scene.time().timeScale = 1.0f;
    scene.Tick(0.1f);
    EXPECT_EQ(body->animationPose, AnimationPose{}) << "without a controller nothing plays";
}

// A clip played once runs on to its last key, even past its length, and then holds its last pose; a part
// built after the state started is driven as well.
TEST_F(Animations, AClipPlayedOnceRunsToItsLastKeyAndHoldsIt) {
    // The last key lies at 0.5 s, well past the length of 0.2 s, so a clip cut off at its length
    // would stop at alpha 0.6.
    AnimationClip fade;
    fade.length = 0.2f;
    fade.loop = false;
    fade.tracks.push_back({"Glow", AnimatedProperty::Alpha, {{0.0f, 1.0f}, {0.5f, 0.0f}}});
    scene.animations().Define("Goblin", "Fade", fade);
    animator->Play("Fade");
    Transform& glow = scene.CreateObject("Glow", &animator->transform()).transform;
    for (int i = 0; i < 18; ++i)
        scene.Tick(1.0f / 60); // 0.3 s
    // At 0.3 s of the 0.5 s fade, 1 - 0.3 / 0.5 = 0.4.
    EXPECT_NEAR(glow.animationPose.alpha, 0.4f, 1e-3f);
    for (int i = 0; i < 30; ++i)
        scene.Tick(1.0f / 60);
    EXPECT_EQ(glow.animationPose.alpha, 0.0f);

    const float held = animator->stateTime();
    EXPECT_NEAR(held, 0.8f, 1e-3f);
    glow.animationPose.alpha = 0.7f; // written by someone else: a settled clip does not write it back
    for (int i = 0; i < 30; ++i)
        scene.Tick(1.0f / 60);
    EXPECT_EQ(glow.animationPose.alpha, 0.7f);
    EXPECT_NEAR(animator->stateTime(), held + 0.5f, 1e-3f) << "its time in the state runs on";

    animator->Play("Fade");
    EXPECT_EQ(glow.animationPose.alpha, 1.0f) << "played again, it starts over";
    scene.Tick(0.1f);
    EXPECT_NEAR(glow.animationPose.alpha, 0.8f, 1e-3f);
    EXPECT_NEAR(animator->stateTime(), 0.1f, 1e-6f);

    // One more second takes the clip past its last key, so the switch off and on meets a settled
    // clip. A clock that carried on would read about 1.2 after the last tick, not 0.1.
    for (int i = 0; i < 60; ++i)
        scene.Tick(1.0f / 60);
    animator->gameObject().SetActive(false);
    animator->gameObject().SetActive(true);
    scene.Tick(0.1f);
    EXPECT_NEAR(animator->stateTime(), 0.1f, 1e-6f) << "switched off, its time starts from nothing again";
}

// Looping clips stand exactly where fmod would put them, for times summed frame by frame and for any others.
TEST(LoopTime, GivesExactlyWhatFmodGives) {
    const float lengths[] = {0.5f, 1.0f, 0.35f, 1.0f / 3.0f, 0.8333333f, 2.4f, 1e-3f, 7.77f};
    // A fixed seed gives the same times on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> anyTime(0.0f, 5000.0f);
    for (float length : lengths) {
        float summed = 0.0f;
        for (int frame = 0; frame < 50000; ++frame) {
            // Mixes two frame lengths so that rounding errors build up as in play; the sum ends
            // near 944 s.
            summed += frame % 3 == 0 ? 1.0f / 60 : 0.02f;
            ASSERT_EQ(LoopTime(summed, length), std::fmod(summed, length)) << summed << " in " << length;
            const float t = anyTime(random);
            ASSERT_EQ(LoopTime(t, length), std::fmod(t, length)) << t << " in " << length;
        }
        // Edge times: zero, exact multiples, which must give 0, the largest float below the
        // length, which must come back unchanged, and huge times. 3e38 divided by 1e-3 no longer
        // fits in a float.
        for (float t : {0.0f, length, 2.0f * length, std::nextafter(length, 0.0f), 1e9f, 3e38f})
            EXPECT_EQ(LoopTime(t, length), std::fmod(t, length)) << t << " in " << length;
    }
}

} // namespace
} // namespace fm
