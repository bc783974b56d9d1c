#include <algorithm>
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <cstdint>
#include <iterator>
#include <tuple>
#include <vector>

#include "engine/physics/TriggerWorld.h"

#include "AllocationCounter.h"

namespace fm {
namespace {

// The battle field at its busiest: 700 areas in a 30×30 field, half of them small boxes (shots, soldiers)
// and half wide circles (attack ranges); 300 move by at most 0.1 each step and stay in the field.
constexpr int kAreas = 700;
constexpr int kMoving = 300;
constexpr float kHalfField = 15.0f;
constexpr float kBoxSize = 0.5f;
constexpr float kRadius = 1.5f;
constexpr int kWarmUpSteps = 200;

struct BenchScene {
    std::vector<Vector2> positions;
    uint32_t random = 20240611;

    BenchScene() {
        for (int i = 0; i < kAreas; ++i)
            positions.push_back({Uniform(kHalfField), Uniform(kHalfField)});
    }

    static bool IsBox(int i) { return i % 2 == 0; }

    // xorshift32: cheap next to either step, and the same walk for both benchmarks.
    float Uniform(float halfRange) {
        random ^= random << 13;
        random ^= random >> 17;
        random ^= random << 5;
        return (static_cast<float>(random) * 0x1p-32f * 2.0f - 1.0f) * halfRange;
    }

    // A random walk of the first kMoving areas, bouncing off the field's edges.
    void Move() {
        for (int i = 0; i < kMoving; ++i) {
            Vector2 d{Uniform(0.1f), Uniform(0.1f)};
            Vector2& p = positions[i];
            if (p.x + d.x < -kHalfField || p.x + d.x > kHalfField) d.x = -d.x;
            if (p.y + d.y < -kHalfField || p.y + d.y > kHalfField) d.y = -d.y;
            p += d;
        }
    }
};

void BM_TriggerStep(benchmark::State& state) {
    BenchScene scene;
    TriggerWorld world;
    std::vector<TriggerWorld::AreaId> ids;
    for (int i = 0; i < kAreas; ++i) {
        ids.push_back(BenchScene::IsBox(i) ? world.AddBox(0, {}, {kBoxSize, kBoxSize})
                                           : world.AddCircle(0, {}, kRadius));
        world.SetPose(ids.back(), scene.positions[i], 0.0f, {1.0f, 1.0f});
    }
    int64_t touching = 0;
    int64_t events = 0;
    auto step = [&] {
        scene.Move();
        for (int i = 0; i < kMoving; ++i)
            world.SetPose(ids[i], scene.positions[i], 0.0f, {1.0f, 1.0f});
        world.Step();
        for (const TriggerWorld::Event& e : world.events()) {
            if (e.self < e.other) touching += e.enter ? 1 : -1;
        }
        events += static_cast<int64_t>(world.events().size());
        world.ClearEvents();
    };
    for (int i = 0; i < kWarmUpSteps; ++i)
        step();

    events = 0;
    AllocationCounter allocations;
    for (auto _ : state)
        step();
    state.counters["allocs_per_step"] =
        benchmark::Counter(static_cast<double>(allocations.count()), benchmark::Counter::kAvgIterations);
    state.counters["touching_pairs"] = static_cast<double>(touching);
    state.counters["events_per_step"] =
        benchmark::Counter(static_cast<double>(events), benchmark::Counter::kAvgIterations);
}
// A fixed number of steps from the same start: both benchmarks end on the same scene.
BENCHMARK(BM_TriggerStep)->Iterations(1000);

class CountingListener : public b2ContactListener {
public:
    void BeginContact(b2Contact*) override {
        ++touching;
        ++events;
    }
    void EndContact(b2Contact*) override {
        --touching;
        ++events;
    }
    int64_t touching = 0;
    int64_t events = 0;
};

// The scene as sensor fixtures in a b2World. Sensors report only against dynamic bodies, so every body is
// dynamic, without gravity or sleep; each body's user data is its area's index.
struct Box2DScene {
    explicit Box2DScene(const BenchScene& scene, b2ContactListener& listener) : world(b2Vec2(0.0f, 0.0f)) {
        world.SetAllowSleeping(false);
        world.SetContactListener(&listener);
        b2PolygonShape box;
        box.SetAsBox(kBoxSize / 2, kBoxSize / 2);
        b2CircleShape circle;
        circle.m_radius = kRadius;
        for (int i = 0; i < kAreas; ++i) {
            b2BodyDef bodyDef;
            bodyDef.type = b2_dynamicBody;
            bodyDef.position.Set(scene.positions[i].x, scene.positions[i].y);
            bodyDef.userData.pointer = static_cast<uintptr_t>(i);
            b2Body* body = world.CreateBody(&bodyDef);
            b2FixtureDef fixture;
            fixture.shape = BenchScene::IsBox(i) ? static_cast<b2Shape*>(&box) : &circle;
            fixture.isSensor = true;
            body->CreateFixture(&fixture);
            bodies.push_back(body);
        }
    }

    void Step(const BenchScene& scene) {
        for (int i = 0; i < kMoving; ++i) {
            bodies[i]->SetTransform(b2Vec2(scene.positions[i].x, scene.positions[i].y), 0.0f);
        }
        world.Step(0.02f, 8, 3);
    }

    b2World world;
    std::vector<b2Body*> bodies;
};

void BM_Box2DSensorStep(benchmark::State& state) {
    BenchScene scene;
    CountingListener listener;
    Box2DScene box2d(scene, listener);
    auto step = [&] {
        scene.Move();
        box2d.Step(scene);
    };
    for (int i = 0; i < kWarmUpSteps; ++i)
        step();

    listener.events = 0;
    AllocationCounter allocations;
    for (auto _ : state)
        step();
    state.counters["allocs_per_step"] =
        benchmark::Counter(static_cast<double>(allocations.count()), benchmark::Counter::kAvgIterations);
    state.counters["touching_pairs"] = static_cast<double>(listener.touching);
    state.counters["events_per_step"] =
        benchmark::Counter(static_cast<double>(2 * listener.events), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Box2DSensorStep)->Iterations(1000);

// An event as both worlds can name it: the lower area index first.
using PairEvent = std::tuple<int, int, bool>;

class RecordingListener : public b2ContactListener {
public:
    void BeginContact(b2Contact* c) override { Record(c, true); }
    void EndContact(b2Contact* c) override { Record(c, false); }
    std::vector<PairEvent> events;

private:
    void Record(b2Contact* c, bool enter) {
        auto a = static_cast<int>(c->GetFixtureA()->GetBody()->GetUserData().pointer);
        auto b = static_cast<int>(c->GetFixtureB()->GetBody()->GetUserData().pointer);
        events.emplace_back(std::min(a, b), std::max(a, b), enter);
    }
};

// Counts, step by step on the walk of the two step benchmarks, the events one world reports and the other
// does not. `skin` grows our boxes by that much on every side.
struct EventComparison {
    int64_t events = 0;     // ours, one per pair
    int64_t atStart = 0;    // differing in the first step: the overlaps both find where the areas stand
    int64_t later = 0;      // differing in the steps after it
    int64_t oursEarly = 0;  // of those, ours a step before Box2D's
    int64_t box2dEarly = 0; // of those, Box2D's a step before ours
};

EventComparison CompareWithBox2D(float skin) {
    BenchScene scene;
    TriggerWorld world;
    for (int i = 0; i < kAreas; ++i) {
        TriggerWorld::AreaId id = BenchScene::IsBox(i)
                                      ? world.AddBox(0, {}, {kBoxSize + 2 * skin, kBoxSize + 2 * skin})
                                      : world.AddCircle(0, {}, kRadius);
        world.SetPose(id, scene.positions[i], 0.0f, {1.0f, 1.0f});
    }
    RecordingListener listener;
    Box2DScene box2d(scene, listener);
    EventComparison result;
    std::vector<PairEvent> ours, oursOnly, theirsOnly, oursOnlyBefore, theirsOnlyBefore, matched;
    auto countMatches = [&](const std::vector<PairEvent>& a, const std::vector<PairEvent>& b) {
        matched.clear();
        std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(matched));
        return static_cast<int64_t>(matched.size());
    };
    for (int step = 0; step <= kWarmUpSteps + 1000; ++step) {
        if (step > 0) {
            scene.Move();
            for (int i = 0; i < kMoving; ++i)
                world.SetPose(static_cast<TriggerWorld::AreaId>(i), scene.positions[i], 0.0f, {1.0f, 1.0f});
        }
        world.Step();
        box2d.Step(scene);
        ours.clear();
        for (const TriggerWorld::Event& e : world.events()) {
            if (e.self < e.other)
                ours.emplace_back(static_cast<int>(e.self), static_cast<int>(e.other), e.enter);
        }
        world.ClearEvents();
        std::vector<PairEvent>& theirs = listener.events;
        std::sort(ours.begin(), ours.end());
        std::sort(theirs.begin(), theirs.end());
        oursOnly.clear();
        theirsOnly.clear();
        std::set_difference(ours.begin(), ours.end(), theirs.begin(), theirs.end(),
                            std::back_inserter(oursOnly));
        std::set_difference(theirs.begin(), theirs.end(), ours.begin(), ours.end(),
                            std::back_inserter(theirsOnly));
        const auto differing = static_cast<int64_t>(oursOnly.size() + theirsOnly.size());
        (step == 0 ? result.atStart : result.later) += differing;
        result.oursEarly += countMatches(oursOnlyBefore, theirsOnly);
        result.box2dEarly += countMatches(theirsOnlyBefore, oursOnly);
        oursOnlyBefore.swap(oursOnly);
        theirsOnlyBefore.swap(theirsOnly);
        result.events += static_cast<int64_t>(ours.size());
        theirs.clear();
    }
    return result;
}

// The events themselves against Box2D's, once per run. Box2D rounds every polygon with a skin of
// b2_polygonRadius, so its boxes touch a little sooner and a little longer than the true ones: the pairs
// that pass through that band report a step apart. With our boxes grown by the same skin the events agree
// but for the skin's rounded corners.
void BM_TriggerEventsAgainstBox2D(benchmark::State& state) {
    EventComparison exact, skinned;
    for (auto _ : state) {
        exact = CompareWithBox2D(0.0f);
        skinned = CompareWithBox2D(b2_polygonRadius);
    }
    state.counters["events"] = static_cast<double>(exact.events);
    state.counters["differing_at_start"] = static_cast<double>(exact.atStart);
    state.counters["differing_later"] = static_cast<double>(exact.later);
    state.counters["of_them_box2d_a_step_early"] = static_cast<double>(exact.box2dEarly);
    state.counters["of_them_ours_a_step_early"] = static_cast<double>(exact.oursEarly);
    state.counters["skinned_differing"] = static_cast<double>(skinned.atStart + skinned.later);
}
BENCHMARK(BM_TriggerEventsAgainstBox2D)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fm
