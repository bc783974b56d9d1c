#include "platform/sdl/Letterbox.h"

#include <gtest/gtest.h>

#include "engine/render/RenderQueue.h"

namespace fm {
namespace {

TEST(LetterboxTest, FitsTheCanvasWithBarsOnTheLongerSides) {
    struct Case {
        int w, h;
        int x, y, width, height;
    };
    const Case cases[] = {
        {540, 960, 0, 0, 540, 960},      // the default window: no bars
        {1080, 1920, 0, 0, 1080, 1920},  // twice the size
        {1000, 960, 230, 0, 540, 960},   // too wide: bars left and right
        {540, 2000, 0, 520, 540, 960},   // too tall: bars above and below
        {1920, 1080, 656, 0, 608, 1080}, // a landscape monitor in fullscreen
        {0, 0, 0, 0, 0, 0},              // a window of no size
    };
    for (const Case& c : cases) {
        Letterbox box(c.w, c.h);
        EXPECT_EQ(box.x(), c.x) << c.w << "x" << c.h;
        EXPECT_EQ(box.y(), c.y) << c.w << "x" << c.h;
        EXPECT_EQ(box.width(), c.width) << c.w << "x" << c.h;
        EXPECT_EQ(box.height(), c.height) << c.w << "x" << c.h;
    }
}

TEST(LetterboxTest, MapsCanvasWorldAndWindowPixels) {
    Letterbox box(640, 960); // 50 px bars left and right
    EXPECT_EQ(box.ToCanvas({320, 480}), (Vector2{0, 0}));
    EXPECT_EQ(box.ToCanvas({50, 0}), (Vector2{-270, 480})) << "the canvas's top-left corner";
    EXPECT_EQ(box.ToCanvas({0, 960}), (Vector2{-320, -480})) << "a bar is outside the canvas";
    EXPECT_EQ(box.CanvasMap().Apply({270, -480}), (Vector2{590, 960}));

    Letterbox big(1080, 1920);
    EXPECT_EQ(big.ToCanvas({1080, 0}), (Vector2{270, 480}));

    CameraView camera;
    camera.position = {1, 2};
    camera.orthographicSize = 8; // 16 units over 960 px: 60 px per unit
    PixelMap world = box.WorldMap(camera);
    EXPECT_EQ(world.Apply({1, 2}), (Vector2{320, 480})) << "the camera looks at the centre";
    EXPECT_EQ(world.Apply({2, 3}), (Vector2{380, 420})) << "right and up on the screen";
    EXPECT_FLOAT_EQ(big.WorldMap(camera).scale, 120.0f);
}

} // namespace
} // namespace fm
