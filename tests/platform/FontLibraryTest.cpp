/*
 * Checks that the font lookup finds a Nanum file for each weight and that rendered text has a size
 * that follows its style. The first test opens the located file with SDL_ttf itself; the second
 * goes through Render alone and ends by requiring an empty log.
 */
#include "platform/sdl/FontLibrary.h"

#include <gtest/gtest.h>

#include "engine/system/DebugLog.h"

namespace fm {
namespace {

TEST(FontLibraryTest, FindsAFontWithHangulInBothWeights) {
    for (bool bold : {false, true}) {
        std::string file = FontLibrary::Locate("NanumGothic", bold);
        ASSERT_NE(file.find("Nanum"), std::string::npos) << file;
        EXPECT_EQ(file.find("Bold") != std::string::npos, bold) << file;
        ASSERT_EQ(TTF_Init(), 0);
        FontPtr font(TTF_OpenFont(file.c_str(), 20));
        ASSERT_TRUE(font) << TTF_GetError();
        EXPECT_TRUE(TTF_GlyphIsProvided32(font.get(), U'탑'));
        // The font has to close before TTF_Quit shuts the library down, so it is not left to the
        // end of the loop body.
        font.reset();
        TTF_Quit();
    }
}

TEST(FontLibraryTest, RendersEnglishAndKoreanAndNothingForAnEmptyText) {
    DebugLog log;
    log.SetCapture(true);
    log.SetSink([](std::string_view, bool) {});
    FontLibrary fonts(log);
    TextStyle style;
    style.pixelSize = 32;
    SurfacePtr english = fonts.Render("Fablemoor", style);
    SurfacePtr korean = fonts.Render("탑을 지켜라", style);
    ASSERT_TRUE(english && korean);
    EXPECT_GT(english->w, 100);
    EXPECT_GT(korean->w, 80);

    style.outlinePixels = 3;
    SurfacePtr outlined = fonts.Render("Fablemoor", style);
    ASSERT_TRUE(outlined);
    EXPECT_EQ(outlined->w, english->w + 6) << "the outline widens the text on both sides";

    style.outlinePixels = 0;
    // Half the width of the unbroken word forces a break at the space in the next text.
    style.wrapWidth = english->w / 2;
    SurfacePtr wrapped = fonts.Render("Fable moor", style);
    ASSERT_TRUE(wrapped);
    EXPECT_GT(wrapped->h, english->h) << "a text wider than its box wraps";

    EXPECT_FALSE(fonts.Render("", style));
    EXPECT_TRUE(log.captured().empty());
}

} // namespace
} // namespace fm
