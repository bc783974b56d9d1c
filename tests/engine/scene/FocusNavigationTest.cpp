/*
 * Feeds key and pointer events into a scene with five buttons and checks which control holds the
 * visible focus and which buttons were clicked. The fixture lays out the canvas and ticks once;
 * after that Keys plays one key per frame, Focused names the control that shows the focus, and
 * clicks records the buttons in the order they fired. Focus changes take effect during
 * Scene::Tick, so a test that opens or closes a panel or queues a pointer press has to tick before
 * it looks.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/scene/Button.h"
#include "engine/scene/ModalPanel.h"
#include "engine/scene/RenderComponents.h"

#include "support/TestServices.h"

namespace fm {
namespace {

// A control held while its key is down, as the in-run gather control is.
class HoldLog final : public Component, public SubmitHandler {
public:
    // Press and release arrive as separate calls, so held mirrors the state of the key rather than
    // counting presses.
    void OnSubmit() override { held = true; }
    void OnSubmitRelease() override { held = false; }
    bool held = false;
};

// Three rows of buttons on one canvas:
//        A (-150, 200)          B (170, 200)
//                   C (0, 0)
//   D (-200, -200)                    E (220, -230)
class FocusNavigation : public ::testing::Test {
protected:
    FocusNavigation() {
        canvas = &scene.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        for (const auto& [name, at] : std::vector<std::pair<const char*, Vector2>>{{"A", {-150, 200}},
                                                                                   {"B", {170, 200}},
                                                                                   {"C", {0, 0}},
                                                                                   {"D", {-200, -200}},
                                                                                   {"E", {220, -230}}})
            Add(name, at, canvas->transform);
        scene.Tick(0.016f);
    }

    // The position is relative to the parent's centre, and the button reaches 50 to either side
    // and 25 up and down. onClick keeps the name as a bare pointer, so pass a string that outlives
    // the button, such as a literal.
    Button& Add(const char* name, Vector2 at, Transform& parent) {
        GameObject& o = scene.CreateObject(name, &parent);
        o.transform.localPosition = at;
        o.AddComponent<RectTransform>().size = {100, 50};
        o.AddComponent<Image>();
        Button& b = o.AddComponent<Button>();
        b.onClick = [this, name] { clicks.emplace_back(name); };
        return b;
    }

    // Each key pressed and let go in its own frame.
    void Keys(std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            scene.input().PressKey(key);
            scene.input().ReleaseKey(key);
            scene.Tick(0.016f);
        }
    }

    // Gives "none" both when nothing has the focus and when a control has it but it is not being
    // shown. After a pointer press it is the second case.
    std::string Focused() {
        const GameObject* f = scene.eventSystem().focused();
        return scene.eventSystem().focusShown() && f ? f->name : "none";
    }

    test::TestServices world;
    Scene scene{world.services()};
    GameObject* canvas = nullptr;
    std::vector<std::string> clicks;
};

struct MoveCase {
    const char* name;
    std::vector<const char*> keys;
    const char* focused;
};

class FocusMoves : public FocusNavigation, public ::testing::WithParamInterface<MoveCase> {};

// The first key of a sequence merely reveals the focus on C, so a case's moves begin with its
// second key.
TEST_P(FocusMoves, ArrowsGoToTheNearestControlInThatDirection) {
    std::vector<const char*> keys = GetParam().keys;
    for (const char* key : keys)
        Keys({key});
    EXPECT_EQ(Focused(), GetParam().focused);
    EXPECT_TRUE(clicks.empty()) << "moving the focus presses nothing";
}

// Distances behind the cases: from C, A is 250 away and B 262, so Up picks A; D is 283 away and E
// 318, so Down picks D. From D, Right passes over C, 283 away but 200 higher, for E, 421 away but
// just 30 lower. From B, E is the one control further right. Tab reads rows from the top and from
// left to right, A B C D E, then begins again at A.
INSTANTIATE_TEST_SUITE_P(
    Keys, FocusMoves,
    ::testing::Values(
        MoveCase{"FirstKeyShowsTheControlNearestTheCentre", {"Down"}, "C"},
        MoveCase{"UpGoesToTheNearerOfTheTwoAbove", {"Down", "Up"}, "A"},
        MoveCase{"RightStaysInTheRow", {"Down", "Up", "Right"}, "B"},
        MoveCase{"TheOnlyControlAheadEvenFarOffTheRow", {"Down", "Up", "Right", "Right"}, "E"},
        MoveCase{"NothingFurtherThatWayKeepsTheFocus", {"Down", "Up", "Right", "Right", "Right"}, "E"},
        MoveCase{"DownLeftOfTheCentre", {"Down", "Down"}, "D"},
        MoveCase{"TheRowNeighbourOverANearerOneAside", {"Down", "Down", "Right"}, "E"},
        MoveCase{"TabStepsInReadingOrder", {"Down", "Tab"}, "D"},
        MoveCase{"TabWrapsAround", {"Down", "Tab", "Tab", "Tab"}, "A"},
        MoveCase{"ShiftTabGoesBack", {"Down", "Shift+Tab", "Shift+Tab"}, "A"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FocusNavigation, ReturnPressesTheFocusedControlOnlyOnceItShows) {
    Keys({"Return"});
    EXPECT_TRUE(clicks.empty()) << "the first key only shows the focus";
    EXPECT_EQ(Focused(), "C");
    Keys({"Right", "Return"});
    EXPECT_EQ(clicks, (std::vector<std::string>{"B"}));
}

TEST_F(FocusNavigation, NonInteractableAndHiddenControlsAreSkipped) {
    scene.Find("A")->GetComponent<Button>()->interactable = false;
    scene.Find("D")->SetActive(false);
    Keys({"Down", "Up"});
    EXPECT_EQ(Focused(), "B");
    // From B the first Left lands on C, the one usable control further left; the second finds
    // nothing and changes nothing.
    Keys({"Left", "Left"});
    EXPECT_EQ(Focused(), "C") << "A cannot take the focus and D is hidden: nothing is left of C";
}

TEST_F(FocusNavigation, AnOpeningModalPanelTakesTheFocusAndGivesItBack) {
    GameObject& panel = scene.CreateObject("Panel", &canvas->transform);
    panel.AddComponent<RectTransform>().size = {540, 960};
    panel.AddComponent<ModalPanel>();
    Add("Ok", {0, -300}, panel.transform);
    // Closed for now, so that the focus can first settle on A outside the panel.
    panel.SetActive(false);
    Keys({"Down", "Up"});
    ASSERT_EQ(Focused(), "A");

    panel.SetActive(true);
    scene.Tick(0.016f);
    EXPECT_EQ(Focused(), "Ok") << "what lies beneath the panel cannot keep the focus";
    // None of these keys has anywhere to go: the buttons outside the panel are no candidates, and
    // Tab wraps from Ok to itself.
    Keys({"Up", "Left", "Tab"});
    EXPECT_EQ(Focused(), "Ok") << "the panel's only control";

    panel.SetActive(false);
    scene.Tick(0.016f);
    EXPECT_EQ(Focused(), "A") << "back to the control the panel covered";
}

// With directionsSteer set, arrows don't even reveal the focus; Tab does. An open modal panel
// gives the arrows back to the interface although the flag stays set.
TEST_F(FocusNavigation, WhileArrowsSteerOnlyTabMovesTheFocusUnlessAPanelIsOpen) {
    scene.eventSystem().directionsSteer = true;
    Keys({"Down", "Left"});
    EXPECT_EQ(Focused(), "none");
    Keys({"Tab"});
    EXPECT_EQ(Focused(), "C");

    GameObject& panel = scene.CreateObject("Panel", &canvas->transform);
    panel.AddComponent<RectTransform>().size = {540, 960};
    panel.AddComponent<ModalPanel>();
    Add("Yes", {-100, 0}, panel.transform);
    Add("No", {100, 0}, panel.transform);
    // No tick has run since the panel was added, so panel and key are dealt with in the same
    // frame.
    Keys({"Left"});
    EXPECT_EQ(Focused(), "Yes");
    Keys({"Right"});
    EXPECT_EQ(Focused(), "No");
}

TEST_F(FocusNavigation, APointerPressHidesTheFocusAndTheKeysGoOnFromThatControl) {
    Keys({"Down"});
    // B spans x from 120 to 220, so the press at 150 lands on it while A, ending at -100, is clear
    // of it.
    scene.input().QueuePointer({PointerEvent::Type::Down, {150, 200}, 0});
    scene.input().QueuePointer({PointerEvent::Type::Up, {150, 200}, 0});
    scene.Tick(0.016f);
    EXPECT_EQ(Focused(), "none");
    EXPECT_EQ(clicks, (std::vector<std::string>{"B"}));
    Keys({"Left"});
    EXPECT_EQ(Focused(), "B") << "the first key shows where the focus is";
    Keys({"Left"});
    EXPECT_EQ(Focused(), "A");
}

// The control has neither Button nor Image; a SubmitHandler on a RectTransform is enough to take
// the focus.
TEST_F(FocusNavigation, AHeldControlIsLetGoWhenReturnIs) {
    GameObject& o = scene.CreateObject("Hold", &canvas->transform);
    o.transform.localPosition = Vector3{0, -400, 0};
    o.AddComponent<RectTransform>().size = {100, 50};
    HoldLog& hold = o.AddComponent<HoldLog>();
    scene.Tick(0.016f);
    // The second Down goes from C to Hold, straight below at 400, rather than to D, which is
    // nearer at 283 but off to the side.
    Keys({"Down", "Down"});
    ASSERT_EQ(Focused(), "Hold");

    // Unlike Keys, this leaves the key down across ticks, so holding and releasing can be checked
    // in separate frames.
    scene.input().PressKey("Return");
    scene.Tick(0.016f);
    EXPECT_TRUE(hold.held);
    scene.Tick(0.016f);
    EXPECT_TRUE(hold.held) << "held while the key is down";
    scene.input().ReleaseKey("Return");
    scene.Tick(0.016f);
    EXPECT_FALSE(hold.held);
}

} // namespace
} // namespace fm
