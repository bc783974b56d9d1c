#include <algorithm>
#include <array>
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/physics/TriggerWorld.h"

// A moving scene run through our trigger world and through Box2D's sensors, step by step: both must
// report the same enter and leave events.
//
// Box2D gives polygons a 0.01 skin, so pairs closer to touching than that may legitimately differ. The
// scene keeps every pair of areas either clearly apart or clearly overlapping: a move, a new area or a
// turn that would bring a pair near the boundary is refused. Box2D itself measures the distances.

namespace fm {
namespace {

using AreaId = TriggerWorld::AreaId;

constexpr int kLayers = 4;
constexpr float kHalfField = 10.0f;
constexpr float kMargin = 0.04f; // clearly apart: further than this; clearly touching: this deep
constexpr int kSteps = 200;
constexpr int kAreas = 150;

// A change as one record per pair, the lower id first.
struct Change {
    AreaId a;
    AreaId b;
    bool enter;
    bool operator<(const Change& o) const { return std::tie(a, b, enter) < std::tie(o.a, o.b, o.enter); }
    bool operator==(const Change& o) const { return a == o.a && b == o.b && enter == o.enter; }
};

Change Canonical(AreaId a, AreaId b, bool enter) {
    return a < b ? Change{a, b, enter} : Change{b, a, enter};
}

std::ostream& operator<<(std::ostream& os, const Change& c) {
    return os << (c.enter ? "enter{" : "leave{") << c.a << "," << c.b << "}";
}

class Recorder : public b2ContactListener {
public:
    void BeginContact(b2Contact* c) override { Record(c, true); }
    void EndContact(b2Contact* c) override { Record(c, false); }
    std::vector<Change> changes;

private:
    void Record(b2Contact* c, bool enter) {
        auto a = static_cast<AreaId>(c->GetFixtureA()->GetUserData().pointer);
        auto b = static_cast<AreaId>(c->GetFixtureB()->GetUserData().pointer);
        changes.push_back(Canonical(a, b, enter));
    }
};

struct Model {
    bool circle = false;
    bool turns = false; // boxes that do not turn keep to quarter turns
    Vector2 size;       // a circle's radius in x
    Vector2 offset;
    Vector2 scale;
    Vector2 position;
    float rotation = 0.0f;
    int layer = 0;
    bool enabled = true;
    AreaId id = 0;
    b2Body* body = nullptr;

    Vector2 LocalCentre() const { return {offset.x * scale.x, offset.y * scale.y}; }
    float Radius() const { return size.x * std::max(std::fabs(scale.x), std::fabs(scale.y)); }
    Vector2 HalfExtents() const { return {std::fabs(size.x * scale.x) / 2, std::fabs(size.y * scale.y) / 2}; }
    b2Transform Transform() const {
        return b2Transform(b2Vec2(position.x, position.y), b2Rot(rotation * math::Deg2Rad));
    }
    Vector2 WorldCentre() const {
        float c = std::cos(rotation * math::Deg2Rad), s = std::sin(rotation * math::Deg2Rad);
        Vector2 o = LocalCentre();
        return position + Vector2{c * o.x - s * o.y, s * o.x + c * o.y};
    }
    float BoundingRadius() const { return circle ? Radius() : HalfExtents().magnitude(); }
};

// The shape in the body's frame, grown (or shrunk, for a negative amount) by `grow` on every side.
struct Shapes {
    b2PolygonShape polygon;
    b2CircleShape disc;

    const b2Shape& Of(const Model& m, float grow) {
        Vector2 c = m.LocalCentre();
        if (m.circle) {
            disc.m_p.Set(c.x, c.y);
            disc.m_radius = m.Radius() + grow;
            return disc;
        }
        Vector2 h = m.HalfExtents();
        polygon.SetAsBox(h.x + grow, h.y + grow, b2Vec2(c.x, c.y), 0.0f);
        return polygon;
    }
};

// Separation of the two areas (negative or zero when they overlap), from Box2D's distance between the
// polygons and circle centres, less the circles' radii.
float Separation(const Model& a, const Model& b, float grow) {
    Shapes sa, sb;
    b2DistanceInput input;
    input.proxyA.Set(&sa.Of(a, grow), 0);
    input.proxyB.Set(&sb.Of(b, grow), 0);
    input.transformA = a.Transform();
    input.transformB = b.Transform();
    input.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    float radii = (a.circle ? a.Radius() + grow : 0.0f) + (b.circle ? b.Radius() + grow : 0.0f);
    return output.distance - radii;
}

bool ClearlyDecided(const Model& a, const Model& b) {
    float reach = a.BoundingRadius() + b.BoundingRadius() + 2 * kMargin;
    if ((a.WorldCentre() - b.WorldCentre()).sqrMagnitude() > reach * reach) return true;
    if (Separation(a, b, 0.0f) > kMargin) return true;
    return Separation(a, b, -kMargin) < 1e-4f;
}

class OracleScene {
public:
    explicit OracleScene(unsigned seed) : _random(seed), _box2d(b2Vec2(0.0f, 0.0f)) {
        _box2d.SetAllowSleeping(false); // sleeping bodies stop updating their contacts
        _box2d.SetContactListener(&_recorder);
        for (int a = 0; a < kLayers; ++a) {
            for (int b = 0; b < kLayers; ++b)
                _collide[a][b] = true;
        }
        const std::pair<int, int> kApart[] = {{0, 1}, {2, 2}, {1, 3}};
        for (auto [a, b] : kApart) {
            _collide[a][b] = _collide[b][a] = false;
            _ours.SetLayerCollision(a, b, false);
        }
        for (int i = 0; i < kAreas; ++i)
            TryAdd();
    }

    int alive() const { return static_cast<int>(_models.size()); }

    // One round of random changes to both worlds, then a step of both. Returns the changes of each.
    std::pair<std::vector<Change>, std::vector<Change>> Step() {
        _recorder.changes.clear(); // Box2D reports the ends caused by disabling and removing at once
        for (size_t i = 0; i < _models.size(); ++i) {
            Model& m = _models[i];
            float dice = Uniform(0, 1);
            if (dice < 0.6f) {
                TryMove(i);
            } else if (dice < 0.62f) {
                m.enabled = !m.enabled;
                _ours.SetEnabled(m.id, m.enabled);
                m.body->SetEnabled(m.enabled);
            } else if (dice < 0.63f && m.enabled) {
                // Away and back before the step: both worlds end its overlaps and begin them again.
                _ours.SetEnabled(m.id, false);
                _ours.SetEnabled(m.id, true);
                m.body->SetEnabled(false);
                m.body->SetEnabled(true);
            } else if (dice < 0.64f) {
                m.layer = static_cast<int>(Uniform(0, kLayers - 0.01f));
                _ours.SetLayer(m.id, m.layer);
                m.body->GetFixtureList()->SetFilterData(Filter(m.layer));
                m.body->SetTransform(m.body->GetPosition(), m.body->GetAngle()); // look for new pairs
            } else if (dice < 0.65f) {
                TryReshape(i);
            } else if (dice < 0.66f) {
                Remove(i--);
            }
        }
        for (int tries = 0; tries < 3 && alive() < kAreas; ++tries)
            TryAdd();

        _box2d.Step(0.02f, 1, 1);
        _ours.Step();
        return {Sorted(_recorder.changes), Sorted(OursAsChanges())};
    }

    // Events of our world come in mirrored pairs; checked here, returned one per pair.
    std::vector<Change> OursAsChanges() {
        std::vector<Change> changes;
        auto events = _ours.events();
        EXPECT_EQ(events.size() % 2, 0u);
        for (size_t i = 0; i + 1 < events.size(); i += 2) {
            const TriggerWorld::Event& e = events[i];
            const TriggerWorld::Event& mirror = events[i + 1];
            EXPECT_TRUE(e.self < e.other && mirror.self == e.other && mirror.other == e.self &&
                        mirror.enter == e.enter);
            changes.push_back(Canonical(e.self, e.other, e.enter));
        }
        _ours.ClearEvents();
        return changes;
    }

    // Every touching Box2D contact is a touching pair of ours, and there are no others.
    void ExpectSameTouchingPairs() {
        int box2dTouching = 0;
        for (b2Contact* c = _box2d.GetContactList(); c; c = c->GetNext()) {
            if (!c->IsTouching()) continue;
            ++box2dTouching;
            auto a = static_cast<AreaId>(c->GetFixtureA()->GetUserData().pointer);
            auto b = static_cast<AreaId>(c->GetFixtureB()->GetUserData().pointer);
            EXPECT_TRUE(_ours.Touching(a, b)) << a << " " << b;
        }
        int oursTouching = 0;
        for (const Model& a : _models) {
            for (const Model& b : _models)
                oursTouching += a.id < b.id && _ours.Touching(a.id, b.id);
        }
        EXPECT_EQ(oursTouching, box2dTouching);
    }

private:
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(_random); }

    b2Filter Filter(int layer) const {
        b2Filter f;
        f.categoryBits = static_cast<uint16>(1u << layer);
        f.maskBits = 0;
        for (int other = 0; other < kLayers; ++other) {
            if (_collide[layer][other]) f.maskBits = static_cast<uint16>(f.maskBits | (1u << other));
        }
        return f;
    }

    bool Decided(const Model& m, size_t skip) const {
        for (size_t j = 0; j < _models.size(); ++j) {
            if (j != skip && !ClearlyDecided(m, _models[j])) return false;
        }
        return true;
    }

    void RandomShape(Model& m) {
        static constexpr std::array<Vector2, 6> kScales = {Vector2{1, 1}, {-1, 1}, {1.3f, 0.8f},
                                                           {-0.7f, 1.2f}, {1, -1}, {0.8f, 0.8f}};
        m.size =
            m.circle ? Vector2{Uniform(0.2f, 1.3f), 0} : Vector2{Uniform(0.3f, 2.5f), Uniform(0.3f, 2.5f)};
        m.offset = {Uniform(-0.6f, 0.6f), Uniform(-0.6f, 0.6f)};
        m.scale = kScales[static_cast<size_t>(Uniform(0, 5.99f))];
    }

    void TryAdd() {
        Model m;
        int kind = static_cast<int>(Uniform(0, 2.99f));
        m.circle = kind == 2;
        m.turns = kind != 0;
        RandomShape(m);
        m.layer = static_cast<int>(Uniform(0, kLayers - 0.01f));
        for (int tries = 0; tries < 30; ++tries) {
            m.position = {Uniform(-kHalfField, kHalfField), Uniform(-kHalfField, kHalfField)};
            m.rotation = m.turns ? Uniform(-180, 180) : 90.0f * static_cast<int>(Uniform(0, 3.99f));
            if (!Decided(m, _models.size())) continue;

            m.id = m.circle ? _ours.AddCircle(m.layer, m.offset, m.size.x)
                            : _ours.AddBox(m.layer, m.offset, m.size);
            _ours.SetPose(m.id, m.position, m.rotation, m.scale);
            b2BodyDef def;
            def.type = b2_dynamicBody; // sensors report only against dynamic bodies
            def.position.Set(m.position.x, m.position.y);
            def.angle = m.rotation * math::Deg2Rad;
            m.body = _box2d.CreateBody(&def);
            Shapes shapes;
            b2FixtureDef fixture;
            fixture.shape = &shapes.Of(m, 0.0f);
            fixture.isSensor = true;
            fixture.filter = Filter(m.layer);
            fixture.userData.pointer = m.id;
            m.body->CreateFixture(&fixture);
            _models.push_back(m);
            return;
        }
    }

    // New size, offset and scale. Box2D's fixture is changed in place, which keeps its contacts, as
    // reshaping keeps ours.
    void TryReshape(size_t i) {
        Model changed = _models[i];
        RandomShape(changed);
        if (!Decided(changed, i)) return;
        _models[i] = changed;
        if (changed.circle) {
            _ours.SetCircle(changed.id, changed.offset, changed.size.x);
        } else {
            _ours.SetBox(changed.id, changed.offset, changed.size);
        }
        _ours.SetPose(changed.id, changed.position, changed.rotation, changed.scale);
        Shapes shapes;
        b2Shape* fixtureShape = changed.body->GetFixtureList()->GetShape();
        if (changed.circle) {
            *static_cast<b2CircleShape*>(fixtureShape) =
                static_cast<const b2CircleShape&>(shapes.Of(changed, 0));
        } else {
            *static_cast<b2PolygonShape*>(fixtureShape) =
                static_cast<const b2PolygonShape&>(shapes.Of(changed, 0));
        }
        changed.body->SetTransform(changed.body->GetPosition(), changed.body->GetAngle()); // new bounds
    }

    void TryMove(size_t i) {
        Model moved = _models[i];
        moved.position += Vector2{Uniform(-0.4f, 0.4f), Uniform(-0.4f, 0.4f)};
        moved.position.x = std::clamp(moved.position.x, -kHalfField, kHalfField);
        moved.position.y = std::clamp(moved.position.y, -kHalfField, kHalfField);
        if (moved.turns) {
            moved.rotation += Uniform(-15, 15);
        } else if (Uniform(0, 1) < 0.1f) {
            moved.rotation += 90.0f;
        }
        if (!Decided(moved, i)) return;
        _models[i] = moved;
        _ours.SetPose(moved.id, moved.position, moved.rotation, moved.scale);
        moved.body->SetTransform(b2Vec2(moved.position.x, moved.position.y), moved.rotation * math::Deg2Rad);
    }

    void Remove(size_t i) {
        _ours.Remove(_models[i].id);
        _box2d.DestroyBody(_models[i].body);
        _models.erase(_models.begin() + static_cast<std::ptrdiff_t>(i));
    }

    static std::vector<Change> Sorted(std::vector<Change> changes) {
        std::sort(changes.begin(), changes.end());
        return changes;
    }

    std::mt19937 _random;
    bool _collide[kLayers][kLayers];
    TriggerWorld _ours;
    b2World _box2d;
    Recorder _recorder;
    std::vector<Model> _models;
};

TEST(TriggerOracleTest, SameEventsAsBox2DSensorsInRandomMovingScenes) {
    for (unsigned seed : {20240611u, 7u, 99u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        OracleScene scene(seed);
        ASSERT_GT(scene.alive(), kAreas * 9 / 10);
        size_t enters = 0, leaves = 0;
        for (int step = 0; step < kSteps; ++step) {
            SCOPED_TRACE(testing::Message() << "step " << step);
            auto [box2d, ours] = scene.Step();
            ASSERT_EQ(ours, box2d);
            for (const Change& c : ours)
                (c.enter ? enters : leaves)++;
            if (step % 20 == 0) scene.ExpectSameTouchingPairs();
        }
        scene.ExpectSameTouchingPairs();
        // The scene must have exercised both worlds, or agreeing proves nothing.
        EXPECT_GT(enters, 1000u);
        EXPECT_GT(leaves, 1000u);
    }
}

} // namespace
} // namespace fm
