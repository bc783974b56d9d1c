/*
 * Builds small scenes and checks the draw lists that RenderQueue::Collect makes from them:
 * sprites, screen widgets, world widgets, the camera and the fingerprint. Fixture helpers create
 * named objects, a test adjusts the returned components, then Collect runs and the lists are
 * compared with expected names or numbers. The lists reflect the scene as it stood at the last
 * Collect, so every scene change has to come before it. Depth rules are a table of cases run
 * through one parameterized test, while the remaining tests each build their own scene.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "support/TestServices.h"

namespace fm {
namespace {

// Helpers are public because the table's lambdas call them from outside the class. googletest
// makes a new fixture object for each test, so scenes and queues do not carry over between tests.
class RenderQueueTest : public ::testing::Test {
public:
    // A sprite named after its object, so the drawing order reads as a list of names.
    SpriteRenderer& Sprite(const std::string& name, Vector2 at, int order = 0, Transform* parent = nullptr) {
        // A null parent puts the object at the top level; otherwise the position given is relative
        // to that parent, not to the world.
        GameObject& o = scene.CreateObject(name, parent);
        o.transform.localPosition = at;
        auto& r = o.AddComponent<SpriteRenderer>();
        r.sprite = name;
        r.sortingOrder = order;
        return r;
    }

    // Returns the object rather than the group component, because callers need its transform as
    // the parent of the group's sprites.
    GameObject& Group(const std::string& name, Vector2 at, int order, bool sortByY = true) {
        GameObject& o = scene.CreateObject(name);
        o.transform.localPosition = at;
        auto& g = o.AddComponent<SortingGroup>();
        g.sortingOrder = order;
        g.sortByY = sortByY;
        return o;
    }

    // The image takes the object's name as its sprite, which is what Names later reads back. The
    // parent is a reference here, since a widget needs a canvas somewhere above it to be listed.
    GameObject& Widget(const std::string& name, Transform& parent, Vector2 at, Vector2 size) {
        GameObject& o = scene.CreateObject(name, &parent);
        o.transform.localPosition = at;
        o.AddComponent<RectTransform>().size = size;
        o.AddComponent<Image>().sprite = name;
        return o;
    }

    // Leaves the render mode at its default, which puts the widgets in screenWidgets(); the world
    // canvas test sets WorldSpace itself.
    GameObject& ScreenCanvas(const std::string& name, int order = 0) {
        GameObject& o = scene.CreateObject(name);
        o.AddComponent<Canvas>().sortingOrder = order;
        return o;
    }

    // Runs Collect itself, then reads the list from back to front. Tests that also check
    // screenWidgets() rely on this call having refreshed the queue first.
    std::vector<std::string> SpriteOrder() {
        queue.Collect(scene);
        std::vector<std::string> names;
        for (const SpriteDraw& d : queue.sprites())
            names.emplace_back(d.sprite);
        return names;
    }

    static std::vector<std::string> Names(const std::vector<WidgetDraw>& widgets) {
        std::vector<std::string> names;
        names.reserve(widgets.size());
        for (const WidgetDraw& d : widgets) {
            // Images are identified by sprite and other widgets by their text, so an object with
            // both an Image and a Text contributes two names.
            names.emplace_back(d.kind == WidgetDraw::Kind::Image ? d.sprite : d.text);
        }
        return names;
    }

    // Declaration order matters: the scene is constructed from the services, so they must be built
    // before it and destroyed after it.
    test::TestServices world;
    Scene scene{world.services()};
    RenderQueue queue;
};

// One row of the depth table: build fills an empty scene, and expected lists the sprite names in
// drawing order, rearmost first.
struct OrderCase {
    const char* what;
    std::function<void(RenderQueueTest&)> build;
    std::vector<std::string> expected;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// OrderCase. Failures then show the description instead of a raw dump of the struct.
void PrintTo(const OrderCase& c, std::ostream* out) {
    *out << c.what;
}

// The case's description as a test name: each run of other characters becomes one underscore.
std::string CaseName(const ::testing::TestParamInfo<OrderCase>& info) {
    // googletest accepts only letters, digits and underscores here, and names must be unique
    // within the suite. For example "behind, whatever" becomes "behind_whatever" and "group's"
    // becomes "group_s", so two descriptions differing only in punctuation would collide.
    std::string name;
    for (const char* c = info.param.what; *c != '\0'; ++c) {
        // The cast is needed because isalnum has undefined behaviour for negative values, which a
        // plain char can hold.
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            // An underscore is added only after a letter or digit, so leading punctuation vanishes
            // and a run collapses to one.
            name += *c;
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    return name;
}

// The base fixture already derives from Test, so only the parameter interface is mixed in here;
// TestWithParam would bring in a second Test base.
class SpriteDepth : public RenderQueueTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(SpriteDepth, DrawsInDepthOrder) {
    GetParam().build(*this);
    EXPECT_EQ(SpriteOrder(), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteDepth,
    ::testing::Values(OrderCase{"a lower sorting order is behind, whatever the hierarchy or height",
                                [](RenderQueueTest& t) {
                                    // The two keys disagree on purpose: by height the ground at -5
                                    // would be in front of the hero at 5, but order -10 against 0
                                    // puts it behind.
                                    t.Sprite("hero", {0, 5}, 0);
                                    t.Sprite("ground", {0, -5}, -10);
                                },
                                {"ground", "hero"}},
                      OrderCase{"at one order the lower unit is in front",
                                [](RenderQueueTest& t) {
                                    // Created front first, so hierarchy order alone would give the
                                    // opposite result.
                                    t.Sprite("near", {0, -1});
                                    t.Sprite("far", {0, 2});
                                },
                                {"far", "near"}},
                      OrderCase{"inside a group its renderers go by their own order, not the hierarchy",
                                [](RenderQueueTest& t) {
                                    // Creation order is weapon, body, shadow and the heights
                                    // differ too, yet the orders -1, 1 and 2 alone give the
                                    // expected list.
                                    GameObject& g = t.Group("soldier", {0, 0}, 0);
                                    t.Sprite("weapon", {0, 0}, 2, &g.transform);
                                    t.Sprite("body", {0, 5}, 1, &g.transform);
                                    t.Sprite("shadow", {0, -5}, -1, &g.transform);
                                },
                                {"shadow", "body", "weapon"}},
                      OrderCase{"groups sort by the group object's height and never interleave",
                                [](RenderQueueTest& t) {
                                    // Both groups have order 0, so their heights decide: back at 1
                                    // is drawn before front at -1. The back shadow lies at world
                                    // height -8, lower than anything in front, but it stays with
                                    // its group.
                                    GameObject& front = t.Group("front", {0, -1}, 0);
                                    t.Sprite("frontBody", {0, 0}, 1, &front.transform);
                                    GameObject& back = t.Group("back", {0, 1}, 0);
                                    t.Sprite("backShadow", {0, -9}, 0, &back.transform);
                                    t.Sprite("backBody", {0, 0}, 5, &back.transform);
                                },
                                {"backShadow", "backBody", "frontBody"}},
                      OrderCase{"the nearest group decides; a group's order beats the renderer's own",
                                [](RenderQueueTest& t) {
                                    // The keys compared are 0 for outerSprite (from outer), 1 for
                                    // loose (its own) and 3 for innerSprite (from inner). The
                                    // renderers' own 50 and -50 would give the reverse order if
                                    // they were used across groups.
                                    GameObject& outer = t.Group("outer", {0, 0}, 0);
                                    GameObject& inner = t.Group("inner", {0, 0}, 3);
                                    // Reparenting happens before the sprite is added, so
                                    // innerSprite has two groups above it and must take the nearer
                                    // one.
                                    inner.transform.SetParent(&outer.transform);
                                    t.Sprite("innerSprite", {0, 0}, -50, &inner.transform);
                                    t.Sprite("outerSprite", {0, 0}, 50, &outer.transform);
                                    t.Sprite("loose", {0, 0}, 1);
                                },
                                {"outerSprite", "loose", "innerSprite"}},
                      OrderCase{"a group that does not sort by height keeps hierarchy order at equal orders",
                                [](RenderQueueTest& t) {
                                    GameObject& high = t.Group("high", {0, 4}, 0, false);
                                    t.Sprite("first", {0, 0}, 0, &high.transform);
                                    GameObject& low = t.Group("low", {0, -4}, 0, false);
                                    t.Sprite("second", {0, 0}, 0, &low.transform);
                                },
                                {"first", "second"}},
                      OrderCase{"equal in everything: hierarchy order, parents before children",
                                [](RenderQueueTest& t) {
                                    // Order and height are equal for all three, leaving a
                                    // depth-first walk: the child comes right after its parent and
                                    // before the next top-level object.
                                    SpriteRenderer& parent = t.Sprite("parent", {0, 0});
                                    t.Sprite("child", {0, 0}, 0, &parent.transform());
                                    t.Sprite("sibling", {0, 0});
                                },
                                {"parent", "child", "sibling"}}),
    CaseName);

TEST_F(RenderQueueTest, SpritesCarryTheVisualMatrixAndAnimatedAlpha) {
    GameObject& root = scene.CreateObject("root");
    root.transform.localPosition = {2, 3, 0};
    root.transform.animationPose.offset = {0, 0.5f};
    root.transform.animationPose.alpha = 0.5f;
    // The sprite is a child, so the root's offset and alpha have to be inherited. Its origin is (2
    // + 1, 3 + 0.5 + 0) = (3, 3.5), and its alpha is 0.8 × 0.5 = 0.4.
    SpriteRenderer& r = Sprite("monster", {1, 0}, 0, &root.transform);
    r.transform().localScale = {-2, 1, 1};
    r.color = {1, 0.5f, 0.25f, 0.8f};
    r.material = Material::Flash;
    r.size = {1.5f, 2};
    r.pivot = {0.5f, 0};

    queue.Collect(scene);
    ASSERT_EQ(queue.sprites().size(), 1u);
    const SpriteDraw& d = queue.sprites()[0];
    Vector2 origin = d.matrix.Apply({0, 0});
    EXPECT_FLOAT_EQ(origin.x, 3.0f);
    EXPECT_FLOAT_EQ(origin.y, 3.5f) << "the animation offset moves the picture";
    // The determinant of the 2 × 2 part is negative exactly when the matrix flips the picture;
    // here the scales -2 and 1 make it -2.
    EXPECT_LT(d.matrix.a * d.matrix.d - d.matrix.b * d.matrix.c, 0.0f) << "a negative scale mirrors it";
    EXPECT_FLOAT_EQ(d.color.a, 0.4f) << "colour alpha times every animated alpha above";
    EXPECT_FLOAT_EQ(d.color.g, 0.5f);
    EXPECT_EQ(d.material, Material::Flash);
    EXPECT_EQ(d.size, (Vector2{1.5f, 2}));
    EXPECT_EQ(d.pivot, (Vector2{0.5f, 0}));
}

TEST_F(RenderQueueTest, InactiveAndDisabledThingsAreSkipped) {
    Sprite("shown", {0, 0});
    Sprite("inactive", {0, 0}).gameObject().SetActive(false);
    Sprite("disabled", {0, 0}).SetEnabled(false);
    Sprite("", {0, 0});
    GameObject& hidden = scene.CreateObject("hiddenParent");
    Sprite("underInactiveParent", {0, 0}, 0, &hidden.transform);
    // Only the parent is switched off. The child's own flag is untouched, so it must be left out
    // because of its ancestor.
    hidden.SetActive(false);
    // The factory builds its object with a visible-looking sprite, so the name "template" would
    // turn up in the list if templates were drawn like ordinary objects.
    scene.RegisterTemplate([](Scene& s) -> GameObject& {
        GameObject& o = s.CreateObject("template");
        o.AddComponent<SpriteRenderer>().sprite = "template";
        return o;
    });

    GameObject& canvas = ScreenCanvas("Canvas");
    Widget("visible", canvas.transform, {0, 0}, {10, 10});
    Widget("inactiveWidget", canvas.transform, {0, 0}, {10, 10}).SetActive(false);
    Widget("disabledImage", canvas.transform, {0, 0}, {10, 10}).GetComponent<Image>()->SetEnabled(false);
    GameObject& off = ScreenCanvas("OffCanvas");
    Widget("underDisabledCanvas", off.transform, {0, 0}, {10, 10});
    off.GetComponent<Canvas>()->SetEnabled(false);

    // This check must come first: SpriteOrder does the collecting that the widget check below
    // reads.
    EXPECT_EQ(SpriteOrder(), std::vector<std::string>{"shown"});
    EXPECT_EQ(Names(queue.screenWidgets()), std::vector<std::string>{"visible"});
}

TEST_F(RenderQueueTest, CanvasesDrawBySortingOrderEachInHierarchyOrder) {
    // The canvas with the higher order is created first, so creation order cannot produce the
    // expected list.
    GameObject& top = ScreenCanvas("Top", 5);
    GameObject& base = ScreenCanvas("Base", -1);
    GameObject& panel = Widget("panel", base.transform, {0, 0}, {200, 200});
    Widget("panelChild", panel.transform, {0, 0}, {50, 50});
    GameObject& label = Widget("labelledImage", base.transform, {0, 0}, {50, 50});
    // The second graphic on the same object: its image is drawn first and its text over it, before
    // the next sibling.
    label.AddComponent<Text>().text = "label";
    Widget("popup", top.transform, {0, 0}, {50, 50});
    // Created after the popup but part of Base, so it must still be drawn before everything in
    // Top.
    Widget("lastSibling", base.transform, {0, 0}, {50, 50});
    // A sprite renderer inside a canvas is interface, not world.
    Sprite("inCanvas", {0, 0}, 0, &base.transform);

    EXPECT_TRUE(SpriteOrder().empty());
    EXPECT_EQ(Names(queue.screenWidgets()), (std::vector<std::string>{"panel", "panelChild", "labelledImage",
                                                                      "label", "lastSibling", "popup"}));
}

TEST_F(RenderQueueTest, WidgetCornersAreInCanvasUnits) {
    GameObject& canvas = ScreenCanvas("Canvas");
    canvas.transform.localPosition = {999, 999, 0}; // a screen canvas's own transform does not move it
    GameObject& panel = Widget("panel", canvas.transform, {100, 50}, {10, 10});
    panel.transform.localScale = {2, 2, 1};
    GameObject& bar = Widget("bar", panel.transform, {10, 0}, {40, 20});
    // The bar's position is (100 + 2 × 10, 50) = (120, 50). With this pivot it spans 40 right and
    // 20 down, doubled by the panel to 80 and 40, giving x from 120 to 200 and y from 10 to 50.
    bar.GetComponent<RectTransform>()->pivot = {0, 1};
    bar.GetComponent<Image>()->cornerRadius = 4;
    bar.AddComponent<Text>().fontSize = 20;

    queue.Collect(scene);
    // Index 0 is the panel, 1 the bar's image and 2 the bar's text. The assertion stops the test
    // before a short list could be indexed.
    ASSERT_EQ(queue.screenWidgets().size(), 3u);
    const auto& c = queue.screenWidgets()[1].corners;
    // Bar: left edge at its position, top edge at it (pivot 0,1), all scaled by the panel.
    EXPECT_EQ(c[0], (Vector2{120, 10}));
    // Corners run from lowest x and y along the x axis first, then around the rectangle, so 0 and
    // 2 are opposite.
    EXPECT_EQ(c[1], (Vector2{200, 10}));
    EXPECT_EQ(c[2], (Vector2{200, 50}));
    EXPECT_EQ(c[3], (Vector2{120, 50}));
    EXPECT_FLOAT_EQ(queue.screenWidgets()[1].cornerRadius, 8) << "lengths scale with the element";
    EXPECT_FLOAT_EQ(queue.screenWidgets()[2].fontSize, 40);
    EXPECT_EQ(queue.screenWidgets()[2].corners, c) << "a text fills its element's rectangle";
}

TEST_F(RenderQueueTest, HorizontalFillIsClampedAndOnlyAppliesToFilledImages) {
    struct FillCase {
        Image::FillMethod method;
        float amount;
        float expected;
    };
    // Amounts beyond 0 to 1 are clamped, as 1.7 to 1 and -0.5 to 0. With no fill method the amount
    // is ignored and the fill is 1.
    const FillCase cases[] = {
        {Image::FillMethod::Horizontal, 0.25f, 0.25f}, {Image::FillMethod::Horizontal, 1.7f, 1.0f},
        {Image::FillMethod::Horizontal, -0.5f, 0.0f},  {Image::FillMethod::Horizontal, 0.0f, 0.0f},
        {Image::FillMethod::None, 0.3f, 1.0f},
    };
    GameObject& canvas = ScreenCanvas("Canvas");
    for (const FillCase& fc : cases) {
        auto* image = Widget("bar", canvas.transform, {0, 0}, {10, 10}).GetComponent<Image>();
        image->fillMethod = fc.method;
        image->fillAmount = fc.amount;
    }
    queue.Collect(scene);
    // An image with fill 0 must still produce a draw; otherwise the later indexes would no longer
    // match their cases.
    ASSERT_EQ(queue.screenWidgets().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_FLOAT_EQ(queue.screenWidgets()[i].fill, cases[i].expected) << "case " << i;
    }
}

TEST_F(RenderQueueTest, ButtonsReportPressedAndDisabled) {
    GameObject& canvas = ScreenCanvas("Canvas");
    GameObject& press = Widget("press", canvas.transform, {0, 0}, {100, 100});
    press.AddComponent<Button>();
    // Placed 300 units away so that the pointer at the origin reaches only the first button.
    GameObject& off = Widget("off", canvas.transform, {0, 300}, {100, 100});
    off.AddComponent<Button>().interactable = false;
    GameObject& label = scene.CreateObject("label", &off.transform);
    label.AddComponent<Text>().text = "label";

    // Queuing only stores the event; the Tick lets the button react, and the Collect then copies
    // its state into the draws. The release below needs the same three steps.
    scene.input().QueuePointer({PointerEvent::Type::Down, {0, 0}, 0});
    scene.Tick(0.016f);
    queue.Collect(scene);
    ASSERT_EQ(queue.screenWidgets().size(), 3u);
    EXPECT_EQ(queue.screenWidgets()[0].state, WidgetState::Pressed);
    EXPECT_EQ(queue.screenWidgets()[1].state, WidgetState::Disabled);
    EXPECT_EQ(queue.screenWidgets()[2].state, WidgetState::Normal) << "only the button's own graphics";

    scene.input().QueuePointer({PointerEvent::Type::Up, {0, 0}, 0});
    scene.Tick(0.016f);
    queue.Collect(scene);
    EXPECT_EQ(queue.screenWidgets()[0].state, WidgetState::Normal);
}

TEST_F(RenderQueueTest, WorldCanvasesAreInWorldUnitsAfterTheSprites) {
    GameObject& canvas = scene.CreateObject("HpCanvas");
    auto& c = canvas.AddComponent<Canvas>();
    c.renderMode = Canvas::RenderMode::WorldSpace;
    canvas.transform.localPosition = {10, 0, 0};
    canvas.transform.localScale = {0.01f, 0.01f, 1};
    // In world units the bar's centre is 10 + 100 × 0.01 = 11 and its half size is 0.5 by 0.25, so
    // x runs from 10.5 to 11.5 and y from -0.25 to 0.25.
    GameObject& bar = Widget("hp", canvas.transform, {100, 0}, {100, 50});
    bar.GetComponent<Image>()->color = Color::Hex(0xff0000, 0.5f);
    // The canvas's own pose counts here as well: the image's alpha 0.5 times 0.5 gives the 0.25
    // checked below.
    canvas.transform.animationPose.alpha = 0.5f;

    queue.Collect(scene);
    EXPECT_TRUE(queue.screenWidgets().empty());
    ASSERT_EQ(queue.worldWidgets().size(), 1u);
    const WidgetDraw& d = queue.worldWidgets()[0];
    EXPECT_FLOAT_EQ(d.corners[0].x, 10.5f);
    EXPECT_FLOAT_EQ(d.corners[0].y, -0.25f);
    EXPECT_FLOAT_EQ(d.corners[2].x, 11.5f);
    EXPECT_FLOAT_EQ(d.corners[2].y, 0.25f);
    EXPECT_FLOAT_EQ(d.color.a, 0.25f);
}

TEST_F(RenderQueueTest, TheCameraComesFromTheMainCamera) {
    // A scene without a camera must still collect, with present left false. The same queue is used
    // again below, so the camera has to be looked up at each Collect.
    queue.Collect(scene);
    EXPECT_FALSE(queue.camera().present);

    GameObject& cam = scene.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform.localPosition = {1, -2, -10};
    auto& camera = cam.AddComponent<Camera>();
    camera.orthographicSize = 5;
    camera.backgroundColor = Color::Hex(0x123456);
    queue.Collect(scene);
    EXPECT_TRUE(queue.camera().present);
    EXPECT_EQ(queue.camera().position, (Vector2{1, -2}));
    EXPECT_FLOAT_EQ(queue.camera().orthographicSize, 5);
    EXPECT_EQ(queue.camera().background, Color::Hex(0x123456));
}

// Adds a main camera to the fixture, which gives Collect a view to leave sprites out by. The base
// fixture has none, so its tests can place sprites at any distance.
class RenderQueueView : public RenderQueueTest {
public:
    // A camera at (1, -2) that sees 5 units up and down and 9/16 of that across.
    void SetUp() override {
        GameObject& cam = scene.CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform.localPosition = {1, -2, -10};
        cam.AddComponent<Camera>().orthographicSize = 5;
    }
};

TEST_F(RenderQueueView, LeavesOutOnlySpritesWhollyOutsideTheView) {
    struct Case {
        const char* name;
        Vector2 at;
        Vector2 scale;
    };
    // A picture of 1 × 1 at scale 1 reaches at most 4 units from its pivot (generously, whatever its pivot).
    const Case cases[] = {
        {"centre", {1, -2}, {1, 1}},
        {"edgeRight", {7.5f, -2}, {1, 1}},
        {"farRight", {9, -2}, {1, 1}},
        {"farLeft", {-7, -2}, {1, 1}},
        {"edgeTop", {1, 6.5f}, {1, 1}},
        {"farAbove", {1, 8}, {1, 1}},
        {"farBelow", {1, -12}, {1, 1}},
        {"bigFarRight", {9, -2}, {3, 3}},
        {"mirroredFarLeft", {-7, -2}, {-1, 1}},
    };
    // The view covers x from -1.8125 to 3.8125 and y from -7 to 3. Adding the reach of 4, x = 7.5
    // is within 7.8125 and y = 6.5 within 7, while 9, -7, 8 and -12 are out. At scale 3 the reach
    // is 12, so the sprite at 9 is kept.
    for (const Case& c : cases)
        Sprite(c.name, c.at).transform().localScale = {c.scale.x, c.scale.y, 1};
    std::vector<std::string> drawn = SpriteOrder();
    // Sorting makes this a test of which sprites are kept, independent of their depth order; the
    // expected names are therefore alphabetical.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<std::string>{"bigFarRight", "centre", "edgeRight", "edgeTop"}));
}

TEST_F(RenderQueueView, FingerprintChangesWithWhatIsSeenOnly) {
    SpriteRenderer& seen = Sprite("seen", {1, -2});
    SpriteRenderer& away = Sprite("away", {40, 40});
    GameObject& canvas = ScreenCanvas("Canvas");
    GameObject& label = scene.CreateObject("Label", &canvas.transform);
    label.AddComponent<RectTransform>().size = {100, 20};
    Text& text = label.AddComponent<Text>();
    text.text = "12";

    queue.Collect(scene);
    // The baseline for every step below. Later fingerprints are compared with this one, not with
    // the step before.
    const uint64_t first = queue.fingerprint();
    struct Change {
        const char* what;
        std::function<void()> make;
        // Whether the picture now differs from the baseline, not whether the step altered
        // anything: changing the text back to "12" is a change, yet expects false.
        bool seenChange;
    };
    // Steps build on each other in this order, and those marked false must leave the visible scene
    // as it began. The last one resets the alpha to 1, so the new sprite name accounts for the
    // difference.
    const Change changes[] = {
        {"nothing", [] {}, false},
        {"a sprite off screen moves",
         [&] {
             away.transform().localPosition = {41, 40, 0};
         },
         false},
        {"a text changes", [&] { text.text = "13"; }, true},
        {"a text changes back", [&] { text.text = "12"; }, false},
        {"a seen sprite moves",
         [&] {
             seen.transform().localPosition = {1.5f, -2, 0};
         },
         true},
        {"it comes back",
         [&] {
             seen.transform().localPosition = {1, -2, 0};
         },
         false},
        {"a seen sprite's colour", [&] { seen.color.a = 0.5f; }, true},
        {"the picture swaps", [&] { seen.color.a = 1, seen.sprite = "other"; }, true},
    };
    for (const Change& c : changes) {
        c.make();
        queue.Collect(scene);
        EXPECT_EQ(queue.fingerprint() != first, c.seenChange) << c.what;
    }
}

} // namespace
} // namespace fm
