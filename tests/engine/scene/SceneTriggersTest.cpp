#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/scene/Collider2D.h"

#include "support/TestServices.h"

namespace fm {
namespace {

// Journals "<own name> enter|leave <other name>" for every trigger notification its object gets.
class Contacts : public Component {
public:
    explicit Contacts(std::vector<std::string>& j) : journal(j) {}
    void OnTriggerEnter2D(Collider2D& other) override { Note("enter", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("leave", other); }
    void Note(const char* what, Collider2D& other) {
        journal.push_back(gameObject().name + " " + what + " " + other.gameObject().name);
    }
    std::vector<std::string>& journal;
};

class SceneTriggers : public ::testing::Test {
protected:
    GameObject& Body(const char* name, Vector3 at, float radius = 0.5f, Transform* parent = nullptr) {
        GameObject& o = scene.CreateObject(name, parent);
        o.transform.localPosition = at;
        o.AddComponent<CircleCollider2D>().SetRadius(radius);
        o.AddComponent<Contacts>(journal);
        return o;
    }
    // One fixed step; the two sides of one pair may hear of it in either order, so the journal is sorted.
    void Step() {
        journal.clear();
        scene.Tick(0.02f);
        std::sort(journal.begin(), journal.end());
    }
    using Lines = std::vector<std::string>;

    test::TestServices world;
    Scene scene{world.services()};
    std::vector<std::string> journal;
};

TEST_F(SceneTriggers, BothSidesHearEnterOnceAndLeaveOnce) {
    GameObject& a = Body("A", {0, 0, 0});
    Body("B", {3, 0, 0});
    Step();
    EXPECT_TRUE(journal.empty());

    a.transform.localPosition = {2.5f, 0, 0};
    Step();
    EXPECT_EQ(journal, (Lines{"A enter B", "B enter A"}));
    Step();
    EXPECT_TRUE(journal.empty()) << "no repeat while touching";

    a.transform.localPosition = {0, 0, 0};
    Step();
    EXPECT_EQ(journal, (Lines{"A leave B", "B leave A"}));
}

TEST_F(SceneTriggers, DeactivationEndsOverlapsForTheOtherSideOnly) {
    GameObject& shot = Body("Shot", {0, 0, 0});
    Body("Monster", {0.5f, 0, 0});
    Step();
    ASSERT_EQ(journal.size(), 2u);

    shot.SetActive(false);
    Step();
    EXPECT_EQ(journal, (Lines{"Monster leave Shot"})) << "an inactive object is told nothing";

    shot.SetActive(true);
    Step();
    EXPECT_EQ(journal, (Lines{"Monster enter Shot", "Shot enter Monster"}))
        << "activated on an overlap: enter at the next step";
}

TEST_F(SceneTriggers, AnAreaSwitchedOffBeforeItsFirstStepTouchesNothing) {
    Body("Monster", {0, 0, 0});
    scene.Build([&] {
        GameObject& o = scene.CreateObject("Dormant");
        o.AddComponent<CircleCollider2D>().SetEnabled(false); // awake, but never enabled
        o.AddComponent<Contacts>(journal);
    });
    Step();
    EXPECT_TRUE(journal.empty()) << "a collider never enabled stood in the world";
}

TEST_F(SceneTriggers, DisablingTheAreaEndsItsOverlaps) {
    GameObject& a = Body("A", {0, 0, 0});
    Body("B", {0.5f, 0, 0});
    Step();
    a.GetComponent<CircleCollider2D>()->SetEnabled(false);
    Step();
    EXPECT_EQ(journal, (Lines{"A leave B", "B leave A"}));
}

TEST_F(SceneTriggers, ChildAreasMoveWithTheirParentsAndLayersFilter) {
    GameObject& squad = scene.CreateObject("Squad");
    Body("Soldier", {1, 0, 0}, 0.4f, &squad.transform);
    GameObject& monster = Body("Monster", {5, 0, 0}, 0.4f);
    Step();
    squad.transform.localPosition = {3.5f, 0, 0};
    Step();
    EXPECT_EQ(journal, (Lines{"Monster enter Soldier", "Soldier enter Monster"}));

    int ghosts = scene.layers().Define("Ghost");
    scene.triggers().SetLayerCollision(ghosts, 0, false);
    monster.layer = ghosts;
    Step();
    EXPECT_EQ(journal, (Lines{"Monster leave Soldier", "Soldier leave Monster"}))
        << "the layer matrix applies from the next step";
}

// An area follows every change up its chain: a grandparent's turn or scale, a new parent, and a chain
// deeper than most.
TEST_F(SceneTriggers, AreasFollowEveryChangeUpTheirChain) {
    GameObject& base = scene.CreateObject("Base");
    GameObject& arm = scene.CreateObject("Arm", &base.transform);
    GameObject* at = &arm;
    for (int i = 0; i < 4; ++i) // a deep chain under the arm
        at = &scene.CreateObject("Link", &at->transform);
    Body("Tip", {2, 0, 0}, 0.3f, &arm.transform);
    Body("Deep", {0, 2, 0}, 0.3f, &at->transform);
    Body("Target", {0, 2, 0}, 0.3f);
    Body("Far", {10, 2, 0}, 0.3f);
    GameObject& other = scene.CreateObject("Other");
    other.transform.localPosition = {10, 0, 0};
    Step();
    EXPECT_EQ(journal, (Lines{"Deep enter Target", "Target enter Deep"}));

    base.transform.localRotation = 90.0f; // the tip swings from (2, 0) to (0, 2), the deep one away
    Step();
    EXPECT_EQ(journal,
              (Lines{"Deep leave Target", "Target enter Tip", "Target leave Deep", "Tip enter Target"}));

    base.transform.localScale = {3, 3, 1}; // the tip goes out to (0, 6)
    Step();
    EXPECT_EQ(journal, (Lines{"Target leave Tip", "Tip leave Target"}));

    base.transform.localScale = {1, 1, 1};
    Step();
    EXPECT_EQ(journal, (Lines{"Target enter Tip", "Tip enter Target"}));
    arm.transform.SetParent(&other.transform, false); // the same numbers under another parent, at (10, 0)
    Step();
    EXPECT_EQ(journal, (Lines{"Deep enter Far", "Far enter Deep", "Target leave Tip", "Tip leave Target"}));
}

// Each number of a parent's pose alone carries its child away: none may be missed when the scene decides
// which areas the trigger world must move.
TEST_F(SceneTriggers, AChildFollowsEachSingleNumberOfItsParent) {
    struct Case {
        const char* what;
        void (*change)(Transform&);
    };
    const Case cases[] = {
        {"position x", [](Transform& t) { t.localPosition.x += 5.0f; }},
        {"position y", [](Transform& t) { t.localPosition.y = 5.0f; }},
        {"rotation", [](Transform& t) { t.localRotation = 90.0f; }},
        {"scale x", [](Transform& t) { t.localScale.x = 3.0f; }},
        {"scale y", [](Transform& t) { t.localScale.y = 3.0f; }},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& base = scene.CreateObject("Base");
        base.transform.localPosition = {x, 0, 0};
        Body("Tip", {2, 2, 0}, 0.3f, &base.transform);
        Body("Target", {x + 2, 2, 0}, 0.3f);
        Step();
        EXPECT_EQ(journal, (Lines{"Target enter Tip", "Tip enter Target"}));
        c.change(base.transform);
        Step();
        EXPECT_EQ(journal, (Lines{"Target leave Tip", "Tip leave Target"}));
        x += 100.0f;
    }
}

// Hears only the layers it names (-1 for none); moves the other object to a layer, when asked, as it hears
// of it.
class LayerListener : public Contacts {
public:
    LayerListener(std::vector<std::string>& j, int first, int second, int relayerTo = -1)
        : Contacts(j), _first(first), _second(second), _relayerTo(relayerTo) {}
    void Awake() override { HearTriggersFrom({_first, _second}); }
    void OnTriggerEnter2D(Collider2D& other) override {
        Note("hears", other);
        if (_relayerTo >= 0) other.gameObject().layer = _relayerTo;
    }

private:
    int _first, _second, _relayerTo;
};

TEST_F(SceneTriggers, AComponentNarrowedToLayersHearsOnlyAreasOnThemAsTheyStandWhenTold) {
    const int walls = scene.layers().Define("Walls");
    const int ghosts = scene.layers().Define("Ghosts");
    GameObject& ear = Body("Ear", {0, 0, 0}); // its Contacts hears every layer
    ear.AddComponent<LayerListener>(journal, walls, -1);
    Body("Wall", {0.5f, 0, 0}).layer = walls;
    Body("Ghost", {-0.6f, 0, 0}).layer = ghosts;
    Step();
    EXPECT_EQ(journal, (Lines{"Ear enter Ghost", "Ear enter Wall", "Ear hears Wall", "Ghost enter Ear",
                              "Wall enter Ear"}));

    // An earlier component moves the other object off the layer before the narrowed one hears of it.
    GameObject& mover = Body("Mover", {5, 0, 0});
    mover.AddComponent<LayerListener>(journal, walls, ghosts, ghosts);
    mover.AddComponent<LayerListener>(journal, walls, -1);
    Body("Brick", {5.5f, 0, 0}).layer = walls;
    Step();
    EXPECT_EQ(journal, (Lines{"Brick enter Mover", "Mover enter Brick", "Mover hears Brick"}));
}

// Deactivates the other side from inside its notification, as a shot that hits does.
class Deactivator : public Component {
public:
    void OnTriggerEnter2D(Collider2D& other) override {
        other.gameObject().SetActive(false);
        ++hits;
    }
    int hits = 0;
};

TEST_F(SceneTriggers, DeactivatingInsideANotificationIsSafe) {
    GameObject& killer = scene.CreateObject("Killer");
    killer.AddComponent<CircleCollider2D>().SetRadius(2.0f);
    auto& d = killer.AddComponent<Deactivator>();
    for (int i = 0; i < 3; ++i)
        Body("Victim", {0.5f * i, 0, 0});
    Step();
    EXPECT_EQ(d.hits, 3);
    for (const std::string& line : journal) {
        EXPECT_NE(line, "Victim enter Killer")
            << "a victim deactivated earlier in the same delivery hears nothing";
    }
}

} // namespace
} // namespace fm

namespace fm {
namespace {

TEST_F(SceneTriggers, AnObjectReusedWithinOneStepStartsItsOverlapsAfresh) {
    GameObject& pooled = Body("Pooled", {0, 0, 0});
    Body("Monster", {0.5f, 0, 0});
    Step();
    pooled.SetActive(false);
    pooled.SetActive(true);
    Step();
    // Leaves are delivered before enters, so both sides end the step touching again.
    EXPECT_EQ(journal, (Lines{"Monster enter Pooled", "Monster leave Pooled", "Pooled enter Monster",
                              "Pooled leave Monster"}))
        << "a pooled object taken again at once hears of what it already touches";
}

} // namespace
} // namespace fm
