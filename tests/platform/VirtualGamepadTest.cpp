#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "game/battle/TowerManager.h"

#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlInput.h"

#include "support/GameField.h"
#include "support/TestServices.h"

namespace fm {
namespace {

// The whole game driven through SDL's virtual gamepad, the way a player's pad reaches it: SDL's own
// events and axis state pass through SdlInput into the scene.
class VirtualGamepad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        joystick = SDL_JoystickOpen(index);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
        test::LoadGameScene(scene, 0.02f);
        // The first start also offers the sign-in; this player plays without.
        if (GameObject* close = scene.Find("LoginCloseBtn")) close->GetComponent<fm::Button>()->Click();
        Frames(2); // the pad arrives as a device event
    }

    void TearDown() override {
        if (joystick) {
            SDL_JoystickClose(joystick);
            SDL_JoystickDetachVirtual(0);
        }
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            SDL_JoystickUpdate();
            SDL_Event e;
            while (SDL_PollEvent(&e))
                sdl.Handle(e, box);
            sdl.Update();
            scene.Tick(0.02f);
        }
    }

    void Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
        Frames(1);
    }
    void Tap(SDL_GameControllerButton button) {
        Button(button, true);
        Button(button, false);
    }

    Vector3 RallyPoint() {
        return scene.FindObjectOfType<TowerManager>()->SoldiersCenter->transform.position();
    }

    test::TestServices world;
    Scene scene{world.services()};
    SdlInput sdl{scene.input()};
    Letterbox box{540, 960};
    SDL_Joystick* joystick = nullptr;
};

TEST_F(VirtualGamepad, APressesTheFocusedButtonAndStickAndDpadMoveTheRallyPoint) {
    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN); // the first press shows the focus
    ASSERT_NE(scene.eventSystem().focused(), nullptr);
    EXPECT_EQ(scene.eventSystem().focused()->name, "StageStartBtn");
    Tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(scene.Find("InGameControlPanel")) << "A started the run";
    Frames(10);

    Vector3 before = RallyPoint();
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    Frames(25);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 0);
    Frames(2);
    Vector3 afterStick = RallyPoint();
    EXPECT_GT(afterStick.x - before.x, 0.3f) << "the left stick steers right";
    EXPECT_NEAR(afterStick.y, before.y, 0.05f);

    const GameObject* focused = scene.eventSystem().focused();
    Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    Frames(25);
    Button(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    Frames(2);
    Vector3 afterPad = RallyPoint();
    EXPECT_GT(afterPad.y - afterStick.y, 0.3f) << "the d-pad steers up";
    EXPECT_NEAR(afterPad.x, afterStick.x, 0.05f);
    EXPECT_EQ(scene.eventSystem().focused(), focused) << "in a run the d-pad steers, not the focus";
}

TEST_F(VirtualGamepad, StartPausesTheRunAndBOpensTheSettings) {
    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    Tap(SDL_CONTROLLER_BUTTON_A);
    Frames(5);
    Tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(scene.time().timeScale, 0.0f);
    EXPECT_TRUE(scene.Find("PausedLabel"));
    Tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_GT(scene.time().timeScale, 0.0f);
    EXPECT_FALSE(scene.Find("PausedLabel"));

    Tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(scene.Find("SettingPanel"));
    Tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(scene.Find("SettingPanel")) << "B presses the open panel's close button";
    EXPECT_GT(scene.time().timeScale, 0.0f);
}

} // namespace
} // namespace fm
