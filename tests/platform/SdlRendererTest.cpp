#include "platform/sdl/SdlRenderer.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

#include "engine/render/RenderQueue.h"

#include "SdlTestTarget.h"
#include "support/TestServices.h"

namespace fm {
namespace {

constexpr Color kBackground{1, 0, 1, 1}; // magenta: no picture of the game uses it

// A 540 × 960 target, 60 px per world unit, the world's origin at pixel (270, 480).
class SdlRendererTest : public ::testing::Test {
protected:
    SdlRendererTest() {
        GameObject& cam = scene.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.AddComponent<Camera>().backgroundColor = kBackground;
        canvas = &scene.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
    }

    // A fully opaque square picture, two units wide.
    SpriteRenderer& Tile(Vector2 pivot) {
        GameObject& o = scene.CreateObject("tile");
        auto& r = o.AddComponent<SpriteRenderer>();
        r.sprite = "GroundTile";
        r.size = {2, 2};
        r.pivot = pivot;
        return r;
    }

    Image& Rect(Vector2 size, Color color) {
        GameObject& o = scene.CreateObject("rect", &canvas->transform);
        o.AddComponent<RectTransform>().size = size;
        Image& image = o.AddComponent<Image>();
        image.color = color;
        return image;
    }

    void Draw(const Letterbox& box = Letterbox(540, 960)) {
        queue.Collect(scene);
        renderer.Draw(queue, box);
        SDL_RenderFlush(target.renderer.get());
    }

    bool Background(int x, int y) const {
        SDL_Color c = target.Pixel(x, y);
        return c.r == 255 && c.g == 0 && c.b == 255;
    }

    static bool Near(SDL_Color c, int r, int g, int b) {
        return std::abs(c.r - r) <= 2 && std::abs(c.g - g) <= 2 && std::abs(c.b - b) <= 2;
    }

    test::TestServices world;
    Scene scene{world.services()};
    GameObject* canvas = nullptr;
    RenderQueue queue;
    test::SdlTestTarget target{640, 960};
    SdlRenderer renderer{target.renderer.get(), FABLEMOOR_ASSET_DIR, world.log};
};

TEST_F(SdlRendererTest, TheCanvasIsLetterboxedWithBlackBars) {
    Draw(Letterbox(640, 960));
    SDL_Color bar = target.Pixel(20, 480);
    EXPECT_TRUE(bar.r == 0 && bar.g == 0 && bar.b == 0);
    EXPECT_TRUE(Background(60, 480));
    EXPECT_TRUE(Background(580, 10));
    bar = target.Pixel(620, 900);
    EXPECT_TRUE(bar.r == 0 && bar.g == 0 && bar.b == 0);
}

TEST_F(SdlRendererTest, PivotMirrorAndRotationPlaceThePicture) {
    // The left edge's middle on the origin: the tile lies right of it.
    SpriteRenderer& tile = Tile({0.0f, 0.5f});
    Draw();
    EXPECT_FALSE(Background(330, 480));
    EXPECT_TRUE(Background(210, 480));

    tile.transform().localScale.x = -1; // mirrored about the origin: it lies left of it
    Draw();
    EXPECT_TRUE(Background(330, 480));
    EXPECT_FALSE(Background(210, 480));

    tile.transform().localScale.x = 1;
    tile.pivot = {0.5f, 0.0f}; // standing on the origin, then turned a quarter to the left: it lies left
    tile.transform().localRotation = 90;
    Draw();
    EXPECT_FALSE(Background(180, 480));
    EXPECT_TRUE(Background(270, 400)) << "no longer standing up";
    EXPECT_TRUE(Background(360, 480));
}

// A turned or mirrored picture lies where it should both in a game's first frames, drawn from a picture of
// the nearest size step, and once it is rasterised at its drawn size and turn.
TEST_F(SdlRendererTest, TurnedAndMirroredPicturesLieInPlaceBeforeAndAfterTheirOwnRasterisation) {
    struct Case {
        const char* what;
        float scaleX, rotation;
        SDL_Point covered, clear;
    };
    const Case cases[] = {
        {"mirrored", -1, 0, {210, 480}, {330, 480}},
        {"turned a quarter to the left", 1, 90, {270, 420}, {330, 480}},
        {"mirrored, then turned a quarter to the left", -1, 90, {270, 540}, {270, 420}},
        {"turned a half", 1, 180, {210, 480}, {330, 480}},
    };
    SpriteRenderer& tile = Tile({0.0f, 0.5f}); // the left edge's middle on the origin
    for (int newSizes : {0, SdlRenderer::kNewSizesPerGameFrame}) {
        SdlRenderer drawer{target.renderer.get(), FABLEMOOR_ASSET_DIR, world.log, newSizes};
        for (const Case& c : cases) {
            tile.transform().localScale.x = c.scaleX;
            tile.transform().localRotation = c.rotation;
            for (int frame = 0; frame < 2; ++frame) {
                queue.Collect(scene);
                drawer.Draw(queue, Letterbox(540, 960));
                SDL_RenderFlush(target.renderer.get());
                EXPECT_FALSE(Background(c.covered.x, c.covered.y)) << c.what << ", new sizes " << newSizes;
                EXPECT_TRUE(Background(c.clear.x, c.clear.y)) << c.what << ", new sizes " << newSizes;
            }
        }
    }
}

TEST_F(SdlRendererTest, TurnedPicturesWithClearMarginsLieWhereTheQuadWouldPutThem) {
    // A round blast has clear corners, which its kept turned copies leave out: the copy must still land where
    // the picture mapped straight onto the screen lands.
    GameObject& o = scene.CreateObject("blast");
    auto& blast = o.AddComponent<SpriteRenderer>();
    blast.sprite = "Explosion3";
    blast.size = {3, 3};
    blast.pivot = {0.3f, 0.6f};
    auto visibleBox = [&] {
        SDL_Rect box{640, 960, -1, -1};
        int right = -1, bottom = -1;
        for (int y = 0; y < 960; ++y)
            for (int x = 0; x < 640; ++x)
                if (!Background(x, y)) {
                    box.x = std::min(box.x, x), box.y = std::min(box.y, y);
                    right = std::max(right, x), bottom = std::max(bottom, y);
                }
        box.w = right - box.x, box.h = bottom - box.y;
        return box;
    };
    for (float scaleX : {1.0f, -1.0f}) {
        for (float rotation : {30.0f, 200.0f}) {
            o.transform.localScale.x = scaleX;
            o.transform.localRotation = rotation;
            SDL_Rect boxes[2];
            int i = 0;
            for (int newSizes : {0, std::numeric_limits<int>::max()}) {
                SdlRenderer drawer{target.renderer.get(), FABLEMOOR_ASSET_DIR, world.log, newSizes};
                queue.Collect(scene);
                drawer.Draw(queue, Letterbox(540, 960));
                SDL_RenderFlush(target.renderer.get());
                boxes[i++] = visibleBox();
            }
            EXPECT_GT(boxes[0].w, 60) << "the blast is drawn";
            EXPECT_NEAR(boxes[0].x, boxes[1].x, 2) << "scale " << scaleX << ", turned " << rotation;
            EXPECT_NEAR(boxes[0].y, boxes[1].y, 2) << "scale " << scaleX << ", turned " << rotation;
            EXPECT_NEAR(boxes[0].w, boxes[1].w, 2) << "scale " << scaleX << ", turned " << rotation;
            EXPECT_NEAR(boxes[0].h, boxes[1].h, 2) << "scale " << scaleX << ", turned " << rotation;
        }
    }
}

TEST_F(SdlRendererTest, FlashDrawsAWhiteSilhouetteAndColourTints) {
    SpriteRenderer& tile = Tile({0.5f, 0.5f});
    tile.material = Material::Flash;
    Draw();
    EXPECT_TRUE(Near(target.Pixel(270, 480), 255, 255, 255));

    tile.material = Material::Default;
    tile.color = {1, 0, 0, 1};
    Draw();
    SDL_Color tinted = target.Pixel(270, 480);
    EXPECT_GT(tinted.r, 40);
    EXPECT_EQ(tinted.g, 0);
    EXPECT_EQ(tinted.b, 0);

    // The tile is opaque, and drawn unblended at full strength; faded, it lets the background through.
    tile.color = {1, 1, 1, 0.5f};
    Draw();
    const SDL_Color faded = target.Pixel(270, 480);
    tile.color = {1, 1, 1, 1};
    Draw();
    const SDL_Color opaque = target.Pixel(270, 480);
    EXPECT_GT(faded.r, opaque.r) << "half the magenta background shows through";
    EXPECT_GT(faded.b, opaque.b);

    tile.color = {1, 1, 1, 0};
    Draw();
    EXPECT_TRUE(Background(270, 480)) << "fully transparent";
}

TEST_F(SdlRendererTest, HorizontalFillShowsTheLeftPart) {
    Image& bar = Rect({200, 100}, Color::White()); // canvas centre: pixels 170..370
    bar.fillMethod = Image::FillMethod::Horizontal;
    bar.fillAmount = 0.25f;
    Draw();
    EXPECT_TRUE(Near(target.Pixel(180, 480), 255, 255, 255));
    EXPECT_TRUE(Near(target.Pixel(215, 480), 255, 255, 255));
    EXPECT_TRUE(Background(225, 480));
    EXPECT_TRUE(Background(360, 480));

    // Mirrored, the bar fills from the right.
    bar.transform().localScale = {-1, 1, 1};
    Draw();
    EXPECT_TRUE(Background(180, 480));
    EXPECT_TRUE(Near(target.Pixel(325, 480), 255, 255, 255));
    EXPECT_TRUE(Near(target.Pixel(360, 480), 255, 255, 255));
    bar.transform().localScale = {1, 1, 1};

    bar.fillAmount = 0;
    Draw();
    EXPECT_TRUE(Background(180, 480));
}

TEST_F(SdlRendererTest, RoundedRectanglesHaveCornersAndBorders) {
    Image& panel = Rect({200, 100}, Color::Hex(0x3060c0)); // pixels 170..370 × 430..530
    panel.cornerRadius = 30;
    panel.borderColor = Color::Hex(0xffcc00);
    panel.borderWidth = 6;
    Draw();
    EXPECT_TRUE(Background(172, 432)) << "the corner is cut";
    EXPECT_TRUE(Near(target.Pixel(270, 433), 0xff, 0xcc, 0x00)) << "the border along the top";
    EXPECT_TRUE(Near(target.Pixel(270, 480), 0x30, 0x60, 0xc0)) << "the fill inside";
}

// A dark veil over the whole screen with a panel on it: the veil is left out only where the panel's own
// pixels cover it, and what is drawn on the panel afterwards still blends over it.
TEST_F(SdlRendererTest, AVeilShowsAroundAndThroughThePanelsDrawnOnIt) {
    struct Case {
        const char* what;
        Color panel;
        SDL_Color inside; // the panel's middle
    };
    const Case cases[] = {
        {"an opaque face covers the veil", Color::Hex(0x3060c0), {0x30, 0x60, 0xc0, 255}},
        {"a nearly opaque face lets the veil through", {0, 0, 0, 0.9f}, {11, 0, 11, 255}},
    };
    Image& veil = Rect({540, 960}, {0, 0, 0, 0.55f}); // magenta darkened: 115, 0, 115
    Image& panel = Rect({200, 100}, Color::White());  // pixels 170..370 × 430..530
    Image& glaze = Rect({40, 40}, {1, 1, 1, 0.5f});   // pixels 250..290 × 460..500, above the panel
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        panel.color = c.panel;
        glaze.SetEnabled(false);
        for (int frame = 0; frame < 2; ++frame)
            Draw();
        EXPECT_TRUE(Near(target.Pixel(200, 480), c.inside.r, c.inside.g, c.inside.b));
        EXPECT_TRUE(Near(target.Pixel(165, 480), 115, 0, 115)) << "beside the panel";
        EXPECT_TRUE(Near(target.Pixel(270, 425), 115, 0, 115)) << "above the panel";
        EXPECT_TRUE(Near(target.Pixel(270, 100), 115, 0, 115)) << "far from the panel";

        glaze.SetEnabled(true);
        Draw();
        const SDL_Color under = c.inside;
        EXPECT_TRUE(
            Near(target.Pixel(270, 480), (under.r + 255) / 2, (under.g + 255) / 2, (under.b + 255) / 2))
            << "a glaze drawn on the panel blends with it";
    }

    // A picture with clear corners covers the veil only with its opaque middle, once rasterised at its size.
    panel.SetEnabled(false);
    glaze.SetEnabled(false);
    GameObject& page = scene.CreateObject("page", &canvas->transform);
    page.AddComponent<RectTransform>().size = {440, 440}; // pixels 50..490 × 260..700
    page.AddComponent<Image>().sprite = "TutorialPage1";
    page.SetActive(false);
    Draw();
    SDL_Color corner = target.Pixel(50, 260);
    page.SetActive(true);
    for (int frame = 0; frame < 2; ++frame)
        Draw();
    EXPECT_TRUE(Near(target.Pixel(50, 260), corner.r, corner.g, corner.b)) << "the veil in the clear corner";
    const SDL_Color middle = target.Pixel(270, 480);
    for (Vector2 at : {Vector2{100, 300}, Vector2{270, 480}, Vector2{440, 660}}) {
        SDL_Color veiled = target.Pixel(static_cast<int>(at.x), static_cast<int>(at.y));
        veil.gameObject().SetActive(false);
        Draw();
        SDL_Color bare = target.Pixel(static_cast<int>(at.x), static_cast<int>(at.y));
        veil.gameObject().SetActive(true);
        Draw();
        EXPECT_TRUE(Near(veiled, bare.r, bare.g, bare.b)) << "the picture's opaque middle at " << at.x;
    }
    EXPECT_FALSE(Near(middle, 115, 0, 115));
}

TEST_F(SdlRendererTest, AnOpaquePanelHidesTheWorldOnlyWhereItLies) {
    Tile({0.5f, 0.5f});                                  // pixels 210..330 × 420..540
    Image& panel = Rect({60, 60}, Color::Hex(0x3060c0)); // pixels 240..300 × 450..510
    panel.SetEnabled(false);
    Draw();
    Draw();
    const SDL_Color tile[] = {target.Pixel(215, 425), target.Pixel(235, 480), target.Pixel(325, 535)};
    panel.SetEnabled(true);
    Draw();
    Draw();
    EXPECT_TRUE(Near(target.Pixel(270, 480), 0x30, 0x60, 0xc0));
    int at = 0;
    for (SDL_Point p : {SDL_Point{215, 425}, SDL_Point{235, 480}, SDL_Point{325, 535}}) {
        const SDL_Color c = tile[at++];
        EXPECT_TRUE(Near(target.Pixel(p.x, p.y), c.r, c.g, c.b)) << "the tile beside the panel at " << p.x;
    }
}

// A stretched picture, drawn as a scaled copy, is left out only where an opaque panel hides all of it.
TEST_F(SdlRendererTest, AStretchedPictureUnderAnOpaquePanelShowsBesideIt) {
    Image& picture = Rect({200, 80}, Color::White()); // pixels 170..370 × 440..520
    picture.sprite = "TutorialPage1";
    picture.preserveAspect = false;
    Image& panel = Rect({60, 60}, Color::Hex(0x3060c0)); // pixels 240..300 × 450..510
    Draw();
    Draw();
    EXPECT_FALSE(Background(190, 480)) << "beside the panel";
    EXPECT_TRUE(Near(target.Pixel(270, 480), 0x30, 0x60, 0xc0));
    panel.gameObject().GetComponent<RectTransform>()->size = {240, 120};
    Draw();
    EXPECT_TRUE(Near(target.Pixel(180, 480), 0x30, 0x60, 0xc0)) << "wholly under the panel";
    EXPECT_TRUE(Background(270, 560));
}

// A nearly opaque panel right on a veil over the whole view lets through so little of what lies below that
// it is filled as opaque: its colour stays within a few levels of the blend. Anywhere else it blends.
TEST_F(SdlRendererTest, ANearlyOpaquePanelOnAVeilKeepsItsColourWithinAFewLevels) {
    struct Case {
        const char* what;
        Vector2 veil;
        int levels; // allowed difference from the blend over the veiled background, 251, 247, 251
    };
    const Case cases[] = {
        {"on a veil over the whole view", {540, 960}, 4},
        {"on a veil that leaves the sides bare", {400, 960}, 1},
    };
    Image& veil = Rect({540, 960}, {0, 0, 0, 0.55f});
    Rect({200, 100}, {1, 1, 1, 0.97f}); // pixels 170..370 × 430..530
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        veil.gameObject().GetComponent<RectTransform>()->size = c.veil;
        Draw();
        const SDL_Color p = target.Pixel(270, 480);
        EXPECT_LE(std::abs(p.r - 251), c.levels);
        EXPECT_LE(std::abs(p.g - 247), c.levels);
        EXPECT_LE(std::abs(p.b - 251), c.levels);
    }
}

// Veils stacked with panels between them darken each panel by the veils above it, and what lies below the
// lowest by them all; a panel above the last veil keeps its colour.
TEST_F(SdlRendererTest, StackedVeilsDarkenWhatLiesBelowEachOfThem) {
    struct Case {
        const char* what;
        Vector2 upperVeil;
        float upperAlpha;
        int below;  // the background's red and blue beside the panels
        int middle; // the grey of the panel between the veils
    };
    const Case cases[] = {
        {"two veils over the whole view", {540, 960}, 0.55f, 52, 115},
        {"an upper veil over the whole view and beyond", {700, 1200}, 0.5f, 57, 128},
        {"a smaller upper veil", {400, 960}, 0.55f, 115, 115}, // beside the panels it does not reach
    };
    Rect({540, 960}, {0, 0, 0, 0.55f});
    Rect({200, 100}, Color::White()).transform().localPosition = {0, 200, 0}; // pixels 170..370 × 230..330
    Image& upper = Rect({540, 960}, {0, 0, 0, 0.55f});
    Rect({100, 50}, Color::White()).transform().localPosition = {0, -200, 0}; // pixels 220..320 × 655..705
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        upper.gameObject().GetComponent<RectTransform>()->size = c.upperVeil;
        upper.color = {0, 0, 0, c.upperAlpha};
        Draw();
        EXPECT_TRUE(Near(target.Pixel(20, 480), c.below, 0, c.below)) << "the background at the side";
        EXPECT_TRUE(Near(target.Pixel(270, 280), c.middle, c.middle, c.middle)) << "the panel between";
        EXPECT_TRUE(Near(target.Pixel(270, 680), 255, 255, 255)) << "the panel on top";
    }
}

TEST_F(SdlRendererTest, ButtonsDarkenWhenPressedAndGreyWhenDisabled) {
    Image& face = Rect({200, 100}, Color::Hex(0xff4040));
    Button& button = face.gameObject().AddComponent<Button>();
    Draw();
    EXPECT_TRUE(Near(target.Pixel(270, 480), 0xff, 0x40, 0x40));

    scene.input().QueuePointer({PointerEvent::Type::Down, {0, 0}, 0});
    scene.Tick(0.016f);
    Draw();
    SDL_Color pressed = target.Pixel(270, 480);
    EXPECT_LT(pressed.r, 0xf0);
    EXPECT_GT(pressed.r, pressed.g) << "darker, still red";

    button.interactable = false;
    Draw();
    SDL_Color grey = target.Pixel(270, 480);
    EXPECT_TRUE(grey.r == grey.g && grey.g == grey.b);
}

TEST_F(SdlRendererTest, TextsAreDrawnInTheirColour) {
    for (const char* words : {"FABLEMOOR", "탑을 지켜라"}) {
        GameObject& o = scene.CreateObject("label", &canvas->transform);
        o.AddComponent<RectTransform>().size = {400, 80};
        Text& text = o.AddComponent<Text>();
        text.text = words;
        text.fontSize = 60;
        text.color = Color::Hex(0x00ff00);
        Draw();
        int green = 0;
        for (int y = 440; y < 520; ++y) {
            for (int x = 70; x < 470; ++x)
                green += Near(target.Pixel(x, y), 0, 255, 0) ? 1 : 0;
        }
        EXPECT_GT(green, 400) << words;
        o.SetActive(false);
    }
}

TEST_F(SdlRendererTest, ATextKeptOnOneLineShrinksIntoItsRectangle) {
    GameObject& o = scene.CreateObject("label", &canvas->transform);
    o.AddComponent<RectTransform>().size = {100, 40}; // pixels 220..320 × 460..500
    Text& text = o.AddComponent<Text>();
    text.text = "2147483647"; // at this size nearly twice as wide as the rectangle
    text.fontSize = 30;
    text.bold = true;
    text.color = Color::Hex(0x00ff00);
    text.shrinkToFit = true;
    Draw();
    int inside = 0, outside = 0;
    for (int y = 380; y < 580; ++y) {
        for (int x = 100; x < 440; ++x) {
            if (!Near(target.Pixel(x, y), 0, 255, 0)) continue;
            bool in = x >= 220 && x < 320 && y >= 460 && y < 500;
            (in ? inside : outside) += 1;
        }
    }
    EXPECT_GT(inside, 60) << "the number is drawn";
    EXPECT_EQ(outside, 0) << "neither broken onto a second line nor running over the sides";
}

// Frames drawn as changes onto the last one come out pixel for pixel as frames drawn in full: a moving,
// turning, mirrored and growing sprite under the canvas, texts, glazes, panels uncovering what lies below,
// turned faces and stretched pictures (drawn whole, as they differ when clipped), veils over everything.
TEST_F(SdlRendererTest, FramesDrawnAsChangesMatchFramesDrawnInFull) {
    Tile({0.5f, 0.5f});
    Tile({0.5f, 0.5f}).transform().localPosition = {-2, 1, 0};
    SpriteRenderer& flag = Tile({0.0f, 0.0f});
    flag.sprite = "TowerFlag";
    flag.size = {1.2f, 1.0f};
    flag.transform().localPosition = {1, 2, 0};
    Image& veil = Rect({540, 960}, {0, 0, 0, 0.4f});
    Image& panel = Rect({200, 120}, Color::Hex(0x3060c0));
    panel.cornerRadius = 12;
    panel.borderColor = Color::Hex(0xffe0a0);
    panel.borderWidth = 3;
    panel.transform().localPosition = {0, -150, 0};
    Image& glaze = Rect({60, 40}, {1, 1, 1, 0.5f});
    glaze.transform().localPosition = {90, 200, 0};
    Image& badge = Rect({70, 50}, Color::Hex(0x40a040));
    badge.cornerRadius = 10;
    badge.transform().localPosition = {-150, 300, 0};
    badge.transform().localRotation = 10;
    Image& page = Rect({160, 60}, Color::White());
    page.sprite = "TutorialPage1";
    page.preserveAspect = false; // stretched: a scaled copy
    page.transform().localPosition = {-120, -330, 0};
    Image& spark = Rect({20, 20}, {1, 0.9f, 0.3f, 0.7f});
    spark.transform().localPosition = {200, 0, 0};
    GameObject& label = scene.CreateObject("label", &canvas->transform);
    label.AddComponent<RectTransform>().size = {180, 50};
    label.transform.localPosition = {0, -150, 0};
    Text& text = label.AddComponent<Text>();
    text.text = "12";
    text.fontSize = 36;
    text.outlineColor = Color::Black();
    text.outlineWidth = 2;
    Image& dusk =
        Rect({540, 960}, {0, 0, 0, 0.3f}); // merged into the lower veil, darkening what lies between
    Camera& camera = *scene.Find("Main Camera")->GetComponent<Camera>();

    struct Step {
        const char* what;
        std::function<void()> change;
        bool drawnInPart; // less than the whole view is drawn again
    };
    const Step steps[] = {
        {"the first frame", [] {}, false},
        {"nothing changed", [] {}, true},
        {"the flag turns", [&] { flag.transform().localRotation = 7; }, true},
        {"the flag moves over a tile",
         [&] {
             flag.transform().localPosition = {0.3f, 0.4f, 0};
         },
         true},
        {"the flag turns back, mirrored",
         [&] {
             flag.transform().localRotation = 0;
             flag.transform().localScale.x = -1;
         },
         true},
        {"the flag grows",
         [&] {
             flag.transform().localScale = {1.3f, 1.3f, 1};
         },
         true},
        {"the text changes", [&] { text.text = "345"; }, true},
        {"the glaze fades", [&] { glaze.color.a = 0.2f; }, true},
        {"the panel moves off what it covered",
         [&] {
             panel.transform().localPosition = {40, -120, 0};
         },
         true},
        {"the turned face turns further", [&] { badge.transform().localRotation = 25; }, true},
        {"a spark crosses the turned face's edge",
         [&] {
             spark.transform().localPosition = {-120, 320, 0};
         },
         true},
        {"a spark crosses the stretched picture's edge",
         [&] {
             spark.transform().localPosition = {-45, -300, 0};
         },
         true},
        {"the stretched picture darkens", [&] { page.color = Color::Hex(0xc0c0c0); }, true},
        {"the veil deepens", [&] { veil.color.a = 0.6f; }, false},
        {"the upper veil lifts a little", [&] { dusk.color.a = 0.2f; }, false},
        {"the glaze is gone", [&] { glaze.SetEnabled(false); }, false},
        {"the camera moves",
         [&] {
             camera.transform().localPosition = {0.5f, 0, -10};
         },
         false},
        {"the flag turns once more", [&] { flag.transform().localRotation = -12; }, true},
    };
    test::SdlTestTarget changes{640, 960};
    SdlRenderer full{target.renderer.get(), FABLEMOOR_ASSET_DIR, world.log, std::numeric_limits<int>::max()};
    SdlRenderer partial{changes.renderer.get(), FABLEMOOR_ASSET_DIR, world.log,
                        std::numeric_limits<int>::max()};
    const Letterbox box(640, 960);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        queue.Collect(scene);
        full.Draw(queue, box);
        SDL_RenderFlush(target.renderer.get());
        const SDL_Rect drawn = partial.DrawChanges(queue, box);
        SDL_RenderFlush(changes.renderer.get());
        int differing = 0;
        SDL_Point first{-1, -1};
        for (int y = 0; y < 960; ++y) {
            for (int x = 0; x < 640; ++x) {
                const SDL_Color a = target.Pixel(x, y), b = changes.Pixel(x, y);
                if (a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) continue;
                if (differing++ == 0) first = {x, y};
            }
        }
        EXPECT_EQ(differing, 0) << "first at " << first.x << ", " << first.y;
        EXPECT_EQ(drawn.w * drawn.h < 540 * 960, step.drawnInPart)
            << "drawn again: " << drawn.x << ", " << drawn.y << ", " << drawn.w << " x " << drawn.h;
    }
}

TEST_F(SdlRendererTest, AMissingPictureWarnsOnceAndDrawsNothing) {
    Tile({0.5f, 0.5f}).sprite = "NoSuchPicture";
    Draw();
    Draw();
    EXPECT_TRUE(Background(270, 480));
    int warnings = 0;
    for (const auto& line : world.log.captured())
        warnings += line.find("NoSuchPicture") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

} // namespace
} // namespace fm
