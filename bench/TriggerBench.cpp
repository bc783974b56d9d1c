#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <cstdint>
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

// The same scene as sensor fixtures in a b2World. Sensors report only against dynamic bodies, so every
// body is dynamic, without gravity or sleep. Box2D allocates through malloc, which the counter does not see.
void BM_Box2DSensorStep(benchmark::State& state) {
    BenchScene scene;
    b2World world(b2Vec2(0.0f, 0.0f));
    world.SetAllowSleeping(false);
    CountingListener listener;
    world.SetContactListener(&listener);
    b2PolygonShape box;
    box.SetAsBox(kBoxSize / 2, kBoxSize / 2);
    b2CircleShape circle;
    circle.m_radius = kRadius;
    std::vector<b2Body*> bodies;
    for (int i = 0; i < kAreas; ++i) {
        b2BodyDef bodyDef;
        bodyDef.type = b2_dynamicBody;
        bodyDef.position.Set(scene.positions[i].x, scene.positions[i].y);
        b2Body* body = world.CreateBody(&bodyDef);
        b2FixtureDef fixture;
        fixture.shape = BenchScene::IsBox(i) ? static_cast<b2Shape*>(&box) : &circle;
        fixture.isSensor = true;
        body->CreateFixture(&fixture);
        bodies.push_back(body);
    }
    auto step = [&] {
        scene.Move();
        for (int i = 0; i < kMoving; ++i) {
            bodies[i]->SetTransform(b2Vec2(scene.positions[i].x, scene.positions[i].y), 0.0f);
        }
        world.Step(0.02f, 8, 3);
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

} // namespace
} // namespace fm
