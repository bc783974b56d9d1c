/*
 * Rasterises rounded rectangles in memory and compares single pixels with the colours expected
 * there. The surfaces are a pixel larger on each side than the asked size, so reads go through At,
 * which takes coordinates of the rectangle itself. The cases range from plain corners and borders
 * to clear colours and a radius too large for the rectangle.
 */
#include "platform/sdl/RoundedRectFace.h"

#include <gtest/gtest.h>

namespace fm {
namespace {

constexpr SDL_Color kFill{40, 90, 200, 255};
constexpr SDL_Color kBorder{250, 200, 0, 255};
constexpr SDL_Color kClear{0, 0, 0, 0};

// The face's pixel at (x, y) of the rectangle itself: the picture has a fading pixel around it.
SDL_Color At(const SDL_Surface& s, int x, int y) {
    // Nothing is clamped: x may run from -1 to the width and y from -1 to the height. (-1, 25)
    // reads column 0 of row 26, and rows step by pitch because SDL may pad them.
    const auto* p = static_cast<const Uint8*>(s.pixels) + static_cast<ptrdiff_t>(y + 1) * s.pitch +
                    static_cast<ptrdiff_t>(x + 1) * 4;
    return {p[0], p[1], p[2], p[3]};
}

bool Same(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST(RoundedRectFaceTest, CornersBorderAndFillLieWhereTheyBelong) {
    // A 100 × 50 face, corners of radius 20, a border of 6.
    SurfacePtr face = RasteriseRoundedRect(100, 50, 20, 6, kFill, kBorder);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->w, 102);
    EXPECT_EQ(face->h, 52);
    struct Case {
        int x, y;
        SDL_Color expected;
        const char* where;
    };
    // The corner's arc is centred on (20, 20); the middle of pixel (1, 1) lies about 26 away,
    // beyond the radius of 20. The border of 6 takes rows 0 to 5.
    const Case cases[] = {
        {1, 1, kClear, "cut off by the top-left corner"},
        {98, 48, kClear, "cut off by the bottom-right corner"},
        {50, 0, kBorder, "the border along the top"},
        {50, 5, kBorder, "the border's last row"},
        {50, 6, kFill, "the fill below the border"},
        {0, 25, kBorder, "the border along the left side"},
        {50, 25, kFill, "the middle"},
    };
    for (const Case& c : cases) {
        SDL_Color got = At(*face, c.x, c.y);
        EXPECT_TRUE(Same(got, c.expected))
            << c.where << ": " << int(got.r) << "," << int(got.g) << "," << int(got.b) << "," << int(got.a);
    }
    // Half a pixel outside the left side: the edge's colour, half faded.
    SDL_Color halo = At(*face, -1, 25);
    // Half of 255, rounded up; alpha alone carries the fade.
    EXPECT_EQ(halo.a, 128);
    EXPECT_TRUE(halo.r == kBorder.r && halo.g == kBorder.g && halo.b == kBorder.b);
}

TEST(RoundedRectFaceTest, ClearColoursLeaveTheirPartsOut) {
    struct Case {
        SDL_Color fill, border;
        bool drawn;
        SDL_Color middle, edge;
        const char* what;
    };
    // The border is 4 wide in each case, so the edge pixel at row 1 lies in its band; a clear
    // border colour gives that band to the fill.
    const Case cases[] = {
        {kFill, kClear, true, kFill, kFill, "no border: the fill reaches the edge"},
        {kClear, kBorder, true, kClear, kBorder, "a frame only: the inside stays clear"},
        {kClear, kClear, false, kClear, kClear, "nothing to see"},
    };
    for (const Case& c : cases) {
        SurfacePtr face = RasteriseRoundedRect(60, 40, 8, 4, c.fill, c.border);
        ASSERT_EQ(face != nullptr, c.drawn) << c.what;
        if (!face) continue;
        EXPECT_TRUE(Same(At(*face, 30, 20), c.middle)) << c.what;
        EXPECT_TRUE(Same(At(*face, 30, 1), c.edge)) << c.what;
    }
}

TEST(RoundedRectFaceTest, InsideThePlainInsetTheFaceIsTheFillAllOver) {
    struct Case {
        int w, h;
        float radius, border;
        SDL_Color borderColor;
    };
    const Case cases[] = {
        {120, 80, 0, 0, kClear},         {120, 80, 20, 0, kClear},   {120, 80, 20, 6, kBorder},
        {120, 80, 4, 10, kBorder},       {120, 80, 30, 29, kBorder}, {60, 200, 500, 3, kBorder},
        {120, 80, 12.5f, 2.5f, kBorder},
    };
    for (const Case& c : cases) {
        SurfacePtr face = RasteriseRoundedRect(c.w, c.h, c.radius, c.border, kFill, c.borderColor);
        ASSERT_TRUE(face);
        const int inset = RoundedRectPlainInset(c.w, c.h, c.radius, c.border, c.borderColor);
        int wrong = 0;
        for (int y = inset; y < c.h - inset; ++y)
            for (int x = inset; x < c.w - inset; ++x)
                wrong += Same(At(*face, x, y), kFill) ? 0 : 1;
        EXPECT_EQ(wrong, 0) << c.w << "x" << c.h << " r" << c.radius << " b" << c.border;
        // The last whole row of the border: a width of 2.5 gives row 1, as row 2 is only half
        // covered.
        if (c.border > 0) {
            EXPECT_TRUE(Same(At(*face, c.w / 2, static_cast<int>(c.border) - 1), kBorder)) << "the border";
        }
    }
}

TEST(RoundedRectFaceTest, ARadiusBeyondHalfTheShortSideMakesAPill) {
    SurfacePtr face = RasteriseRoundedRect(80, 20, 500, 0, kFill, kClear);
    ASSERT_TRUE(face);
    // The radius comes down to 10, half the height; the middle of pixel (0, 0) is about 13 from
    // the arc's centre.
    EXPECT_EQ(At(*face, 0, 0).a, 0) << "the round end";
    EXPECT_TRUE(Same(At(*face, 0, 10), kFill)) << "the end's middle reaches the side";
    EXPECT_TRUE(Same(At(*face, 40, 0), kFill)) << "straight along the top";
}

} // namespace
} // namespace fm
