#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace fm {

// Trigger areas (boxes, rotated boxes, circles) and the overlaps between them, with enter/leave events.
//
// A shape sits on its owner like a child: its offset is scaled by the owner's scale (a negative scale
// mirrors it) and rotated with it; a box's size is multiplied by |scale|, a circle's radius by the larger
// of |scale.x| and |scale.y|. Areas are closed: shapes whose boundaries just meet are touching.
//
// Step() recomputes the overlaps of the enabled areas whose layers collide and diffs them with the
// previous step: each pair that began touching yields {a,b,true} then {b,a,true} (a the lower id), each
// pair that stopped yields the same with enter false. Within one step all leave events come before all
// enter events, each group in ascending pair order. Disabling or removing an area ends its overlaps at
// the next Step, even when it is enabled again before then: a disabled area is absent, and coming back
// is a fresh arrival that enters again.
//
// Ids are small dense indices. A removed id is handed out again only after the Step that reported the
// leaves of its overlaps and the Step after it, so the events of one step never name two areas by one id.
// Calls naming an id that is not in use are ignored.
//
// Once the scene has reached its size, a Step allocates nothing: every buffer keeps its capacity.
class TriggerWorld {
public:
    using AreaId = uint32_t;
    struct Event {
        AreaId self;
        AreaId other;
        bool enter;
    };

    // Cells wide enough that areas several units across lie in a few cells each.
    explicit TriggerWorld(float cellSize = 5.0f);

    AreaId AddBox(int layer, Vector2 offset, Vector2 size);
    AreaId AddCircle(int layer, Vector2 offset, float radius);
    void SetBox(AreaId id, Vector2 offset, Vector2 size);
    void SetCircle(AreaId id, Vector2 offset, float radius);
    void SetPose(AreaId id, Vector2 position, float rotationDegrees, Vector2 scale);
    void SetEnabled(AreaId id, bool enabled);
    void SetLayer(AreaId id, int layer);
    // Layers are 0..31; an area on a layer outside that range touches nothing.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const;
    void Remove(AreaId id);

    void Step();
    // The events of every Step since the last ClearEvents, in the order they arose.
    std::span<const Event> events() const { return _events; }
    void ClearEvents() { _events.clear(); }
    // How many events the list holds before it must grow: room made as the areas are made.
    size_t eventCapacity() const { return _events.capacity(); }
    // As of the last Step.
    bool Touching(AreaId a, AreaId b) const;

private:
    enum class Kind : uint8_t { Box, Circle };

    // What the caller set.
    struct Area {
        Kind kind = Kind::Box;
        bool inUse = false;
        bool enabled = false;
        bool dirty = true; // the world shape must be recomputed
        int layer = 0;
        uint32_t stillSteps = 0; // Steps since the shape last changed, up to a few
        bool shaped = false;     // its world shape was computed once
        float stride = 0.0f;     // how far its centre moved at its last change, along x or y
        bool steady = false;     // it changed at the Step before its last change too
        Vector2 move;            // how its centre moved at its last change
        Vector2 lastMove;        // and at the change before
        Vector2 offset;
        Vector2 size; // the circle's radius in x
        Vector2 position;
        float rotation = 0.0f;
        Vector2 scale{1.0f, 1.0f};
    };

    // The bounds an area had when the grid was built, grown by a margin or, for an area moving straight,
    // swept along its way: while its shape stays inside, every area it can touch is among its candidates. A
    // fast area's own bounds, as it was last paired.
    struct Loose {
        float cx, cy, hx, hy, radius; // a box part and a radius around it, as a shape
    };

    // The area in world space. A box is a box part with no radius, a circle a radius around a point.
    struct Shape {
        float cx, cy;          // centre
        float ex, ey;          // half extents of the box part's bounds (zero for a circle)
        float radius;          // zero for a box
        float ux, uy, hx, hy;  // a box's axis and half extents (world axes for a box aligned with them)
        uint32_t collidesWith; // the area's row of the layer matrix
        Kind kind;
        bool turned; // a box not aligned with the world axes
        bool valid;  // finite numbers only
    };

    // What the pair test reads of an area, packed.
    struct Outline {
        float cx, cy, ex, ey, radius;
        uint32_t flags; // kTakesPart, kTurned, kChanged, kFast
    };
    // In use, enabled, valid and on a layer that meets some other when it was last listed or paired, and
    // neither disabled nor removed since.
    static constexpr uint32_t kTakesPart = 1;
    static constexpr uint32_t kTurned = 2;  // a box not aligned with the world axes
    static constexpr uint32_t kChanged = 4; // its shape or its part changed since the last Step
    static constexpr uint32_t kFast = 8;    // paired afresh every Step, not through its candidates

    struct CellRange {
        int32_t x0, y0, x1, y1;
        int64_t cells() const { return (int64_t{x1} - x0 + 1) * (int64_t{y1} - y0 + 1); }
    };

    // An area's loose bounds as listed in a grid cell: what the broadphase reads, next to each other in
    // memory.
    struct Listing {
        float cx, cy, hx, hy, radius;
        int32_t x0, y0; // the first cell of the area's range
        uint8_t layer;
        AreaId id;
    };

    // The fields of the listings that the pair test reads, one column each, in listing order: the test runs
    // down a layer's stretch of a cell column by column, several listings at a time.
    struct Columns {
        std::vector<float> cx, cy, hx, hy, radius;
        std::vector<int32_t> x0, y0;
        std::vector<AreaId> id;
        void Reserve(size_t n);
        void Resize(size_t n);
        void Set(size_t j, const Listing& l);
    };

    bool Live(AreaId id) const { return id < _areas.size() && _areas[id].inUse; }
    void MarkEnabled(AreaId id, bool enabled) {
        const uint64_t bit = uint64_t{1} << (id % 64);
        _enabledBits[id / 64] = enabled ? _enabledBits[id / 64] | bit : _enabledBits[id / 64] & ~bit;
    }
    // The areas in use and enabled, in ascending ids.
    template <class F> void ForEachEnabled(F&& f) {
        for (size_t word = 0; word < _enabledBits.size(); ++word) {
            for (uint64_t bits = _enabledBits[word]; bits != 0; bits &= bits - 1)
                f(static_cast<AreaId>(word * 64 + static_cast<unsigned>(std::countr_zero(bits))));
        }
    }
    AreaId Allocate(Kind kind, int layer, Vector2 offset, Vector2 size);
    void UpdateShape(AreaId id);
    bool StaysInside(AreaId id) const;
    // Moving, by the same step as at the Step before.
    bool Sweeps(AreaId id) const;
    void MarkChanged(AreaId id);
    void MakeFast(AreaId id);
    bool Loosen(AreaId id, bool ownBounds);
    bool ListFastAreas();
    void FindCandidates();
    void BuildGrid();
    uint32_t FindCell(int32_t cx, int32_t cy) const;
    Listing ListingOf(AreaId id) const;
    uint32_t CellOf(int32_t cx, int32_t cy);
    void MakeGridRoom(size_t listings);
    void Rehash(size_t slots);
    size_t TestStretch(const Listing& la, int32_t cx, int32_t cy, uint32_t j, uint32_t end,
                       uint32_t* candidates, size_t count);
    void CollectPairs();
    void SortGroup(size_t group);
    static bool TurnedOverlap(const Shape& a, const Shape& b);
    bool Overlap(const Outline& oa, const Outline& ob, AreaId a, AreaId b) const;
    void TestCandidates();
    void RetestCandidates();
    void PairFastAreas();
    void SortKeys(std::vector<uint64_t>& keys);
    void PairWithGrid(AreaId a);
    void JoinTouching();
    void GatherTouching();
    void DiffFastPairs();
    void EmitChanges();
    void DiffPairs();
    void Emit(uint64_t key, bool enter);

    static uint64_t PairKey(AreaId a, AreaId b) {
        return a < b ? (uint64_t{a} << 32) | b : (uint64_t{b} << 32) | a;
    }

    float _inverseCellSize;
    float _margin; // how far an area may move before its candidates are found again
    std::array<uint32_t, 32> _layerMasks;

    std::vector<Area> _areas;
    std::vector<Shape> _shapes;
    std::vector<Loose> _loose;
    std::vector<Outline> _outlines;
    // All candidates must be found again, with the grid built anew: the layer matrix changed.
    bool _regroup = true;
    // Two tiers. The calm areas, listed in the grid with their loose bounds, keep their candidates among
    // themselves from one grid build to the next. The fast ones arrived, changed layer or left their loose
    // bounds since the build (their listings there are out of date), or stride so far each step, and not
    // straight, that they were not listed: they are paired afresh every Step with their own bounds, against
    // the grid and among themselves.
    std::vector<AreaId> _fast;
    std::vector<AreaId> _changed;     // the areas marked kChanged, each once
    std::vector<uint8_t> _isFast;     // by area id
    std::vector<AreaId> _fastByLayer; // the fast areas taking part, by layer
    std::array<uint32_t, 33> _fastLayerStart{};
    std::vector<uint64_t> _fastTouching; // the fast areas' touching pairs of this Step, sorted
    // The calm candidates' touching pairs, sorted, when the grid is built.
    std::vector<uint64_t> _calmTouching;
    std::vector<uint8_t> _pairedFast; // by area id: fast as of the last Step, its pairs in _fastTouching
    std::vector<uint64_t> _lastFastTouching;
    std::vector<uint64_t> _sortScratch;
    // This Step's changes between grid builds, each sorted: of the calm pairs, of the pairs with a fast area,
    // and the calm pairs that touched at the last Step and have a fast area now.
    std::vector<uint64_t> _calmLeaves, _calmEnters, _fastLeaves, _fastEnters, _leftCalm;
    uint32_t _stepsSinceBuild = 0;
    uint32_t _stepsBetweenBuilds = 0; // from the build before the last to the last
    size_t _buildTests = 0;           // listings the last grid build tested
    size_t _fastTests = 0; // listings and fast areas the fast ones were tested against at the last Step
    size_t _fastTestsAfterBuild = 0; // those tests at the Step of the last build
    size_t _extraFastTests = 0;      // the tests beyond those, summed over the Steps since the build
    // By area id: disabled since the last Step, so its old pairs end even if it is back. Apart from the
    // areas, so that the diff of the pairs reads it from a few cache lines.
    std::vector<uint8_t> _rejoined;
    std::vector<uint64_t> _enabledBits; // by area id: in use and enabled, one bit each
    std::vector<AreaId> _free;          // ids ready for reuse
    std::vector<AreaId> _retiring;      // removed ids whose leaves the last Step reported
    std::vector<AreaId> _removed;       // removed since the last Step

    // The listings of one layer in one cell: a stretch of the cell's listings, ascending ids.
    struct Run {
        uint32_t begin, end;
        uint32_t layer;
        AreaId last; // the id of its last listing, the highest
    };

    // Broadphase, rebuilt when the candidates are found: each participating area is listed in every grid
    // cell its loose bounds cover; cells are found through an open-addressing table keyed by cell
    // coordinates, so areas may be anywhere. Within a cell the listings are grouped by layer, so an area
    // reads only the layers it meets: a crowd of large areas on a layer that does not meet itself costs
    // nothing among itself. Areas covering too many cells are tested against all others instead.
    std::vector<AreaId> _active;
    std::vector<AreaId> _byLayer;      // the active areas by layer, ascending ids within a layer
    std::vector<uint32_t> _entryStart; // by area id: where its cells start in _entryCells
    std::vector<CellRange> _ranges;    // by area id, kept with the shape
    std::vector<AreaId> _oversized;
    std::vector<uint64_t> _slotKeys;  // per table slot: cell key, or kEmptySlot
    std::vector<uint32_t> _slotCells; // per table slot: compact cell index
    std::vector<uint32_t> _usedSlots;
    std::vector<int32_t> _cellX, _cellY; // per compact cell
    std::vector<uint32_t> _cellStart;    // per compact cell, then one past the end
    std::vector<uint32_t> _cellCursor;
    std::vector<uint32_t> _entryCells;  // compact cell of each listing, in ascending area ids
    std::vector<Listing> _cellListings; // grouped by cell, then by layer, ascending ids within a layer
    Columns _columns;                   // the same listings, where the cell is crowded
    std::vector<uint32_t> _hits;        // the test's outcome for each listing of a stretch
    std::vector<uint32_t> _cellLayers;  // per compact cell: the layers listed there, one bit each
    std::vector<uint32_t> _runStart;    // per compact cell, then one past the end: its first run (of several)
    std::vector<Run> _runs;
    std::vector<uint32_t> _runCursor;  // per run: its first listing above the area being paired
    std::vector<uint32_t> _candidates; // areas that passed the broadphase for the area at hand
    // Pairs of areas whose layers meet and whose loose bounds overlap, sorted: between two findings, the
    // only pairs that can touch.
    std::vector<uint64_t> _candidatePairs;
    std::vector<uint8_t> _candidateTouching; // by candidate: touching as of the last Step
    // The candidates of one lower id: they end at `end`, where the next group begins.
    struct CandidateGroup {
        AreaId a;
        uint32_t end;
    };
    std::vector<CandidateGroup> _candidateGroups;

    std::vector<uint64_t> _touching; // sorted pair keys of the last Step, gathered when the grid is built
    std::vector<uint64_t> _next;
    std::vector<uint32_t> _stretches; // where the ascending stretches of a group start
    std::vector<uint64_t> _merged;
    std::vector<uint64_t> _entered;
    bool _anyRejoined = false;
    std::vector<Event> _events;
};

} // namespace fm
