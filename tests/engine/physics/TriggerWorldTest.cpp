#include "engine/physics/TriggerWorld.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace fm {

bool operator==(const TriggerWorld::Event& a, const TriggerWorld::Event& b) {
    return a.self == b.self && a.other == b.other && a.enter == b.enter;
}

void PrintTo(const TriggerWorld::Event& e, std::ostream* os) {
    *os << (e.enter ? "enter{" : "leave{") << e.self << "," << e.other << "}";
}

namespace {

using AreaId = TriggerWorld::AreaId;
using Event = TriggerWorld::Event;
using Events = std::vector<Event>;

// An area and its owner's pose, written as a chain: Box(1, 2).At(3, 0).Turned(45).
struct Placement {
    bool circle = false;
    Vector2 size{1.0f, 1.0f}; // a circle's radius in x
    Vector2 offset;
    Vector2 position;
    float rotation = 0.0f;
    Vector2 scale{1.0f, 1.0f};

    Placement At(float x, float y) const {
        Placement s = *this;
        s.position = {x, y};
        return s;
    }
    Placement Turned(float degrees) const {
        Placement s = *this;
        s.rotation = degrees;
        return s;
    }
    Placement Scaled(float x, float y) const {
        Placement s = *this;
        s.scale = {x, y};
        return s;
    }
    Placement Offset(float x, float y) const {
        Placement s = *this;
        s.offset = {x, y};
        return s;
    }
    AreaId AddTo(TriggerWorld& world, int layer = 0) const {
        AreaId id = circle ? world.AddCircle(layer, offset, size.x) : world.AddBox(layer, offset, size);
        world.SetPose(id, position, rotation, scale);
        return id;
    }
};

Placement Box(float width, float height) {
    Placement s;
    s.size = {width, height};
    return s;
}

Placement Circle(float radius) {
    Placement s;
    s.circle = true;
    s.size = {radius, 0.0f};
    return s;
}

Events Pair(AreaId a, AreaId b, bool enter) {
    return {{a, b, enter}, {b, a, enter}};
}

Events Concat(std::initializer_list<Events> parts) {
    Events all;
    for (const Events& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

Events TakeEvents(TriggerWorld& world) {
    Events events(world.events().begin(), world.events().end());
    world.ClearEvents();
    return events;
}

Events StepEvents(TriggerWorld& world) {
    world.Step();
    return TakeEvents(world);
}

// An area of a scene that changes step after step, as the test last set it; its id is its index.
struct SceneArea {
    Placement placement;
    int layer = 0;
    bool enabled = true;
    bool inUse = true;
};

// The world after a step against one built afresh from the same areas: how many pairs of the first
// rejoined.size() ids differ, and the events the step should have reported — the difference from `before`
// (the pairs of the step before, brought up to date here), leaves first, each group in pair order; an area
// disabled and enabled again since then (rejoined) leaves and enters again.
struct FreshComparison {
    int mismatches = 0;
    Events expected;
};

FreshComparison CompareWithFresh(const TriggerWorld& world, const std::vector<SceneArea>& areas,
                                 const std::vector<bool>& rejoined, std::vector<std::vector<bool>>& before) {
    TriggerWorld fresh;
    for (int a = 0; a < 4; ++a) {
        for (int b = a; b < 4; ++b)
            fresh.SetLayerCollision(a, b, world.LayersCollide(a, b));
    }
    for (const SceneArea& area : areas) {
        AreaId id = area.placement.AddTo(fresh, area.layer);
        fresh.SetEnabled(id, area.enabled && area.inUse);
    }
    fresh.Step();
    FreshComparison result;
    Events leaves, enters;
    const auto slots = static_cast<AreaId>(rejoined.size());
    for (AreaId a = 0; a < slots; ++a) {
        for (AreaId b = a + 1; b < slots; ++b) {
            const bool now = fresh.Touching(a, b);
            result.mismatches += world.Touching(a, b) != now;
            const bool again = now && before[a][b] && (rejoined[a] || rejoined[b]);
            if (before[a][b] && (!now || again)) leaves.insert(leaves.end(), {{a, b, false}, {b, a, false}});
            if (now && (!before[a][b] || again)) enters.insert(enters.end(), {{a, b, true}, {b, a, true}});
            before[a][b] = now;
        }
    }
    result.expected = Concat({leaves, enters});
    return result;
}

// Steps the world and holds it to one built afresh, as above; the step's events are added to `events`.
void StepAndCompareWithFresh(TriggerWorld& world, const std::vector<SceneArea>& areas,
                             const std::vector<bool>& rejoined, std::vector<std::vector<bool>>& before,
                             int& events) {
    world.Step();
    const FreshComparison compared = CompareWithFresh(world, areas, rejoined, before);
    ASSERT_EQ(compared.mismatches, 0);
    ASSERT_EQ(TakeEvents(world), compared.expected);
    events += static_cast<int>(compared.expected.size());
}

struct OverlapCase {
    std::string name;
    Placement a;
    Placement b;
    bool touching;
};

// Boundaries that just meet count as touching.
const std::vector<OverlapCase> kOverlapCases = {
    // Boxes.
    {"aligned boxes apart", Box(1, 1), Box(1, 1).At(1.5f, 0), false},
    {"aligned boxes overlapping", Box(1, 1), Box(1, 1).At(0.9f, 0.3f), true},
    {"aligned boxes sharing an edge", Box(1, 1), Box(1, 1).At(1, 0), true},
    {"aligned boxes meeting at a corner", Box(1, 1), Box(1, 1).At(1, 1), true},
    {"aligned boxes meeting on a grid line, where their rounded bounds do not",
     Box(2 * 2.10386539f, 1).At(-4.10386562f, 0), Box(2 * 0.792062402f, 1).At(-1.2079376f, 0), true},
    {"thin boxes crossing, no corner inside the other", Box(0.2f, 4), Box(4, 0.2f), true},
    {"45° square's corner short of a box its bounds reach", Box(1, 1).Turned(45), Box(1, 1).At(0.9f, 0.9f),
     false},
    {"45° square's corner inside a box", Box(1, 1).Turned(45), Box(1, 1).At(1.1f, 0), true},
    {"parallel turned boxes apart along their normal", Box(4, 0.5f).Turned(30),
     Box(4, 0.5f).Turned(30).At(-0.3f, 0.5196f), false},
    {"parallel turned boxes overlapping along their normal", Box(4, 0.5f).Turned(30),
     Box(4, 0.5f).Turned(30).At(-0.2f, 0.3464f), true},
    {"turned boxes crossing in an X", Box(4, 0.2f).Turned(45), Box(4, 0.2f).Turned(-45), true},
    {"turned box misses an aligned box beside its long side", Box(4, 0.4f).Turned(45),
     Box(1, 1).At(1.2f, -0.2f), false},
    {"a quarter turn swaps the extents (apart)", Box(2, 0.5f).Turned(90), Box(1, 1).At(1.2f, 0), false},
    {"a quarter turn swaps the extents (touching)", Box(2, 0.5f).Turned(90), Box(1, 1).At(0, 1.4f), true},
    {"quarter-turned boxes sharing an edge", Box(2, 1).Turned(90), Box(2, 1).Turned(270).At(1, 0), true},
    {"turns beyond a full turn", Box(2, 0.5f).Turned(450), Box(1, 1).At(0, 1.4f), true},
    {"negative turns", Box(2, 0.5f).Turned(-270), Box(1, 1).At(1.2f, 0), false},
    // Box and circle.
    {"circle off a box's corner, inside its bounds", Box(2, 2), Circle(1).At(1.8f, 1.8f), false},
    {"circle over a box's corner", Box(2, 2), Circle(1).At(1.6f, 1.6f), true},
    {"circle on a box's edge", Box(2, 2), Circle(0.5f).At(1.5f, 0), true},
    {"small circle inside a box", Box(4, 4), Circle(0.1f).At(0.5f, 0.5f), true},
    {"circle by a turned box's side, inside its bounds", Box(2, 2).Turned(45), Circle(0.3f).At(1, 1), false},
    {"circle over a turned box's side", Box(2, 2).Turned(45), Circle(0.5f).At(1, 1), true},
    {"circle just off a turned box's side, near its corner", Box(2, 2).Turned(45),
     Circle(0.3f).At(1.6f, 0.3f), false},
    {"circle over a turned box's corner", Box(2, 2).Turned(45), Circle(0.4f).At(1.6f, 0.3f), true},
    // Circles.
    {"circles apart", Circle(1), Circle(1).At(2.5f, 0), false},
    {"circles meeting", Circle(1), Circle(1).At(2, 0), true},
    {"circles apart on the diagonal, inside each other's bounds", Circle(1), Circle(1).At(1.5f, 1.5f), false},
    {"circles overlapping", Circle(1), Circle(0.5f).At(1, 1), true},
    // Offsets and poses.
    {"offset moves the shape away", Box(1, 1).Offset(3, 0), Box(1, 1), false},
    {"offset moves the shape onto another", Box(1, 1).Offset(3, 0), Box(1, 1).At(3, 0), true},
    {"offset is scaled (would touch if it were not)", Circle(0.5f).Offset(1, 0).Scaled(2, 2),
     Circle(0.1f).At(0.5f, 0), false},
    {"offset is scaled", Circle(0.5f).Offset(1, 0).Scaled(2, 2), Circle(0.1f).At(2.9f, 0), true},
    {"negative x scale mirrors the offset (away)", Box(1, 1).Offset(2, 0).Scaled(-1, 1), Box(1, 1).At(2, 0),
     false},
    {"negative x scale mirrors the offset (onto)", Box(1, 1).Offset(2, 0).Scaled(-1, 1), Box(1, 1).At(-2, 0),
     true},
    {"flipping both axes mirrors the offset through the owner", Box(1, 1).Offset(1, 1).Scaled(-1, -1),
     Circle(0.2f).At(-1, -1), true},
    {"rotation turns the offset (away)", Box(1, 1).Offset(2, 0).Turned(90), Box(1, 1).At(2, 0), false},
    {"rotation turns the offset (onto)", Box(1, 1).Offset(2, 0).Turned(90), Box(1, 1).At(0, 2), true},
    {"offset is scaled before it is turned", Circle(0.2f).Offset(1, 0).Scaled(3, 1).Turned(90),
     Circle(0.2f).At(0, 3), true},
    {"offset of a moved owner", Box(1, 1).Offset(1, 0).At(5, 5), Box(1, 1).At(6, 5), true},
    {"box size scales by |scale|", Box(1, 1).Scaled(-3, 1), Box(1, 1).At(1.9f, 0), true},
    {"box stretched along x, then turned upright (along)", Box(1, 1).Scaled(4, 1).Turned(90),
     Circle(0.2f).At(0, 1.9f), true},
    {"box stretched along x, then turned upright (across)", Box(1, 1).Scaled(4, 1).Turned(90),
     Circle(0.2f).At(1.9f, 0), false},
    {"box stretched and turned 45°", Box(1, 1).Scaled(4, 1).Turned(45), Circle(0.2f).At(1.4f, 1.4f), true},
    {"circle radius scales by the larger |scale| (reach)", Circle(1).Scaled(0.5f, -2),
     Circle(0.1f).At(2.05f, 0), true},
    {"circle radius scales by the larger |scale| (beyond)", Circle(1).Scaled(0.5f, -2),
     Circle(0.1f).At(0, 2.2f), false},
};

TEST(TriggerOverlapTest, TableOfShapesAndPoses) {
    for (const OverlapCase& c : kOverlapCases) {
        for (bool swapped : {false, true}) {
            SCOPED_TRACE(c.name + (swapped ? " (added in the other order)" : ""));
            TriggerWorld world;
            AreaId a = (swapped ? c.b : c.a).AddTo(world);
            AreaId b = (swapped ? c.a : c.b).AddTo(world);
            world.Step();
            EXPECT_EQ(world.Touching(a, b), c.touching);
            EXPECT_EQ(world.Touching(b, a), c.touching);
            EXPECT_EQ(TakeEvents(world), c.touching ? Pair(a, b, true) : Events{});
        }
    }
}

// Positions around and across cell borders, below zero and far from the field.
TEST(TriggerOverlapTest, PairsAreFoundWhereverTheyAre) {
    const std::vector<Vector2> places = {{0, 0},       {-1, -1},     {-0.5f, -1.7f},    {-2, -2},
                                         {1.999f, -2}, {-30.5f, 41}, {1.0e4f, -1.0e4f}, {-3.0e5f, 7.0e5f}};
    for (Vector2 p : places) {
        SCOPED_TRACE(testing::Message() << "near (" << p.x << ", " << p.y << ")");
        TriggerWorld world;
        AreaId box = Box(1, 1).At(p.x, p.y).AddTo(world);
        AreaId circle = Circle(0.6f).At(p.x + 1.0f, p.y + 0.3f).AddTo(world);
        AreaId far = Box(1, 1).At(p.x + 5, p.y + 5).AddTo(world);
        EXPECT_EQ(StepEvents(world), Pair(box, circle, true));
        EXPECT_FALSE(world.Touching(box, far));
        EXPECT_FALSE(world.Touching(circle, far));
    }
}

// A pair that shares many grid cells, and areas too large for the grid, are each reported once.
TEST(TriggerOverlapTest, LargeAreasArePairedOnce) {
    TriggerWorld world;
    AreaId wide = Box(20, 20).AddTo(world);                // a hundred cells
    AreaId huge = Box(2000, 2000).At(0, 500).AddTo(world); // too many cells for the grid
    AreaId alsoHuge = Circle(900).At(620, 660).AddTo(world);
    AreaId small = Circle(0.5f).At(9, -9).AddTo(world);
    AreaId outside = Box(1, 1).At(-5000, 0).AddTo(world);
    Events expected = Concat({Pair(wide, huge, true), Pair(wide, alsoHuge, true), Pair(wide, small, true),
                              Pair(huge, alsoHuge, true), Pair(huge, small, true)});
    EXPECT_EQ(StepEvents(world), expected);
    EXPECT_FALSE(world.Touching(outside, huge));

    // The huge one moves over to the outsider; the pairs it leaves end once.
    world.SetPose(huge, {-5000, 0}, 0, {1, 1});
    EXPECT_EQ(StepEvents(world), Concat({Pair(wide, huge, false), Pair(huge, alsoHuge, false),
                                         Pair(huge, small, false), Pair(huge, outside, true)}));
}

// The grid is only an accelerator: any cell size gives the same pairs as one cell holding everything.
TEST(TriggerOverlapTest, CellSizeDoesNotChangeThePairs) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> field(-12, 12), extent(0.05f, 3), turn(0, 360);
    std::vector<Placement> placements;
    for (int i = 0; i < 200; ++i) {
        Placement s = i % 3 == 0 ? Circle(extent(random) / 2) : Box(extent(random), extent(random));
        if (i % 3 == 1) s = s.Turned(turn(random));
        placements.push_back(s.At(field(random), field(random)).Offset(extent(random) - 1.5f, 0));
    }
    TriggerWorld reference(1.0e6f);
    for (const Placement& s : placements)
        s.AddTo(reference);
    reference.Step();
    ASSERT_GT(reference.events().size(), 400u); // a crowded scene, or the comparison proves little
    for (float cellSize : {0.1f, 0.7f, 2.0f, 5.0f}) {
        SCOPED_TRACE(testing::Message() << "cell size " << cellSize);
        TriggerWorld world(cellSize);
        for (const Placement& s : placements)
            s.AddTo(world);
        world.Step();
        int mismatches = 0;
        for (AreaId a = 0; a < placements.size(); ++a) {
            for (AreaId b = a + 1; b < placements.size(); ++b) {
                mismatches += world.Touching(a, b) != reference.Touching(a, b);
            }
        }
        EXPECT_EQ(mismatches, 0);
        EXPECT_EQ(world.events().size(), reference.events().size());
    }
}

// A crowd on layers that meet only some others, dense enough that a coarse grid reads each layer of a cell
// in long stretches: the pairs are exactly those the shapes and the layer matrix make, each reported once,
// with coarse cells and with fine ones.
TEST(TriggerOverlapTest, CrowdedLayersGiveExactlyThePairsTheShapesMake) {
    struct Shape {
        bool circle;
        Vector2 centre;
        Vector2 half; // a circle's radius in x
        int layer;
    };
    std::mt19937 random(11);
    std::uniform_real_distribution<float> field(-5, 5), extent(0.1f, 1.6f);
    std::uniform_int_distribution<int> layerOf(0, 2);
    std::vector<Shape> shapes;
    for (int i = 0; i < 600; ++i) {
        const bool circle = i % 2 == 0;
        const Vector2 half =
            circle ? Vector2{extent(random), 0} : Vector2{extent(random), extent(random)} * 0.5f;
        shapes.push_back({circle, {field(random), field(random)}, half, layerOf(random)});
    }
    // Layer 0 meets the others but not itself, 1 meets itself too, 2 meets only 0.
    auto meet = [](int a, int b) { return a == b ? a == 1 : a == 0 || b == 0; };
    // The gap between two shapes, negative when they overlap.
    auto gap = [](const Shape& a, const Shape& b) {
        const float dx = std::fabs(b.centre.x - a.centre.x), dy = std::fabs(b.centre.y - a.centre.y);
        if (a.circle && b.circle) return std::hypot(dx, dy) - a.half.x - b.half.x;
        if (!a.circle && !b.circle) return std::max(dx - a.half.x - b.half.x, dy - a.half.y - b.half.y);
        const Shape& box = a.circle ? b : a;
        const float radius = a.circle ? a.half.x : b.half.x;
        const float gx = std::max(dx - box.half.x, 0.0f), gy = std::max(dy - box.half.y, 0.0f);
        return gx > 0.0f || gy > 0.0f ? std::hypot(gx, gy) - radius : -radius;
    };
    for (float cellSize : {1.0f, 5.0f}) {
        SCOPED_TRACE(testing::Message() << "cell size " << cellSize);
        TriggerWorld world(cellSize);
        for (int a = 0; a < 3; ++a) {
            for (int b = 0; b < 3; ++b)
                world.SetLayerCollision(a, b, meet(a, b));
        }
        for (const Shape& s : shapes) {
            AreaId id =
                s.circle ? world.AddCircle(s.layer, {}, s.half.x) : world.AddBox(s.layer, {}, s.half * 2);
            world.SetPose(id, s.centre, 0, {1, 1});
        }
        world.Step();
        int mismatches = 0, touching = 0, reported = 0;
        for (AreaId a = 0; a < shapes.size(); ++a) {
            for (AreaId b = a + 1; b < shapes.size(); ++b) {
                reported += world.Touching(a, b);
                const float g = gap(shapes[a], shapes[b]);
                if (std::fabs(g) < 1e-3f) continue; // rounding decides so near the boundary
                const bool expected = meet(shapes[a].layer, shapes[b].layer) && g < 0.0f;
                touching += expected;
                mismatches += world.Touching(a, b) != expected;
            }
        }
        EXPECT_EQ(mismatches, 0);
        EXPECT_GT(touching, 3000); // a crowd, or the comparison proves little
        EXPECT_EQ(world.events().size(), 2u * static_cast<size_t>(reported)); // one enter per side and pair
    }
}

TEST(TriggerOverlapTest, AreaWithoutFiniteNumbersTouchesNothing) {
    TriggerWorld world;
    AreaId lost = Box(1, 1).AddTo(world);
    AreaId other = Box(1, 1).AddTo(world);
    world.SetPose(lost, {std::numeric_limits<float>::quiet_NaN(), 0}, 0, {1, 1});
    AreaId endless = Circle(std::numeric_limits<float>::infinity()).AddTo(world);
    EXPECT_EQ(StepEvents(world), Events{});

    world.SetPose(lost, {0, 0}, 0, {1, 1});
    EXPECT_EQ(StepEvents(world), Pair(lost, other, true));
    EXPECT_FALSE(world.Touching(endless, other));
}

// An area creeping towards one that stands still, past it and out again, a small step at a time: it touches
// on exactly the steps a world built afresh from the same places says, whatever its shape and heading.
TEST(TriggerOverlapTest, CreepingAreasTouchOnExactlyTheRightSteps) {
    const std::vector<std::pair<std::string, Placement>> creepers = {
        {"circle", Circle(1)}, {"wide box", Box(3, 0.5f)}, {"turned box", Box(2, 0.5f).Turned(30)}};
    const std::vector<Vector2> headings = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.6f, 0.8f}};
    for (const auto& [name, creeper] : creepers) {
        for (Vector2 heading : headings) {
            SCOPED_TRACE(testing::Message() << name << " heading (" << heading.x << ", " << heading.y << ")");
            const Placement target = Box(1, 1).At(0.3f, -0.2f);
            const Vector2 start = heading * -8.0f;
            TriggerWorld world;
            AreaId standing = target.AddTo(world);
            AreaId moving = creeper.At(start.x, start.y).AddTo(world);
            int steps = 0, mismatches = 0;
            for (int step = 0; step < 400; ++step) {
                const Vector2 p = start + heading * (0.04f * static_cast<float>(step));
                world.SetPose(moving, p, creeper.rotation, creeper.scale);
                world.Step();
                TriggerWorld fresh;
                target.AddTo(fresh);
                creeper.At(p.x, p.y).AddTo(fresh);
                fresh.Step();
                steps += fresh.Touching(0, 1);
                mismatches += world.Touching(standing, moving) != fresh.Touching(0, 1);
            }
            EXPECT_EQ(mismatches, 0);
            EXPECT_GT(steps, 20); // it did pass through
        }
    }
}

// Areas that drift a little most steps or stand still for a while (all but a few, for a calm spell), with now
// and then a jump, a new shape, a new layer, a spell disabled, a removal or a change of the layer matrix,
// most steps none of these: after every step the world reports exactly the pairs a world built afresh from
// the same scene finds, and its events are the difference from the step before, leaves first, each in pair
// order.
TEST(TriggerOverlapTest, DriftingScenesKeepTheirPairsStepAfterStep) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> field(-10, 10), extent(0.2f, 3), drift(-0.1f, 0.1f), turn(0, 360);
    std::uniform_real_distribution<float> chance(0, 1);
    std::uniform_int_distribution<int> layerOf(0, 2);
    using Area = SceneArea;
    auto randomPlacement = [&](int i) {
        Placement s = i % 3 == 0 ? Circle(extent(random) / 2) : Box(extent(random), extent(random));
        if (i % 5 == 1) s = s.Turned(turn(random));
        return s.At(field(random), field(random));
    };
    std::vector<Area> areas;
    TriggerWorld world(2.0f);
    for (int i = 0; i < 150; ++i) {
        areas.push_back({randomPlacement(i), layerOf(random)});
        areas.back().placement.AddTo(world, areas.back().layer);
    }
    world.SetLayerCollision(1, 2, false);
    std::vector<std::vector<bool>> before(areas.size(), std::vector<bool>(areas.size(), false));
    int changes = 0;
    for (int step = 0; step < 300; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        std::vector<bool> rejoined(areas.size(), false);
        for (AreaId id = 0; id < areas.size(); ++id) {
            Area& area = areas[id];
            // A third of the areas stand still for spells of fifty steps between spells of drifting; for a
            // calm spell in the middle nearly everyone stands still, so the world settles and wakes up again.
            const bool calm = step >= 150 && step < 220;
            const bool drifting = calm ? id % 16 == 0 : id % 3 != 0 || step / 50 % 2 == 1;
            if (!area.inUse || !drifting || chance(random) < 0.2f) continue;
            area.placement.position += Vector2{drift(random), drift(random)};
            world.SetPose(id, area.placement.position, area.placement.rotation, area.placement.scale);
        }
        // Now and then one area changes more than its place.
        const auto id = static_cast<AreaId>(random() % areas.size());
        Area& area = areas[id];
        const float roll = chance(random);
        if (!area.inUse || roll > 0.2f) {
        } else if (roll < 0.05f) {
            area.placement.position = {field(random), field(random)};
            world.SetPose(id, area.placement.position, area.placement.rotation, area.placement.scale);
        } else if (roll < 0.09f) {
            area.placement = randomPlacement(static_cast<int>(id))
                                 .At(area.placement.position.x, area.placement.position.y);
            if (area.placement.circle) {
                world.SetCircle(id, {}, area.placement.size.x);
            } else {
                world.SetBox(id, {}, area.placement.size);
            }
            world.SetPose(id, area.placement.position, area.placement.rotation, area.placement.scale);
        } else if (roll < 0.12f) {
            area.layer = layerOf(random);
            world.SetLayer(id, area.layer);
        } else if (roll < 0.19f) {
            rejoined[id] = area.enabled;
            area.enabled = !area.enabled;
            world.SetEnabled(id, area.enabled);
            if (rejoined[id] && chance(random) < 0.4f) {
                area.enabled = true;
                world.SetEnabled(id, true);
            }
        } else {
            area.inUse = false;
            world.Remove(id);
        }
        if (step % 100 == 99) world.SetLayerCollision(1, 2, step % 200 == 99);
        ASSERT_NO_FATAL_FAILURE(StepAndCompareWithFresh(world, areas, rejoined, before, changes));
    }
    EXPECT_GT(changes, 2000); // the scene keeps changing, or the comparison proves little
}

// A big scene where most areas stand still and each step a few arrive, leave, jump, change layer or come
// back, on their own or several of one kind at once: the world folds each change in and, step after step
// and through the occasional rebuild, reports exactly the pairs and events of a world built afresh.
TEST(TriggerOverlapTest, QuietScenesFoldInTheFewAreasThatChange) {
    enum class Change { Arrive, Jump, Nudge, Leave, Disable, Rejoin, Relayer, ArriveHuge };
    struct Case {
        std::string name;
        std::vector<Change> changes; // drawn from at random, a few each step
        int perStep;
    };
    const std::vector<Case> cases = {
        {"every kind, one at a time",
         {Change::Arrive, Change::Jump, Change::Nudge, Change::Leave, Change::Disable, Change::Rejoin,
          Change::Relayer},
         1},
        {"every kind, a few at once",
         {Change::Arrive, Change::Jump, Change::Nudge, Change::Leave, Change::Disable, Change::Rejoin,
          Change::Relayer},
         6},
        {"arrivals and leaves", {Change::Arrive, Change::Leave}, 4},
        {"areas nudged across their margins", {Change::Nudge}, 8},
        {"huge areas now and then", {Change::ArriveHuge, Change::Arrive, Change::Jump, Change::Leave}, 3},
    };
    constexpr AreaId kSlots = 260;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 random(11);
        std::uniform_real_distribution<float> field(-20, 20), extent(0.2f, 2.5f), chance(0, 1);
        std::uniform_int_distribution<int> layerOf(0, 2);
        using Area = SceneArea;
        std::vector<Area> areas(kSlots, Area{{}, 0, true, false});
        TriggerWorld world(2.0f);
        world.SetLayerCollision(1, 2, false);
        auto randomPlacement = [&](int i) {
            Placement s = i % 3 == 0 ? Circle(extent(random) / 2) : Box(extent(random), extent(random));
            if (i % 5 == 1) s = s.Turned(chance(random) * 360);
            return s.At(field(random), field(random));
        };
        auto add = [&](const Placement& placement) {
            const int layer = layerOf(random);
            const AreaId id = placement.AddTo(world, layer);
            ASSERT_LT(id, kSlots);
            areas[id] = {placement, layer, true, true};
        };
        for (int i = 0; i < 200; ++i)
            add(randomPlacement(i));
        auto pose = [&](AreaId id) {
            const Placement& p = areas[id].placement;
            world.SetPose(id, p.position, p.rotation, p.scale);
        };
        std::vector<std::vector<bool>> before(kSlots, std::vector<bool>(kSlots, false));
        int events = 0;
        for (int step = 0; step < 150; ++step) {
            SCOPED_TRACE(testing::Message() << "step " << step);
            std::vector<bool> rejoined(kSlots, false);
            for (int k = 0; k < c.perStep; ++k) {
                const Change change = c.changes[random() % c.changes.size()];
                const auto id = static_cast<AreaId>(random() % kSlots);
                Area& area = areas[id];
                const bool inUse = area.inUse;
                const bool room = std::count_if(areas.begin(), areas.end(), [](const Area& a) {
                                      return a.inUse;
                                  }) < static_cast<int>(kSlots) - 20;
                if ((change == Change::Arrive || change == Change::ArriveHuge) && !room) {
                } else if (change == Change::Arrive) {
                    add(randomPlacement(static_cast<int>(random() % 15)));
                } else if (change == Change::ArriveHuge) {
                    add(Box(60, 40).At(field(random), field(random)));
                } else if (!inUse) {
                } else if (change == Change::Jump) {
                    area.placement.position = {field(random), field(random)};
                    pose(id);
                } else if (change == Change::Nudge) {
                    area.placement.position += Vector2{0.5f, -0.4f};
                    pose(id);
                } else if (change == Change::Leave) {
                    area.inUse = false;
                    world.Remove(id);
                } else if (change == Change::Disable) {
                    rejoined[id] = rejoined[id] || area.enabled;
                    area.enabled = !area.enabled;
                    world.SetEnabled(id, area.enabled);
                } else if (change == Change::Rejoin && area.enabled) {
                    rejoined[id] = true;
                    world.SetEnabled(id, false);
                    world.SetEnabled(id, true);
                } else if (change == Change::Relayer) {
                    area.layer = layerOf(random);
                    world.SetLayer(id, area.layer);
                }
            }
            ASSERT_NO_FATAL_FAILURE(StepAndCompareWithFresh(world, areas, rejoined, before, events));
        }
        EXPECT_GT(events, 100); // the scene keeps changing, or the comparison proves little
    }
}

// A calm crowd, standing or creeping, crossed by a few fast areas as shots, blasts and missiles cross a
// battle: they fly several cells a step, are made where the field begins and removed where it ends, and
// some blink off and on; some flying straight turn or halt mid-flight. Step after step the world reports
// exactly the pairs and events of a world built afresh, however it splits the work between the crowd and the
// fast ones.
TEST(TriggerOverlapTest, FastAreasCrossingACalmCrowdKeepExactPairs) {
    struct Case {
        std::string name;
        int fast;        // fast areas in flight
        float speed;     // their step, along x
        Placement shape; // of a fast area
        float creep;     // how far a crowd area may move in a step
        int fastLayer;   // the fast areas' layer; the crowd is on layers 0 and 1
        // The chance in a step that a fast area flying straight turns to another heading, or halts for a few
        // steps and flies on.
        float swerve = 0.0f;
    };
    const std::vector<Case> cases = {
        {"a few small shots through a still crowd", 6, 1.7f, Box(0.3f, 0.2f), 0.0f, 0},
        {"many small shots through a creeping crowd", 40, 2.3f, Box(0.3f, 0.2f), 0.03f, 2},
        {"wide blasts through a creeping crowd", 8, 0.9f, Circle(2.5f), 0.03f, 0},
        {"a swarm of wide blasts, hundreds of fast pairs a step", 48, 0.9f, Circle(2.5f), 0.03f, 0},
        {"turned missiles through a crowd that meets only them", 12, 1.3f, Box(0.8f, 0.3f).Turned(30), 0.05f,
         2},
        {"slow arrivals barely faster than the crowd", 20, 0.2f, Circle(0.6f), 0.05f, 0},
        {"crawling arrivals that keep what they find for a few steps", 24, 0.1f, Circle(0.6f), 0.05f, 0},
        {"crawling turned boxes that keep what they find", 24, 0.12f, Box(0.8f, 0.3f).Turned(30), 0.0f, 2},
        {"straight shots that turn or halt mid-flight", 40, 0.35f, Box(0.3f, 0.2f), 0.03f, 0, 0.06f},
        {"straight blasts that turn or halt mid-flight", 16, 0.6f, Circle(1.2f), 0.0f, 2, 0.1f},
        {"straight crawlers that turn or halt", 24, 0.05f, Circle(0.6f), 0.03f, 0, 0.04f},
    };
    constexpr AreaId kCrowd = 180;
    constexpr float kHalfField = 18.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 random(23);
        std::uniform_real_distribution<float> field(-kHalfField, kHalfField), extent(0.3f, 2.0f),
            chance(0, 1);
        std::uniform_real_distribution<float> creep(-c.creep, c.creep);
        TriggerWorld world(2.0f);
        // The crowd meets itself on layer 0 only; the fast areas meet both crowd layers, not each other.
        world.SetLayerCollision(1, 1, false);
        world.SetLayerCollision(2, 2, false);
        std::vector<SceneArea> areas;
        auto place = [&](AreaId id) {
            const Placement& p = areas[id].placement;
            world.SetPose(id, p.position, p.rotation, p.scale);
        };
        for (AreaId i = 0; i < kCrowd; ++i) {
            Placement p = i % 4 == 0 ? Circle(extent(random)) : Box(extent(random) / 2, extent(random) / 2);
            areas.push_back({p.At(field(random), field(random)), static_cast<int>(i % 2)});
            areas.back().placement.AddTo(world, areas.back().layer);
        }
        // By id: a fast area's step, and how many steps it still halts.
        std::vector<Vector2> heading;
        std::vector<int> halted;
        auto launch = [&] {
            const Placement p = c.shape.At(-kHalfField - chance(random) * c.speed, field(random));
            const AreaId id = p.AddTo(world, c.fastLayer);
            if (id >= areas.size()) areas.resize(id + 1, SceneArea{{}, 0, true, false});
            areas[id] = {p, c.fastLayer};
            heading.resize(areas.size());
            halted.resize(areas.size());
            heading[id] = {c.speed, 0.0f};
            halted[id] = 0;
        };
        auto swerve = [&](AreaId id) {
            if (chance(random) < 0.5f) {
                halted[id] = 1 + static_cast<int>(chance(random) * 6);
                return;
            }
            const float angle = chance(random) * 360.0f * math::Deg2Rad;
            heading[id] = {c.speed * std::cos(angle), c.speed * std::sin(angle)};
        };
        for (int i = 0; i < c.fast; ++i)
            launch();
        std::vector<std::vector<bool>> before(kCrowd + 4 * c.fast, std::vector<bool>(kCrowd + 4 * c.fast));
        int events = 0;
        for (int step = 0; step < 120; ++step) {
            SCOPED_TRACE(testing::Message() << "step " << step);
            std::vector<bool> rejoined(areas.size(), false);
            int landed = 0;
            for (AreaId id = 0; id < areas.size(); ++id) {
                SceneArea& area = areas[id];
                if (!area.inUse) continue;
                if (id < kCrowd) {
                    if (c.creep > 0.0f && id % 3 != 0) {
                        area.placement.position += Vector2{creep(random), creep(random)};
                        place(id);
                    }
                    continue;
                }
                if (c.swerve > 0.0f && chance(random) < c.swerve) swerve(id);
                if (halted[id] > 0) {
                    --halted[id];
                } else {
                    area.placement.position += heading[id];
                }
                place(id);
                const Vector2 at = area.placement.position;
                if (at.x > kHalfField || at.x < -kHalfField - c.speed || std::fabs(at.y) > kHalfField) {
                    area.inUse = false;
                    world.Remove(id);
                    ++landed;
                } else if (chance(random) < 0.05f) {
                    rejoined[id] = area.enabled;
                    area.enabled = !area.enabled;
                    world.SetEnabled(id, area.enabled);
                }
            }
            for (int i = 0; i < landed; ++i)
                launch();
            ASSERT_LE(areas.size(), before.size());
            rejoined.resize(areas.size());
            ASSERT_NO_FATAL_FAILURE(StepAndCompareWithFresh(world, areas, rejoined, before, events));
        }
        EXPECT_GT(events, 200); // the fast areas keep meeting the crowd, or the comparison proves little
    }
}

class TriggerWorldTest : public ::testing::Test {
protected:
    AreaId BoxAt(float x, float y, int layer = 0) { return Box(1, 1).At(x, y).AddTo(world, layer); }
    void MoveTo(AreaId id, float x, float y) { world.SetPose(id, {x, y}, 0, {1, 1}); }
    Events Step() { return StepEvents(world); }

    TriggerWorld world;
};

TEST_F(TriggerWorldTest, EnterOnceQuietWhileTouchingLeaveOnce) {
    AreaId a = BoxAt(0, 0);
    AreaId b = BoxAt(5, 0);
    EXPECT_EQ(Step(), Events{});

    MoveTo(b, 0.5f, 0);
    EXPECT_EQ(Step(), Pair(a, b, true));
    EXPECT_TRUE(world.Touching(a, b));
    MoveTo(b, 0.6f, 0.2f);
    EXPECT_EQ(Step(), Events{});
    EXPECT_EQ(Step(), Events{});

    MoveTo(b, 3, 0);
    EXPECT_EQ(Step(), Pair(a, b, false));
    EXPECT_FALSE(world.Touching(a, b));
    EXPECT_EQ(Step(), Events{});
}

TEST_F(TriggerWorldTest, AreasAddedOverlappingEnterAtTheNextStep) {
    AreaId a = BoxAt(0, 0);
    AreaId b = BoxAt(0.5f, 0);
    EXPECT_FALSE(world.Touching(a, b));
    EXPECT_TRUE(world.events().empty());
    EXPECT_EQ(Step(), Pair(a, b, true));
    EXPECT_FALSE(world.Touching(a, a));
}

TEST_F(TriggerWorldTest, EventsGatherAcrossStepsUntilCleared) {
    AreaId a = BoxAt(0, 0);
    AreaId b = BoxAt(0.5f, 0);
    world.Step();
    MoveTo(b, 5, 0);
    world.Step();
    EXPECT_EQ(TakeEvents(world), Concat({Pair(a, b, true), Pair(a, b, false)}));
    EXPECT_TRUE(world.events().empty());
}

TEST_F(TriggerWorldTest, DisablingEndsOverlapsForBothSidesAtTheNextStep) {
    AreaId a = BoxAt(0, 0);
    AreaId b = BoxAt(0.5f, 0);
    AreaId c = BoxAt(-0.5f, 0);
    Step();

    world.SetEnabled(b, false);
    EXPECT_TRUE(world.Touching(a, b)); // until the step
    EXPECT_EQ(Step(), Concat({Pair(a, b, false), Pair(b, c, false)}));
    EXPECT_FALSE(world.Touching(a, b));

    // Absent while disabled, wherever it goes.
    MoveTo(b, -0.2f, 0);
    world.SetEnabled(b, false);
    EXPECT_EQ(Step(), Events{});

    world.SetEnabled(b, true);
    EXPECT_EQ(Step(), Concat({Pair(a, b, true), Pair(b, c, true)}));
}

TEST_F(TriggerWorldTest, DisabledAndEnabledBetweenStepsLeavesThenEntersAgain) {
    AreaId a = BoxAt(0, 0);
    AreaId b = BoxAt(0.5f, 0);
    Step();
    world.SetEnabled(b, false);
    world.SetEnabled(b, true);
    EXPECT_EQ(Step(), Concat({Pair(a, b, false), Pair(a, b, true)}));
    EXPECT_TRUE(world.Touching(a, b));

    world.SetEnabled(b, true); // already enabled: nothing happens
    EXPECT_EQ(Step(), Events{});
}

TEST_F(TriggerWorldTest, AreaDisabledBeforeItsFirstStepNeverTouches) {
    AreaId a = BoxAt(0, 0);
    AreaId b = BoxAt(0.5f, 0);
    world.SetEnabled(b, false);
    EXPECT_EQ(Step(), Events{});
    EXPECT_FALSE(world.Touching(a, b));
}

TEST_F(TriggerWorldTest, RemovalEndsOverlapsAndTheIdComesBackOnlyAfterTheNextStep) {
    AreaId a = BoxAt(0, 0);
    AreaId b = BoxAt(0.5f, 0);
    Step();

    world.Remove(b);
    world.SetPose(b, {0, 0}, 0, {1, 1}); // ignored
    world.SetEnabled(b, true);           // ignored
    AreaId c = BoxAt(10, 0);
    EXPECT_NE(c, b);
    EXPECT_EQ(Step(), Pair(a, b, false)); // the leave still names the removed area
    EXPECT_FALSE(world.Touching(a, b));

    AreaId d = BoxAt(20, 0);
    EXPECT_NE(d, b); // the events just reported still name b
    EXPECT_EQ(Step(), Events{});

    // Recycled, and the new area inherits nothing of the old one.
    AreaId e = BoxAt(40, 0);
    EXPECT_EQ(e, b);
    EXPECT_EQ(Step(), Events{});
    MoveTo(e, 0.5f, 0);
    EXPECT_EQ(Step(), Pair(a, e, true));

    world.Remove(e);
    world.Remove(e); // removing twice is harmless
    EXPECT_EQ(Step(), Pair(a, e, false));
}

TEST_F(TriggerWorldTest, LeavesComeFirstThenEntersEachInPairOrder) {
    AreaId a0 = BoxAt(0, 0);
    AreaId a1 = BoxAt(0, 0);
    AreaId a2 = BoxAt(10, 0);
    AreaId a3 = BoxAt(10, 0);
    Step();

    MoveTo(a1, 10, 0);
    MoveTo(a3, 0, 0);
    EXPECT_EQ(Step(),
              Concat({Pair(a0, a1, false), Pair(a2, a3, false), Pair(a0, a3, true), Pair(a1, a2, true)}));
}

TEST_F(TriggerWorldTest, ReshapingChangesWhatTouches) {
    AreaId box = BoxAt(0, 0);
    AreaId shot = world.AddCircle(0, {}, 0.1f);
    world.SetPose(shot, {0.8f, 0.8f}, 0, {1, 1});
    EXPECT_EQ(Step(), Events{});

    // A pooled shot takes its template's box.
    world.SetBox(shot, {}, {1, 1});
    EXPECT_EQ(Step(), Pair(box, shot, true));
    world.SetBox(shot, {1, 1}, {0.2f, 0.2f});
    EXPECT_EQ(Step(), Pair(box, shot, false));
    world.SetCircle(shot, {-0.3f, -0.3f}, 0.1f);
    EXPECT_EQ(Step(), Pair(box, shot, true));
    world.SetCircle(box, {0, 0}, 0.1f);
    EXPECT_EQ(Step(), Pair(box, shot, false));
}

TEST(TriggerLayerTest, AllLayersCollideUntilToldOtherwise) {
    TriggerWorld world;
    for (int a = 0; a < 32; ++a) {
        for (int b = 0; b < 32; ++b)
            ASSERT_TRUE(world.LayersCollide(a, b)) << a << " " << b;
    }
    world.SetLayerCollision(3, 7, false);
    EXPECT_FALSE(world.LayersCollide(3, 7));
    EXPECT_FALSE(world.LayersCollide(7, 3));
    EXPECT_TRUE(world.LayersCollide(3, 3));
    EXPECT_TRUE(world.LayersCollide(7, 7));
    EXPECT_TRUE(world.LayersCollide(3, 8));
    world.SetLayerCollision(7, 3, true);
    EXPECT_TRUE(world.LayersCollide(3, 7));

    world.SetLayerCollision(-1, 3, false); // ignored
    world.SetLayerCollision(3, 32, false); // ignored
    EXPECT_FALSE(world.LayersCollide(-1, 3));
    EXPECT_FALSE(world.LayersCollide(3, 32));
    EXPECT_TRUE(world.LayersCollide(3, 31));
    EXPECT_TRUE(world.LayersCollide(0, 3));
}

TEST(TriggerLayerTest, TheMatrixDecidesWhichOverlapsCount) {
    TriggerWorld world;
    world.SetLayerCollision(1, 2, false);
    world.SetLayerCollision(4, 4, false);
    AreaId onOne = Box(1, 1).AddTo(world, 1);
    AreaId onTwo = Box(1, 1).AddTo(world, 2);
    AreaId onFour = Box(1, 1).AddTo(world, 4);
    AreaId alsoOnFour = Box(1, 1).AddTo(world, 4);
    AreaId offTheMatrix = Box(1, 1).AddTo(world, 40);
    AreaId negative = Box(1, 1).AddTo(world, -1);
    EXPECT_EQ(StepEvents(world), Concat({Pair(onOne, onFour, true), Pair(onOne, alsoOnFour, true),
                                         Pair(onTwo, onFour, true), Pair(onTwo, alsoOnFour, true)}));
    EXPECT_FALSE(world.Touching(onOne, onTwo));
    EXPECT_FALSE(world.Touching(onFour, alsoOnFour));
    EXPECT_FALSE(world.Touching(offTheMatrix, onOne));
    EXPECT_FALSE(world.Touching(negative, onOne));

    // Changing the matrix or an area's layer takes effect at the next step.
    world.SetLayerCollision(1, 2, true);
    world.SetLayerCollision(1, 4, false);
    EXPECT_EQ(StepEvents(world),
              Concat({Pair(onOne, onFour, false), Pair(onOne, alsoOnFour, false), Pair(onOne, onTwo, true)}));

    world.SetLayer(onTwo, 4);
    EXPECT_EQ(StepEvents(world), Concat({Pair(onOne, onTwo, false), Pair(onTwo, onFour, false),
                                         Pair(onTwo, alsoOnFour, false)}));
    world.SetLayer(offTheMatrix, 0);
    EXPECT_EQ(StepEvents(world),
              Concat({Pair(onOne, offTheMatrix, true), Pair(onTwo, offTheMatrix, true),
                      Pair(onFour, offTheMatrix, true), Pair(alsoOnFour, offTheMatrix, true)}));
}

} // namespace
} // namespace fm
