/*
 * Rasterises pictures from the asset folder and checks their size, the pixels of each look and the
 * warnings left in the log. The fixture gives each test its own log and library, and warnings are
 * counted from the captured lines, so a test that counts a second time clears them first.
 */
#include "platform/sdl/PictureLibrary.h"

#include <fstream>
#include <gtest/gtest.h>

#include "engine/system/DebugLog.h"
#include "engine/system/TempDir.h"

namespace fm {
namespace {

int CountWarnings(const DebugLog& log) {
    int n = 0;
    for (const auto& line : log.captured())
        n += line.starts_with("warning: ") ? 1 : 0;
    return n;
}

class PictureLibraryTest : public ::testing::Test {
protected:
    PictureLibraryTest() {
        log.SetCapture(true);
        log.SetSink([](std::string_view, bool) {});
    }
    // Declared before pictures, which takes it in its initialiser: members are built in this
    // order.
    DebugLog log;
    PictureLibrary pictures{FABLEMOOR_ASSET_DIR, log};
};

TEST_F(PictureLibraryTest, FitsThePictureIntoTheAskedSizeKeepingItsAspect) {
    SurfacePtr tower = pictures.Rasterise("Tower", 300, 300, PictureLook::Normal); // 2.2 × 3 units
    ASSERT_TRUE(tower);
    EXPECT_EQ(tower->w, 220);
    EXPECT_EQ(tower->h, 300);
    // The width limits here: 44 / 2.2 is 20 pixels per unit, so the height is 3 × 20 = 60. Above,
    // the height limited: 300 / 3 is 100 per unit, giving 220 × 300.
    SurfacePtr wide = pictures.Rasterise("Tower", 44, 600, PictureLook::Normal);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->w, 44);
    EXPECT_EQ(wide->h, 60);
    EXPECT_EQ(CountWarnings(log), 0);
}

TEST_F(PictureLibraryTest, FlashIsAWhiteSilhouetteAndGreyIsGrey) {
    SurfacePtr normal = pictures.Rasterise("Tower", 110, 150, PictureLook::Normal);
    SurfacePtr flash = pictures.Rasterise("Tower", 110, 150, PictureLook::Flash);
    SurfacePtr grey = pictures.Rasterise("Tower", 110, 150, PictureLook::Grey);
    ASSERT_TRUE(normal && flash && grey);
    int shown = 0, coloured = 0;
    const auto count = static_cast<size_t>(normal->w) * static_cast<size_t>(normal->h);
    for (size_t i = 0; i < count; ++i) {
        const auto* n = static_cast<const Uint8*>(normal->pixels) + i * 4;
        const auto* f = static_cast<const Uint8*>(flash->pixels) + i * 4;
        const auto* g = static_cast<const Uint8*>(grey->pixels) + i * 4;
        ASSERT_EQ(f[3], n[3]) << "the silhouette keeps the picture's shape";
        ASSERT_EQ(g[3], n[3]);
        // Clear pixels are left out, as their colour shows nothing; only their alpha is compared.
        if (n[3] == 0) continue;
        ++shown;
        // A first and third channel that differ prove the pixel is not grey.
        coloured += n[0] != n[2] ? 1 : 0;
        ASSERT_TRUE(f[0] == 255 && f[1] == 255 && f[2] == 255);
        ASSERT_TRUE(g[0] == g[1] && g[1] == g[2]);
    }
    EXPECT_GT(shown, 1000);
    EXPECT_GT(coloured, 100) << "the normal look keeps its colours";
}

TEST_F(PictureLibraryTest, AMissingOrBrokenPictureWarnsOnceAndGivesNothing) {
    EXPECT_FALSE(pictures.Rasterise("NoSuchPicture", 50, 50, PictureLook::Normal));
    // Another size and look of the same name: the warning is given once per name, not per request.
    EXPECT_FALSE(pictures.Rasterise("NoSuchPicture", 80, 80, PictureLook::Flash));
    EXPECT_EQ(CountWarnings(log), 1);
    EXPECT_TRUE(log.Contains("NoSuchPicture"));

    test::TempDir dir;
    std::ofstream(dir.path() / "Broken.svg") << "this is not a picture";
    PictureLibrary broken(dir.path(), log);
    log.ClearCaptured();
    EXPECT_FALSE(broken.Rasterise("Broken", 50, 50, PictureLook::Normal));
    EXPECT_FALSE(broken.Rasterise("Broken", 50, 50, PictureLook::Normal));
    EXPECT_EQ(CountWarnings(log), 1);
}

} // namespace
} // namespace fm
