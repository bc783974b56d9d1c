/*
 * Feeds hand-built SDL events to SdlInput and checks what reaches the engine's Input: pointer
 * events in canvas units, a key axis and key presses. The fixture's event helpers build one event
 * each and pass it to Handle with the letterbox; Events begins a frame and returns the pointer
 * events gathered for it. The tests call Update after changing the held keys and before reading
 * the axis. The stick mapping is a static function, tested without events.
 */
#include "platform/sdl/SdlInput.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "engine/scene/Input.h"

#include "platform/sdl/Letterbox.h"

namespace fm {
namespace {

class SdlInputTest : public ::testing::Test {
protected:
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint32 state = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            // In the order of SDL's struct: type, timestamp, window, which, state, x, y, xrel,
            // yrel.
            e.motion = {type, 0, 0, which, state, x, y, 0, 0};
        } else {
            e.button.type = type;
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        sdl.Handle(e, box);
    }
    // SDL gives touch positions as fractions of the window: (0.5, 0) is window point (320, 0),
    // canvas (0, 480).
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        sdl.Handle(e, box);
    }
    void Key(Uint32 type, SDL_Scancode code, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.type = type;
        e.key.repeat = repeat;
        e.key.keysym.scancode = code;
        e.key.keysym.sym = sym;
        sdl.Handle(e, box);
    }
    std::vector<PointerEvent> Events() {
        std::vector<PointerEvent> events;
        input.BeginFrame(events);
        return events;
    }

    // Declared before sdl, which is built from it.
    Input input;
    SdlInput sdl{input};
    Letterbox box{640, 960}; // window points; 50-point bars left and right
};

TEST_F(SdlInputTest, MouseBecomesPointerEventsInCanvasUnits) {
    Mouse(SDL_MOUSEMOTION, 100, 100); // moving without a press is no drag
    Mouse(SDL_MOUSEBUTTONDOWN, 320, 480);
    Mouse(SDL_MOUSEMOTION, 50, 0, 0, SDL_BUTTON_LMASK);
    Mouse(SDL_MOUSEBUTTONUP, 50, 0);
    Mouse(SDL_MOUSEBUTTONDOWN, 320, 480, SDL_TOUCH_MOUSEID); // a touch seen as a mouse: taken from the finger
    auto events = Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, PointerEvent::Type::Down);
    EXPECT_EQ(events[0].position, (Vector2{0, 0}));
    EXPECT_EQ(events[1].type, PointerEvent::Type::Drag);
    // 50 - 320 = -270 across and 480 - 0 = 480 up, as the canvas has its origin in the middle and
    // y upwards.
    EXPECT_EQ(events[1].position, (Vector2{-270, 480}));
    EXPECT_EQ(events[2].type, PointerEvent::Type::Up);
    EXPECT_EQ(events[0].pointerId, 0);
}

TEST_F(SdlInputTest, FingersArePointersOfTheirOwn) {
    Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
    Finger(SDL_FINGERDOWN, 99, 0.5f, 0.0f);
    Finger(SDL_FINGERUP, 77, 0.5f, 0.5f);
    Finger(SDL_FINGERDOWN, 55, 0.5f, 1.0f);      // takes the freed id
    Finger(SDL_FINGERMOTION, 12345, 0.1f, 0.1f); // never pressed
    auto events = Events();
    ASSERT_EQ(events.size(), 4u);
    // The mouse is pointer 0, so fingers count from 1; finger 55 gets the 1 that finger 77 gave
    // back, while 99 keeps 2.
    EXPECT_EQ(events[0].pointerId, 1);
    EXPECT_EQ(events[1].pointerId, 2);
    EXPECT_EQ(events[1].position, (Vector2{0, 480}));
    EXPECT_EQ(events[2].type, PointerEvent::Type::Up);
    EXPECT_EQ(events[2].pointerId, 1);
    EXPECT_EQ(events[3].pointerId, 1);
    EXPECT_EQ(events[3].position, (Vector2{0, -480}));

    // Fingers 99 and 55 are still down here; 77 was lifted and 12345 never counted.
    sdl.ReleaseAll();
    events = Events();
    ASSERT_EQ(events.size(), 2u) << "losing the focus lets go of the fingers still down";
    EXPECT_EQ(events[0].type, PointerEvent::Type::Up);
}

TEST_F(SdlInputTest, KeysSteerAndPress) {
    Key(SDL_KEYDOWN, SDL_SCANCODE_W, SDLK_w);
    Key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT, SDLK_RIGHT);
    sdl.Update();
    // Up and right together give (1, 1), scaled to length 1 so that diagonals are no faster.
    EXPECT_NEAR(input.keyAxis().x, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(input.keyAxis().y, std::sqrt(0.5f), 1e-5f);
    Key(SDL_KEYUP, SDL_SCANCODE_W, SDLK_w);
    Key(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a); // left against right: no sideways movement
    sdl.Update();
    EXPECT_EQ(input.keyAxis(), (Vector2{0, 0}));
    Key(SDL_KEYUP, SDL_SCANCODE_RIGHT, SDLK_RIGHT);
    sdl.Update();
    EXPECT_EQ(input.keyAxis(), (Vector2{-1, 0}));
    sdl.ReleaseAll();
    sdl.Update();
    EXPECT_EQ(input.keyAxis(), (Vector2{0, 0}));

    Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE, SDLK_SPACE, 1); // auto-repeat is no new press
    Key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK, SDLK_AC_BACK);
    // The first frame begun in this test: the press of A from before ReleaseAll is still reported,
    // though the key no longer steers.
    Events();
    EXPECT_TRUE(input.GetKeyDown("Escape"));
    EXPECT_TRUE(input.GetKeyDown("A")) << "key names as SDL writes them";
    EXPECT_FALSE(input.GetKeyDown("Space"));
}

TEST_F(SdlInputTest, StickHasADeadZoneAndReachesOne) {
    struct Case {
        Sint16 x, y;
        Vector2 expected;
    };
    const Case cases[] = {
        {0, 0, {0, 0}},      {5000, -5000, {0, 0}}, // a resting stick drifts a little
        {32767, 0, {1, 0}},  {0, -32768, {0, 1}},   // SDL's y points down
        {0, 32767, {0, -1}},
    };
    for (const Case& c : cases) {
        Vector2 v = SdlInput::StickVector(c.x, c.y);
        EXPECT_NEAR(v.x, c.expected.x, 1e-3f) << c.x << "," << c.y;
        EXPECT_NEAR(v.y, c.expected.y, 1e-3f) << c.x << "," << c.y;
    }
    // About 0.61 of full deflection; the wide bounds leave room for the dead zone's effect on the
    // result.
    Vector2 half = SdlInput::StickVector(0, -20000);
    EXPECT_GT(half.y, 0.2f);
    EXPECT_LT(half.y, 0.8f);
}

} // namespace
} // namespace fm
