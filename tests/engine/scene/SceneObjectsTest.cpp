/*
 * Drives a Scene through its public calls and checks lookup, activation, component hooks, deferred
 * builds, templates, transforms, sibling order and reloads. Tests of hooks attach a Recorder,
 * which appends "label:hook" lines to the fixture's journal, and compare those lines with the
 * expected sequence. Awake, enable and disable come at once from AddComponent, SetActive or
 * SetEnabled, while start and the updates wait for Tick, so where the journal is read or cleared
 * matters. The transform tests read poses directly and need no Tick.
 */
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/scene/UpAxis.h"

#include "support/TestServices.h"

namespace fm {
namespace {

// Writes every hook it receives into a shared journal, tagged with its label.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& journal, std::string label)
        : _journal(journal), _label(std::move(label)) {}

    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }

private:
    void Note(const char* hook) { _journal.push_back(_label + ":" + hook); }
    std::vector<std::string>& _journal;
    std::string _label;
};

class SceneObjects : public ::testing::Test {
protected:
    // Declared before scene because members are initialized in this order and scene is built from
    // world.services().
    test::TestServices world;
    Scene scene{world.services()};
    std::vector<std::string> journal;
};

TEST_F(SceneObjects, FindsActiveObjectsByNameChildrenByNameAndPaths) {
    GameObject& root = scene.CreateObject("Root");
    GameObject& a = scene.CreateObject("A", &root.transform);
    GameObject& b = scene.CreateObject("B", &a.transform);
    GameObject& hidden = scene.CreateObject("Hidden", &root.transform);
    hidden.SetActive(false);

    // A bare name matches at any depth, here two levels below Root, while a name with slashes is
    // walked down from a root object.
    EXPECT_EQ(scene.Find("B"), &b);
    EXPECT_EQ(scene.Find("Root/A/B"), &b);
    EXPECT_EQ(scene.Find("Hidden"), nullptr) << "a scene-wide search sees active objects only";
    EXPECT_EQ(scene.Find("Root/Hidden"), nullptr);
    EXPECT_EQ(root.transform.Find("Hidden"), &hidden.transform)
        << "a child search sees inactive children too";
    // A relative path starts below the transform it is asked of, so Root is not part of it.
    EXPECT_EQ(root.transform.Find("A/B"), &b.transform);
    EXPECT_EQ(root.transform.Find("B"), nullptr) << "only direct children by name";
    EXPECT_EQ(scene.Find("Nobody"), nullptr);
}

TEST_F(SceneObjects, ActiveInHierarchyFollowsEveryParent) {
    GameObject& root = scene.CreateObject("Root");
    GameObject& mid = scene.CreateObject("Mid", &root.transform);
    GameObject& leaf = scene.CreateObject("Leaf", &mid.transform);

    root.SetActive(false);
    // An object counts as active in the hierarchy when its own flag and those of all its ancestors
    // are set; a parent's change leaves the child's own flag alone.
    EXPECT_FALSE(leaf.activeInHierarchy());
    EXPECT_TRUE(leaf.activeSelf());
    leaf.SetActive(false);
    root.SetActive(true);
    // Switching root back on revives mid, whose own flag never changed, but not leaf, which was
    // switched off meanwhile.
    EXPECT_TRUE(mid.activeInHierarchy());
    EXPECT_FALSE(leaf.activeInHierarchy());
    leaf.SetActive(true);
    EXPECT_TRUE(leaf.activeInHierarchy());

    GameObject& other = scene.CreateObject("Other");
    other.SetActive(false);
    leaf.transform.SetParent(&other.transform);
    EXPECT_FALSE(leaf.activeInHierarchy()) << "re-parenting under an inactive object deactivates";
}

TEST_F(SceneObjects, HooksRunAwakeEnableStartThenDisableOnDeactivation) {
    GameObject& o = scene.CreateObject("O");
    o.AddComponent<Recorder>(journal, "o");
    EXPECT_EQ(journal, (std::vector<std::string>{"o:awake", "o:enable"}));

    // Start waits for the first Tick and runs before its updates, so it sits at index 2, right
    // after awake and enable. The lines between start and late are left open.
    scene.Tick(0.0f);
    EXPECT_EQ(journal.back(), "o:late");
    EXPECT_EQ(journal[2], "o:start");

    journal.clear();
    o.SetActive(false);
    scene.Tick(0.1f);
    // The one line comes from SetActive; the Tick after it adds nothing.
    EXPECT_EQ(journal, (std::vector<std::string>{"o:disable"}))
        << "an inactive object's components get nothing";

    journal.clear();
    o.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"o:enable"})) << "awake and start run once only";
}

TEST_F(SceneObjects, DisabledComponentGetsNoUpdatesButAwakesWithItsObject) {
    GameObject& o = scene.CreateObject("O");
    o.SetActive(false);
    // On an inactive object AddComponent runs no hook, and disabling a component that was never
    // enabled reports no disable.
    auto& r = o.AddComponent<Recorder>(journal, "o");
    r.SetEnabled(false);
    EXPECT_TRUE(journal.empty());
    o.SetActive(true);
    scene.Tick(0.05f);
    // Awake follows the object's activation, while enable and start follow the component's own
    // switch, so even a Tick adds neither here.
    EXPECT_EQ(journal, (std::vector<std::string>{"o:awake"}));
    journal.clear();
    r.SetEnabled(true);
    scene.Tick(0.0f);
    EXPECT_EQ(journal[0], "o:enable");
    EXPECT_EQ(journal[1], "o:start");
}

// Looks for its child in Awake, which only works when the whole object was built first.
class FindsChildOnAwake : public Component {
public:
    void Awake() override { found = transform().Find("Child") != nullptr; }
    // Stays false when Awake never runs, so a missing hook fails the test just as an early one
    // does.
    bool found = false;
};

TEST_F(SceneObjects, BuildsRunHooksAfterTheWholeHierarchyExists) {
    FindsChildOnAwake* probe = nullptr;
    // Build puts hooks off until the lambda returns. Without it AddComponent would run Awake at
    // once, before Child is created, and the search would fail.
    scene.Build([&] {
        GameObject& parent = scene.CreateObject("Parent");
        probe = &parent.AddComponent<FindsChildOnAwake>();
        scene.CreateObject("Child", &parent.transform);
    });
    EXPECT_TRUE(probe->found);
}

TEST_F(SceneObjects, TemplatesExistOnceInactiveAndCopiesAreFreshBuilds) {
    int builds = 0;
    GameObject& tpl = scene.RegisterTemplate([&](Scene& s) -> GameObject& {
        ++builds;
        GameObject& o = s.CreateObject("Goblin");
        o.AddComponent<Recorder>(journal, "goblin");
        s.CreateObject("Body", &o.transform);
        return o;
    });
    EXPECT_FALSE(tpl.activeInHierarchy());
    EXPECT_TRUE(journal.empty()) << "the template itself never wakes";
    EXPECT_EQ(scene.Find("Goblin"), nullptr);

    GameObject& parent = scene.CreateObject("Pool");
    GameObject& copy = scene.Instantiate(tpl, &parent.transform);
    // One run made the template and one the copy: Instantiate calls the builder again, with the
    // same captured counter and journal.
    EXPECT_EQ(builds, 2);
    EXPECT_NE(&copy, &tpl);
    EXPECT_EQ(copy.transform.parent(), &parent.transform);
    EXPECT_NE(copy.transform.Find("Body"), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"goblin:awake", "goblin:enable"}));
}

TEST_F(SceneObjects, WorldTransformsComposeThroughParents) {
    GameObject& parent = scene.CreateObject("P");
    parent.transform.localPosition = {2, 1, 0};
    parent.transform.localRotation = 90;
    parent.transform.localScale = {2, 2, 1};
    GameObject& child = scene.CreateObject("C", &parent.transform);
    child.transform.localPosition = {1, 0, 0};

    // Scale, turn, then move: (1, 0) scaled by 2 is (2, 0), turned 90 degrees is (0, 2), moved by
    // (2, 1) is (2, 3). The up axis (0, 1) turns to (-1, 0).
    Vector3 p = child.transform.position();
    EXPECT_NEAR(p.x, 2.0f, 1e-5f);
    EXPECT_NEAR(p.y, 3.0f, 1e-5f);
    EXPECT_NEAR(child.transform.up().x, -1.0f, 1e-5f);

    child.transform.SetPosition({0, 0, 0});
    EXPECT_NEAR(child.transform.position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(child.transform.position().y, 0.0f, 1e-5f);

    // Without a parent, local and world position are the same. Had the local numbers been kept
    // instead, x would read -0.5.
    child.transform.SetParent(nullptr);
    EXPECT_NEAR(child.transform.localPosition.x, 0.0f, 1e-5f) << "world position stays when re-parented";
}

// A world position set under a parent is the position read back, whether the parent only moves (the map
// that needs no division) or also turns, scales or mirrors.
TEST_F(SceneObjects, APositionSetUnderAnyParentReadsBack) {
    struct Case {
        const char* parent;
        Vector3 position;
        float rotation;
        Vector3 scale;
    };
    const Case cases[] = {
        {"in place", {0, 0, 0}, 0, {1, 1, 1}},   {"moved", {3.5f, -2.25f, 1}, 0, {1, 1, 1}},
        {"turned", {1, 2, 0}, 30, {1, 1, 1}},    {"scaled", {1, 2, 0}, 0, {2, 0.5f, 1}},
        {"mirrored", {-1, 4, 0}, 0, {-1, 1, 1}}, {"turned and scaled", {0.5f, -3, 0}, -75, {1.5f, 3, 1}},
    };
    const Vector3 worlds[] = {{0, 0, 0}, {7.25f, -1.5f, 0}, {-3, 12.5f, 2}};
    for (const Case& c : cases) {
        GameObject& parent = scene.CreateObject(c.parent);
        parent.transform.localPosition = c.position;
        parent.transform.localRotation = c.rotation;
        parent.transform.localScale = c.scale;
        GameObject& child = scene.CreateObject("Child", &parent.transform);
        for (const Vector3& world : worlds) {
            child.transform.SetPosition(world);
            const Vector3 back = child.transform.position();
            EXPECT_NEAR(back.x, world.x, 1e-5f) << c.parent;
            EXPECT_NEAR(back.y, world.y, 1e-5f) << c.parent;
            // The turn leaves z alone, so z is held to a few float rounding steps instead of the
            // wider tolerance of x and y.
            EXPECT_FLOAT_EQ(back.z, world.z) << c.parent;
        }
    }
}

// The kept up axis is the one up() gives, bit for bit, through every kind of change up the chain.
TEST_F(SceneObjects, AKeptUpAxisFollowsEveryTurnUpTheChain) {
    GameObject& parent = scene.CreateObject("P");
    GameObject& child = scene.CreateObject("C", &parent.transform);
    struct Step {
        const char* change;
        void (*apply)(Transform& parent, Transform& child);
    };
    // The steps build on one another, as nothing resets the pose between them. The lambdas capture
    // nothing, which lets them convert to plain function pointers.
    const Step steps[] = {
        {"nothing yet", [](Transform&, Transform&) {}},
        {"its own turn", [](Transform&, Transform& c) { c.localRotation = 37.5f; }},
        {"a move only",
         [](Transform&, Transform& c) {
             c.localPosition = {4, -2, 0};
         }},
        {"the parent's turn", [](Transform& p, Transform&) { p.localRotation = -120; }},
        {"back to none", [](Transform& p, Transform& c) { p.localRotation = c.localRotation = 0; }},
        {"a turn of -0", [](Transform&, Transform& c) { c.localRotation = -0.0f; }},
        {"a world turn set", [](Transform&, Transform& c) { c.SetRotation(200); }},
    };
    // One UpAxis serves all steps, so a value kept from an earlier step and not renewed shows up
    // as a mismatch.
    UpAxis up;
    for (const Step& step : steps) {
        step.apply(parent.transform, child.transform);
        const Vector3 kept = up.Of(child.transform), fresh = child.transform.up();
        // Bytes are compared because == calls 0 and -0 equal, which would hide a difference in
        // sign.
        EXPECT_EQ(std::memcmp(&kept, &fresh, sizeof kept), 0) << "after " << step.change;
    }
}

TEST_F(SceneObjects, ASiblingIndexMovesAChildAmongItsSiblings) {
    const struct {
        const char* moved;
        size_t index;
        const char* order;
    } cases[] = {
        {"C", 0, "CAB"},                                   // to the front: drawn first, under the others
        {"A", 1, "BAC"}, {"A", 2, "BCA"}, {"A", 9, "BCA"}, // past the end: the last
        {"B", 1, "ABC"},                                   // its own place
    };
    for (const auto& c : cases) {
        // A new scene for each case, so that every move starts from the order ABC.
        Scene fresh{world.services()};
        GameObject& parent = fresh.CreateObject("P");
        for (const char* name : {"A", "B", "C"})
            fresh.CreateObject(name, &parent.transform);
        Transform& moved = *parent.transform.Find(c.moved);
        // The index is a place in the finished order: taking A out leaves BC, and A put at 2 gives
        // BCA.
        moved.SetSiblingIndex(c.index);
        std::string order;
        for (Transform* child : parent.transform.children())
            order += child->gameObject().name;
        EXPECT_EQ(order, c.order) << c.moved << " to " << c.index;
        // Names are one letter long, so a letter's place in the string is its sibling index.
        EXPECT_EQ(moved.GetSiblingIndex(), order.find(c.moved));
        EXPECT_EQ(moved.parent(), &parent.transform);
    }
}

TEST_F(SceneObjects, ReloadRebuildsTheContentAndKeepsPersistentObjects) {
    int builds = 0;
    scene.SetContent([&](Scene& s) {
        ++builds;
        s.CreateObject("Managers");
    });
    scene.LoadScene();
    GameObject& keeper = scene.CreateObject("Keeper");
    // Keeper is made outside the content builder, so a reload would not make it again; finding the
    // same address later shows that the object itself survived.
    scene.DontDestroyOnLoad(keeper);
    keeper.AddComponent<Recorder>(journal, "keeper");

    scene.LoadScene();
    EXPECT_EQ(builds, 2);
    EXPECT_NE(scene.Find("Managers"), nullptr);
    EXPECT_EQ(scene.Find("Keeper"), &keeper);
    int roots = 0;
    // Null entries are skipped. The two left are Keeper and one Managers, so the Managers of the
    // first load is gone.
    for (const GameObject* root : scene.roots())
        roots += root != nullptr;
    EXPECT_EQ(roots, 2);
}

} // namespace
} // namespace fm
