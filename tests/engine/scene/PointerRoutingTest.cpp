/*
 * Queues pointer events into a scene of rectangular widgets and checks which handler or button
 * hears of them after a tick. The plain cases cover drawing order, release positions, blocking
 * images and drags that leave their widget. The parameterized cases place a button in different
 * relations to a modal panel and test it by a tap, a direct click and the blocking query. Click
 * counters add up within a test, so later expectations include earlier clicks. Siblings created
 * later are drawn on top, which makes the order of the helper calls part of the setup.
 */
#include <gtest/gtest.h>
#include <ostream>

#include "engine/scene/ModalPanel.h"
#include "engine/scene/RenderComponents.h"

#include "support/TestServices.h"

namespace fm {
namespace {

// Being a Component lets it sit on a widget, and being a PointerHandler makes it a target for
// presses. Positions are kept in order of arrival, so a test can tell which events were routed
// here.
class DragLog : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent& e) override { downs.push_back(e.position); }
    void OnDrag(const PointerEvent& e) override { drags.push_back(e.position); }
    void OnPointerUp(const PointerEvent&) override { ++ups; }
    std::vector<Vector2> downs, drags;
    int ups = 0;
};

class PointerRouting : public ::testing::Test {
protected:
    PointerRouting() {
        canvas = &scene.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
    }

    // Without a parent the widget goes straight under the canvas. The Image is what a press hits,
    // so a widget can stop a press even with no button or handler on it.
    GameObject& Widget(const char* name, Vector2 at, Vector2 size, Transform* parent = nullptr) {
        GameObject& o = scene.CreateObject(name, parent ? parent : &canvas->transform);
        o.transform.localPosition = at;
        o.AddComponent<RectTransform>().size = size;
        o.AddComponent<Image>();
        return o;
    }

    // The button holds a reference to the counter, so the counter must outlive any click on the
    // button.
    Button& ButtonAt(const char* name, Vector2 at, int& clicks) {
        auto& b = Widget(name, at, {100, 50}).AddComponent<Button>();
        b.onClick = [&clicks] { ++clicks; };
        return b;
    }

    // Both events wait in the queue until the single tick, which handles the whole press and
    // release as pointer 0.
    void Press(Vector2 down, Vector2 up) {
        scene.input().QueuePointer({PointerEvent::Type::Down, down, 0});
        scene.input().QueuePointer({PointerEvent::Type::Up, up, 0});
        scene.Tick(0.016f);
    }

    // Must stay declared before the scene, which is built from its services and has to be
    // destroyed first.
    test::TestServices world;
    Scene scene{world.services()};
    GameObject* canvas = nullptr;
};

TEST_F(PointerRouting, ClickGoesToTheTopmostActiveInteractableButton) {
    int back = 0, front = 0;
    ButtonAt("Back", {0, 0}, back);
    // The buttons are 100 wide and only 20 apart, so a press at x = 30 falls inside both and
    // drawing order decides.
    Button& frontButton = ButtonAt("Front", {20, 0}, front);

    Press({30, 0}, {30, 0});
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0) << "the later sibling draws on top and takes the press";

    frontButton.interactable = false;
    Press({30, 0}, {30, 0});
    EXPECT_EQ(front, 1) << "a non-interactable button swallows the press without clicking";
    EXPECT_EQ(back, 0);

    frontButton.gameObject().SetActive(false);
    Press({30, 0}, {30, 0});
    EXPECT_EQ(back, 1) << "an inactive widget is not hit";
}

TEST_F(PointerRouting, ReleaseOutsideThePressedButtonIsNoClick) {
    int clicks = 0;
    ButtonAt("B", {0, 0}, clicks);
    Press({0, 0}, {200, 200});
    EXPECT_EQ(clicks, 0);
    Press({200, 200}, {0, 0});
    EXPECT_EQ(clicks, 0) << "a press that began elsewhere does not click";
}

TEST_F(PointerRouting, AnOpenPanelBlocksWhatLiesBehindIt) {
    int clicks = 0;
    ButtonAt("Start", {0, 0}, clicks);
    // Carries no button, handler or modal mark: its Image alone stops the press.
    Widget("Panel", {0, 0}, {540, 960});
    Press({0, 0}, {0, 0});
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerRouting, DragsFollowThePressedHandlerWhereverTheyGo) {
    GameObject& area = Widget("StickArea", {0, -200}, {540, 400});
    auto& log = area.AddComponent<DragLog>();
    // Local (0, 0) puts the knob at the area's own position, (0, -200), so the down lands on the
    // knob and has to climb to the DragLog on its parent.
    GameObject& knob = Widget("Knob", {0, 0}, {40, 40}, &area.transform);
    knob.GetComponent<Image>()->raycastTarget = true;

    scene.input().QueuePointer({PointerEvent::Type::Down, {0, -200}, 3});
    // The area is 400 high and placed at y = -200, so y = 300 is outside it; the drag still
    // arrives because pointer 3 was pressed there.
    scene.input().QueuePointer({PointerEvent::Type::Drag, {100, 300}, 3});
    // Pointer 4 never went down, so this drag must not reach the log.
    scene.input().QueuePointer({PointerEvent::Type::Drag, {5, 5}, 4});
    scene.input().QueuePointer({PointerEvent::Type::Up, {100, 300}, 3});
    scene.Tick(0.016f);

    ASSERT_EQ(log.downs.size(), 1u) << "a hit on a child without a handler goes to the handler above it";
    ASSERT_EQ(log.drags.size(), 1u) << "another pointer's drag is not this press's";
    EXPECT_EQ(log.drags[0], (Vector2{100, 300}));
    EXPECT_EQ(log.ups, 1);
}

// Where a button stands relative to an open modal panel, and whether the panel keeps it from input.
enum class Placement {
    Beneath,
    Inside,
    Over,
    HigherCanvas,
    LowerCanvas,
    PanelClosed,
    PanelUnmarked,
    PanelReopened,
    PanelMarkedAgain,
    PanelClosedTwice,
};
struct ModalCase {
    const char* name;
    Placement placement;
    bool blocked;
};

// GoogleTest finds this overload through the argument's namespace, so it must stay beside
// ModalCase; failures then show the case name instead of raw bytes.
void PrintTo(const ModalCase& c, std::ostream* out) {
    *out << c.name;
}

class ModalPanels : public PointerRouting, public ::testing::WithParamInterface<ModalCase> {
protected:
    // A small panel off to the side that takes no rays itself: only the modal mark can block the button.
    GameObject& Panel(Transform& parent) {
        GameObject& panel = Widget("Panel", {200, 300}, {100, 100}, &parent);
        panel.GetComponent<Image>()->raycastTarget = false;
        panel.AddComponent<ModalPanel>();
        return panel;
    }
    // Creates a root object next to the first canvas, not a child of it, so only the sorting order
    // decides which of the two is drawn on top.
    GameObject& SecondCanvas(int sortingOrder) {
        GameObject& second = scene.CreateObject("Canvas2");
        second.AddComponent<Canvas>().sortingOrder = sortingOrder;
        return second;
    }
};

TEST_P(ModalPanels, AnOpenModalPanelBlocksWhatIsDrawnBeneathItHoweverTheClickComes) {
    const ModalCase& c = GetParam();
    int clicks = 0;
    // Returns a pointer because a plain auto return of the reference would copy the button.
    auto buttonAt = [&](Transform& parent) {
        auto& b = Widget("B", {0, 0}, {100, 50}, &parent).AddComponent<Button>();
        b.onClick = [&clicks] { ++clicks; };
        return &b;
    };
    Button* button = nullptr;
    // Within one canvas the creation order sets the relation: button then panel puts the button
    // beneath, panel then button puts it over.
    switch (c.placement) {
    case Placement::Beneath:
        button = buttonAt(canvas->transform);
        Panel(canvas->transform);
        break;
    case Placement::Inside:
        // The panel stands at (200, 300), so the local offset (-200, -300) brings the button back
        // to (0, 0), where the tap lands.
        button = buttonAt(Panel(canvas->transform).transform);
        button->transform().localPosition = Vector3{-200, -300, 0}; // at the canvas centre, like the others
        break;
    case Placement::Over:
        Panel(canvas->transform);
        button = buttonAt(canvas->transform);
        break;
    case Placement::HigherCanvas:
        Panel(canvas->transform);
        button = buttonAt(SecondCanvas(1).transform);
        break;
    case Placement::LowerCanvas:
        Panel(SecondCanvas(1).transform);
        button = buttonAt(canvas->transform);
        break;
    case Placement::PanelClosed:
        button = buttonAt(canvas->transform);
        Panel(canvas->transform).SetActive(false);
        break;
    case Placement::PanelUnmarked:
        button = buttonAt(canvas->transform);
        // The panel object stays active; only its modal component is switched off, which alone
        // must lift the block.
        Panel(canvas->transform).GetComponent<ModalPanel>()->SetEnabled(false);
        break;
    case Placement::PanelReopened: {
        button = buttonAt(canvas->transform);
        GameObject& panel = Panel(canvas->transform);
        panel.SetActive(false);
        panel.SetActive(true);
        break;
    }
    case Placement::PanelMarkedAgain: {
        button = buttonAt(canvas->transform);
        auto* mark = Panel(canvas->transform).GetComponent<ModalPanel>();
        mark->SetEnabled(false);
        mark->SetEnabled(true);
        break;
    }
    case Placement::PanelClosedTwice: {
        // Closed by its own switch and by its parent's: one panel, closed once.
        button = buttonAt(canvas->transform);
        GameObject& holder = Widget("Holder", {0, 0}, {10, 10}, &canvas->transform);
        GameObject& panel = Panel(holder.transform);
        panel.SetActive(false);
        holder.SetActive(false);
        // The panel stays closed here because its holder is still inactive; it opens with the next
        // call, and must block again from then on.
        panel.SetActive(true);
        holder.SetActive(true);
        break;
    }
    }
    scene.Tick(0.016f);
    const int expected = c.blocked ? 0 : 1;

    Press({0, 0}, {0, 0});
    EXPECT_EQ(clicks, expected) << "a tap";
    button->Click();
    // An unblocked button counts 1 after the tap and 2 after the direct click; a blocked one stays
    // at 0 through both.
    EXPECT_EQ(clicks, 2 * expected) << "a click as the automation mode and the bot give it";
    EXPECT_EQ(EventSystem::BlockedByModal(scene, button->gameObject()), c.blocked);
}

// Uses the parameterized fixture only for its Panel helper. As a TEST_F it runs once and must not
// call GetParam.
TEST_F(ModalPanels, APanelBuiltTogetherWithTheButtonBlocksItBeforeTheBuildEnds) {
    int clicks = 0;
    scene.Build([&] {
        Button& button = ButtonAt("B", {0, 0}, clicks);
        Panel(canvas->transform);
        // Clicks inside the callback, with no tick since the panel was created, so the block may
        // not depend on a later update.
        button.Click();
    });
    EXPECT_EQ(clicks, 0);
}

// The last argument turns each case name into part of the test name, so names must be unique and
// use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Placements, ModalPanels,
    ::testing::Values(ModalCase{"beneath_in_the_same_canvas", Placement::Beneath, true},
                      ModalCase{"inside_the_panel", Placement::Inside, false},
                      ModalCase{"drawn_over_the_panel", Placement::Over, false},
                      ModalCase{"in_a_canvas_drawn_over_it", Placement::HigherCanvas, false},
                      ModalCase{"in_a_canvas_drawn_beneath_it", Placement::LowerCanvas, true},
                      ModalCase{"panel_closed", Placement::PanelClosed, false},
                      ModalCase{"panel_mark_disabled", Placement::PanelUnmarked, false},
                      ModalCase{"panel_closed_and_opened_again", Placement::PanelReopened, true},
                      ModalCase{"panel_mark_disabled_and_enabled_again", Placement::PanelMarkedAgain, true},
                      ModalCase{"panel_closed_under_a_closed_parent_and_opened", Placement::PanelClosedTwice,
                                true}),
    [](const ::testing::TestParamInfo<ModalCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace fm
