/*
 * Checks the order and timing of one scene tick through small components that count or write down
 * the hooks called on them. A tick runs the fixed steps that the scaled time has filled, then the
 * per-frame hooks, the waiting routines and the late hooks. Components step in attach order,
 * whatever is switched off, on or held between or during frames. Most journals are cleared after a
 * first zero-length tick, which starts the components without a fixed step. Routines are tested
 * for their waits and for ending together with their object's activity.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "support/TestServices.h"

namespace fm {
namespace {

// Counts hook calls and keeps the frame time seen inside the latest fixed step; fixedDelta stays 0
// while no fixed step has run.
class StepCounter : public Component {
public:
    void FixedUpdate() override {
        ++fixedSteps;
        fixedDelta = scene().time().deltaTime;
    }
    void Update() override { ++frames; }
    int fixedSteps = 0;
    int frames = 0;
    float fixedDelta = 0.0f;
};

class FrameLoop : public ::testing::Test {
protected:
    StepCounter& Counter() { return scene.CreateObject("Counter").AddComponent<StepCounter>(); }
    // The scene is built from these services, so they are declared first and destroyed last.
    test::TestServices world;
    Scene scene{world.services()};
};

// Steps are 0.02 s of scaled time. Two frames of 0.05 s show the carry: the first gives 2 steps
// and leaves 0.01 s, the second starts from 0.06 s and gives 3, five in all.
TEST_F(FrameLoop, FixedStepsComeFromTheScaledAccumulator) {
    struct Case {
        float timeScale;
        std::vector<float> frames;
        int expectedSteps;
    };
    // The scale applies before the steps are counted: 0.05 s at scale 2 fills 0.1 s, hence 5
    // steps. The capped frame fits 16 steps, as 16 * 0.02 = 0.32 and a 17th would need 0.34.
    const Case cases[] = {
        {1.0f, {0.05f}, 2},        // 0.05 s holds two whole 0.02 s steps
        {1.0f, {0.05f, 0.05f}, 5}, // the remainder carries over
        {1.0f, {1.0f / 60, 1.0f / 60, 1.0f / 60}, 2},
        {2.0f, {0.05f}, 5},
        {0.5f, {0.05f, 0.05f}, 2},
        {1.0f, {1.0f}, 16}, // a long frame takes at most 0.333 s
        {0.0f, {0.5f, 0.5f}, 0},
    };
    // A fresh scene for each case, because a remainder left in the accumulator would change the
    // next count.
    for (const Case& c : cases) {
        test::TestServices w;
        Scene s{w.services()};
        auto& counter = s.CreateObject("C").AddComponent<StepCounter>();
        s.time().timeScale = c.timeScale;
        for (float f : c.frames)
            s.Tick(f);
        EXPECT_EQ(counter.fixedSteps, c.expectedSteps) << "time scale " << c.timeScale;
        EXPECT_EQ(counter.frames, static_cast<int>(c.frames.size())) << "per-frame hooks always run";
        if (counter.fixedSteps > 0) {
            EXPECT_FLOAT_EQ(counter.fixedDelta, 0.02f) << "inside a fixed step the frame time is the step";
        }
    }
}

TEST_F(FrameLoop, TimeScaleZeroStopsScaledTimeButNotTheInterface) {
    auto& counter = Counter();
    scene.time().timeScale = 0.0f;
    for (int i = 0; i < 30; ++i)
        scene.Tick(1.0f / 60);
    EXPECT_EQ(counter.fixedSteps, 0);
    EXPECT_EQ(counter.frames, 30);
    EXPECT_FLOAT_EQ(scene.time().time, 0.0f);
    // Thirty frames add about 0.5 s of unscaled time; the looser bound leaves room for rounding.
    EXPECT_GT(scene.time().unscaledTime, 0.4f);
}

// After days of play a frame must still add exactly its own length: a clock of too little precision
// rounds each 1/60 s up to its next representable step, and time then runs fast or stops.
TEST_F(FrameLoop, ClocksKeepFrameLengthAfterDaysOfPlay) {
    // At 262144 s neighbouring floats are 0.03125 apart, so 1/60 s would be rounded up to nearly
    // twice its length; at 3.0e6 s the gap is 0.25 and the frame would vanish. Doubles at 4.0e7 s
    // are still less than 1e-8 apart.
    for (const double start : {262144.0, 3.0e6, 4.0e7}) {
        test::TestServices w;
        Scene s{w.services()};
        s.time().time = start;
        s.time().unscaledTime = start;
        s.Tick(1.0f / 60);
        EXPECT_NEAR(s.time().time - start, 1.0 / 60, 1e-6) << "after " << start << " s";
        EXPECT_NEAR(s.time().unscaledTime - start, 1.0 / 60, 1e-6) << "after " << start << " s";
    }
}

// Writes one word for each hook into a shared journal, so the order of words is the order of
// calls. The journal is held by reference and must outlive the ticks.
class Sequencer : public Component {
public:
    explicit Sequencer(std::vector<std::string>& j) : journal(j) {}
    void FixedUpdate() override { journal.push_back("fixed"); }
    void Update() override { journal.push_back("update"); }
    void LateUpdate() override { journal.push_back("late"); }
    void Start() override { StartCoroutine(Loop()); }
    // Waits before it writes, so starting it adds nothing to the journal; each later resume adds
    // one word.
    Routine Loop() {
        for (;;) {
            co_await next_frame();
            journal.push_back("routine");
        }
    }
    std::vector<std::string>& journal;
};

TEST_F(FrameLoop, OneFrameRunsFixedThenUpdateThenRoutinesThenLate) {
    std::vector<std::string> journal;
    scene.CreateObject("S").AddComponent<Sequencer>(journal);
    // Start and the routine's first run happen here; clearing the journal afterwards leaves
    // exactly one settled frame to compare.
    scene.Tick(0.0f);
    journal.clear();
    // Exactly one fixed step long, so "fixed" appears once.
    scene.Tick(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"fixed", "update", "routine", "late"}));
}

// Writes its name in both hooks, which shows the order between components as well as between
// hooks.
class Named final : public Component {
public:
    Named(std::vector<std::string>& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    void FixedUpdate() override { _journal.push_back("fixed " + _name); }
    void Update() override { _journal.push_back(_name); }

private:
    std::vector<std::string>& _journal;
    std::string _name;
};

// However late a component starts, it steps in the order the components were attached.
TEST_F(FrameLoop, ComponentsStepInAttachOrderWhenTheyStartLate) {
    std::vector<std::string> journal;
    // Created before the others but given its component between them, so the expected place of "b"
    // follows from attaching, not from creating objects.
    GameObject& late = scene.CreateObject("Late");
    late.SetActive(false);
    scene.CreateObject("A").AddComponent<Named>(journal, "a");
    late.AddComponent<Named>(journal, "b");
    scene.CreateObject("C").AddComponent<Named>(journal, "c");
    scene.Tick(0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "c"}));

    journal.clear();
    // Only now does "b" get to start; it has to slot in between "a" and "c" in both the fixed and
    // the per-frame pass rather than go to the end.
    late.SetActive(true);
    scene.Tick(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"fixed a", "fixed b", "fixed c", "a", "b", "c"}));
}

// Steps as "a".."e"; in its per-frame hook one of them may switch others off and on, once.
class Switcher final : public Component {
public:
    Switcher(std::vector<std::string>& journal, std::string name)
        : _journal(journal), _name(std::move(name)) {}
    void Update() override {
        // Written before the moves are made, so a component that switches itself off still shows
        // up in the current frame.
        _journal.push_back(_name);
        for (auto [target, on, byObject] : moves) {
            if (byObject)
                target->gameObject().SetActive(on);
            else
                target->SetEnabled(on);
        }
        // Emptied so that the following frame shows only the lasting effect of the switches.
        moves.clear();
    }
    struct Move {
        Component* target;
        bool on;
        bool byObject; // the object's active flag rather than the component's own
    };
    std::vector<Move> moves;

private:
    std::vector<std::string>& _journal;
    std::string _name;
};

// Switched off and on again, a component steps in its attach place; within a frame, one switched off
// before its turn is skipped, one switched on before its turn still steps, and none steps twice.
TEST_F(FrameLoop, SwitchingComponentsKeepsTheirAttachOrderWithinAndAcrossFrames) {
    // One switch made during the frame: both numbers index the components, 0 for "a" to 4 for "e".
    struct Step {
        int mover;
        int target;
        bool on;
        bool byObject;
    };
    struct Case {
        const char* what;
        std::vector<int> offBefore; // switched off (by object) before the frame
        std::vector<Step> steps;
        // The expected letters of the frame in which the switches happen and of the one after it.
        std::string frame, next;
    };
    // In "an earlier one switched on", "d" brings back "b" after its turn has passed, so the frame
    // reads "acde" and "b" returns in the next. In "an earlier one switched off", "a" has already
    // stepped when "c" stops it, so it is missing only from the second frame.
    const Case cases[] = {
        {"off and on again between frames", {1, 3}, {}, "ace", "abcde"},
        {"a later one switched off", {}, {{0, 2, false, true}}, "abde", "abde"},
        {"a later one disabled", {}, {{1, 3, false, false}}, "abce", "abce"},
        {"a later one switched on", {2}, {{0, 2, true, true}}, "abcde", "abcde"},
        {"an earlier one switched on", {1}, {{3, 1, true, false}, {3, 1, true, true}}, "acde", "abcde"},
        {"an earlier one switched off", {}, {{2, 0, false, true}}, "abcde", "bcde"},
        {"itself off and on", {}, {{2, 2, false, false}, {2, 2, true, false}}, "abcde", "abcde"},
        {"itself off, a later one on", {3}, {{2, 2, false, true}, {2, 3, true, true}}, "abcde", "abde"},
    };
    for (const Case& c : cases) {
        test::TestServices w;
        Scene s{w.services()};
        std::vector<std::string> journal;
        std::vector<Switcher*> all;
        for (char name = 'a'; name <= 'e'; ++name)
            all.push_back(
                &s.CreateObject(std::string(1, name)).AddComponent<Switcher>(journal, std::string(1, name)));
        // Starts all five first, so the cases test switching rather than a late start.
        s.Tick(0.0f);
        for (int off : c.offBefore)
            all[off]->gameObject().SetActive(false);
        // Steps of the same mover are queued in table order, which matters where it switches
        // itself off and then on.
        for (const Step& step : c.steps)
            all[step.mover]->moves.push_back({all[step.target], step.on, step.byObject});
        // Runs one frame and joins the journal into a single word, such as "abde". The zero length
        // is enough because per-frame hooks run whatever the time.
        const auto frame = [&] {
            journal.clear();
            s.Tick(0.0f);
            std::string order;
            for (const std::string& name : journal)
                order += name;
            return order;
        };
        EXPECT_EQ(frame(), c.frame) << c.what;
        // Brings back those switched off beforehand; where a move has already done so, this
        // changes nothing.
        for (int off : c.offBefore)
            all[off]->gameObject().SetActive(true);
        EXPECT_EQ(frame(), c.next) << c.what << ", the next frame";
    }
}

// A component held out of the per-frame hook misses only that hook, and comes back where it stood, even
// when it was switched off and on while held.
TEST_F(FrameLoop, HeldComponentsSkipOnlyThePerFrameHookAndComeBackInPlace) {
    class Holder final : public Component {
    public:
        Holder(std::vector<std::string>& journal, std::string name)
            : _journal(journal), _name(std::move(name)) {}
        void FixedUpdate() override { _journal.push_back("fixed " + _name); }
        void Update() override {
            _journal.push_back(_name);
            if (holdSelf) HoldUpdates(true);
        }
        void LateUpdate() override { _journal.push_back("late " + _name); }
        using Component::HoldUpdates;
        // Set from outside to make the component hold itself from within its own hook.
        bool holdSelf = false;

    private:
        std::vector<std::string>& _journal;
        std::string _name;
    };
    std::vector<std::string> journal;
    Holder& a = scene.CreateObject("A").AddComponent<Holder>(journal, "a");
    Holder& b = scene.CreateObject("B").AddComponent<Holder>(journal, "b");
    Holder& c = scene.CreateObject("C").AddComponent<Holder>(journal, "c");
    scene.Tick(0.0f);
    const auto frame = [&] {
        journal.clear();
        scene.Tick(0.02f);
        return journal;
    };
    using Journal = std::vector<std::string>;

    // The hold comes after its own entry, so this frame is still complete; "b" is missing from the
    // next one only.
    b.holdSelf = true; // holds itself while its hook runs: the one after it still steps
    EXPECT_EQ(frame(),
              (Journal{"fixed a", "fixed b", "fixed c", "a", "b", "c", "late a", "late b", "late c"}));
    b.holdSelf = false;
    EXPECT_TRUE(b.updatesHeld());
    EXPECT_EQ(frame(), (Journal{"fixed a", "fixed b", "fixed c", "a", "c", "late a", "late b", "late c"}));

    b.gameObject().SetActive(false);
    b.gameObject().SetActive(true);
    a.HoldUpdates(true);
    EXPECT_EQ(frame(), (Journal{"fixed a", "fixed b", "fixed c", "c", "late a", "late b", "late c"}))
        << "switched off and on, a held one stays held";

    // Releases both while "c" is disabled and in the reverse of attach order, so neither the order
    // of release nor that of enabling may show in the frame.
    c.SetEnabled(false);
    b.HoldUpdates(false);
    a.HoldUpdates(false);
    c.SetEnabled(true);
    EXPECT_EQ(frame(),
              (Journal{"fixed a", "fixed b", "fixed c", "a", "b", "c", "late a", "late b", "late c"}));
}

class Waiter : public Component {
public:
    // Marks once after the timed wait and once after one more frame, so the count tells how far
    // the routine got: 0 waiting, 1 past the wait, 2 finished.
    Routine WaitThenMark(float seconds) {
        started = true;
        co_await wait_seconds(seconds);
        ++marks;
        co_await next_frame();
        ++marks;
    }
    Routine Forever(bool& destroyed) {
        // Lives in the routine's own frame. The loop never ends, so the destructor runs only when
        // that frame is destroyed, which makes the release visible to the test.
        struct Flag {
            bool& f;
            ~Flag() { f = true; }
        } flag{destroyed};
        for (;;)
            co_await next_frame();
    }
    bool started = false;
    int marks = 0;
};

TEST_F(FrameLoop, RoutinesWaitScaledSecondsAndNextFrames) {
    auto& w = scene.CreateObject("W").AddComponent<Waiter>();
    w.StartCoroutine(w.WaitThenMark(0.5f));
    EXPECT_TRUE(w.started) << "a routine runs at once up to its first wait";

    // 29 frames make about 0.483 s, just short of the 0.5 s wait.
    for (int i = 0; i < 29; ++i)
        scene.Tick(1.0f / 60);
    EXPECT_EQ(w.marks, 0);
    // The extra millisecond takes the total to about 0.501 s, so rounding in the sum cannot leave
    // the wait unfinished.
    scene.Tick(1.0f / 60 + 0.001f);
    EXPECT_EQ(w.marks, 1);
    scene.Tick(1.0f / 60);
    EXPECT_EQ(w.marks, 2);

    auto& paused = scene.CreateObject("P").AddComponent<Waiter>();
    paused.StartCoroutine(paused.WaitThenMark(0.1f));
    scene.time().timeScale = 0.0f;
    for (int i = 0; i < 60; ++i)
        scene.Tick(1.0f / 60);
    EXPECT_EQ(paused.marks, 0) << "no scaled wait advances at time scale 0";
    scene.time().timeScale = 1.0f;
    // Five frames give about 0.083 s of the 0.1 s wait; the 0.02 s after them completes it. Had
    // the paused second counted, the mark would have come on the first frame.
    for (int i = 0; i < 5; ++i)
        scene.Tick(1.0f / 60);
    EXPECT_EQ(paused.marks, 0);
    scene.Tick(0.02f);
    EXPECT_EQ(paused.marks, 1);
}

// Deactivating the object ends its routines at once, without waiting for a tick, while disabling
// only the component leaves them alone.
TEST_F(FrameLoop, RoutinesStopWhenTheirObjectIsDeactivated) {
    GameObject& o = scene.CreateObject("O");
    auto& w = o.AddComponent<Waiter>();
    bool destroyed = false;
    w.StartCoroutine(w.Forever(destroyed));
    w.StartCoroutine(w.WaitThenMark(0.1f));
    scene.Tick(0.016f);
    o.SetActive(false);
    EXPECT_TRUE(destroyed) << "the routine's frame is released";
    o.SetActive(true);
    // 0.32 s in all, well past the 0.1 s wait, so a routine that had survived would have left a
    // mark.
    for (int i = 0; i < 20; ++i)
        scene.Tick(0.016f);
    EXPECT_EQ(w.marks, 0) << "reactivation does not resume stopped routines";

    bool disabledOnly = false;
    w.StartCoroutine(w.Forever(disabledOnly));
    w.SetEnabled(false);
    scene.Tick(0.016f);
    EXPECT_FALSE(disabledOnly) << "disabling the component alone keeps its routines";
}

// Covers a routine started when the component has already had one run to its end and one stopped
// by hand: the object must still find and end the new one.
TEST_F(FrameLoop, ARoutineStartedAfterEarlierOnesEndedStillStopsWithItsObject) {
    GameObject& o = scene.CreateObject("O");
    auto& w = o.AddComponent<Waiter>();
    w.StartCoroutine(w.WaitThenMark(0.0f));
    // Stopped straight after starting, while in its first wait, so it never adds a mark.
    w.StopCoroutine(w.StartCoroutine(w.WaitThenMark(1.0f)));
    for (int i = 0; i < 5; ++i)
        scene.Tick(0.016f);
    // An assertion that ends the test, since the rest means something only once the earlier
    // routine is over.
    ASSERT_EQ(w.marks, 2) << "the first routine ran to its end";
    bool destroyed = false;
    w.StartCoroutine(w.Forever(destroyed));
    o.SetActive(false);
    EXPECT_TRUE(destroyed);
}

} // namespace
} // namespace fm
