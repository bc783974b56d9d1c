#include "platform/sdl/TextureCache.h"

#include <gtest/gtest.h>

#include "SdlTestTarget.h"

namespace fm {
namespace {

TEST(TextureCacheTest, DropsTheLeastRecentlyUsedBeyondItsBudget) {
    test::SdlTestTarget target(16, 16);
    ASSERT_TRUE(target.renderer);
    auto texture = [&](int side) {
        return TexturePtr(SDL_CreateTexture(target.renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                            SDL_TEXTUREACCESS_STATIC, side, side));
    };
    TextureCache cache(1000); // room for two 10×10 textures (400 bytes each), not three
    TextureCache::Entry a = cache.Insert("a", texture(10));
    EXPECT_EQ(a.width, 10);
    cache.Insert("b", texture(10));
    EXPECT_TRUE(cache.Find("a").texture) << "using a makes b the oldest";
    cache.Insert("c", texture(10));
    EXPECT_FALSE(cache.Find("b").texture);
    EXPECT_TRUE(cache.Find("a").texture);
    EXPECT_TRUE(cache.Find("c").texture);
    EXPECT_EQ(cache.bytes(), 800u);

    cache.Insert("huge", texture(20));
    EXPECT_TRUE(cache.Find("huge").texture) << "a new entry stays even when it alone exceeds the budget";
    EXPECT_EQ(cache.size(), 1u);

    cache.Insert("huge", texture(10));
    EXPECT_EQ(cache.bytes(), 400u) << "replacing an entry frees the old one";
    cache.Clear();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.bytes(), 0u);
}

} // namespace
} // namespace fm
