#include "engine/physics/TriggerWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fm {

namespace {

constexpr uint64_t kEmptySlot = ~uint64_t{0};
// Cell coordinates are clamped to this range.
constexpr float kCellLimit = 1.0e9f;
// An area whose bounds cover more cells than this is paired with every other area instead of gridded.
constexpr int64_t kMaxCellsPerArea = 256;
// Stretches of a cell's listings shorter than this are tested in one pass.
constexpr uint32_t kShortStretch = 8;
// The margin of the loose bounds of a moving area, in cells: most areas move a small part of a cell per
// step, so the candidates are found again only every few steps.
constexpr float kLooseness = 0.15f;
// An area unchanged for this many steps is taken to stand still: its loose bounds are its bounds, which
// keeps its candidates few. Once it moves again, it finds them anew.
constexpr uint32_t kStandingSteps = 8;
// Groups of pairs up to this size are sorted by insertion.
constexpr size_t kInsertionSortLimit = 16;
// Pairs reserved per area as the areas are made.
constexpr size_t kPairsPerArea = 8;
constexpr size_t kCandidatesPerPair = 3;
// Grid cells reserved per area as the areas are made: a loose area lies in a few.
constexpr size_t kListingsPerArea = 4;
// A moving area's margin lasts this many of its last strides, up to the loose bounds' margin; an area whose
// stride is more than this share of that margin stays fast through a build.
constexpr float kMarginStrides = 16.0f;
constexpr float kFastStride = 0.5f;
// An area moving straight is listed with loose bounds that sweep its shape ahead as many steps as there
// were between the last two builds, within these.
constexpr float kFewestSweepSteps = 8.0f;
constexpr float kMostSweepSteps = 64.0f;
// From how many pair keys sorting them a byte at a time beats comparing them.
constexpr size_t kCountedSortFrom = 256;
constexpr uint32_t kNoCell = ~uint32_t{0};

int32_t CellCoord(float v, float inverseCellSize) {
    return static_cast<int32_t>(std::clamp(std::floor(v * inverseCellSize), -kCellLimit, kCellLimit));
}

// Biased so that no clamped coordinate pair gives the all-ones kEmptySlot.
uint64_t CellKey(int32_t x, int32_t y) {
    uint32_t bx = static_cast<uint32_t>(x) ^ 0x80000000u;
    uint32_t by = static_cast<uint32_t>(y) ^ 0x80000000u;
    return (uint64_t{bx} << 32) | by;
}

uint32_t CellHash(uint64_t key) {
    return static_cast<uint32_t>((key * 0x9E3779B97F4A7C15ull) >> 32);
}

// Grows geometrically, as push_back would, but ahead of the writes.
template <class T> void Reserve(std::vector<T>& v, size_t n) {
    if (v.capacity() < n) v.reserve(std::max(n, 2 * v.capacity()));
}

// Quarter turns are exact, so that boxes turned by them meet their neighbours' edges exactly.
void Rotation(float degrees, float& c, float& s) {
    if (degrees == 0.0f) {
        c = 1.0f, s = 0.0f;
        return;
    }
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d == 0.0f || d == 360.0f) {
        c = 1.0f, s = 0.0f;
    } else if (d == 90.0f) {
        c = 0.0f, s = 1.0f;
    } else if (d == 180.0f) {
        c = -1.0f, s = 0.0f;
    } else if (d == 270.0f) {
        c = 0.0f, s = -1.0f;
    } else {
        c = std::cos(d * math::Deg2Rad);
        s = std::sin(d * math::Deg2Rad);
    }
}

// A few ulps of the shape's numbers: bounds compared with this much to spare hold however they round.
float Slack(float cx, float cy, float reach) {
    return 8 * std::numeric_limits<float>::epsilon() * (std::fabs(cx) + std::fabs(cy) + reach);
}

} // namespace

TriggerWorld::TriggerWorld(float cellSize)
    : _inverseCellSize(1.0f / (cellSize > 0.0f ? cellSize : 2.0f)), _margin(kLooseness / _inverseCellSize) {
    _layerMasks.fill(~uint32_t{0});
}

TriggerWorld::AreaId TriggerWorld::AddBox(int layer, Vector2 offset, Vector2 size) {
    return Allocate(Kind::Box, layer, offset, size);
}

TriggerWorld::AreaId TriggerWorld::AddCircle(int layer, Vector2 offset, float radius) {
    return Allocate(Kind::Circle, layer, offset, {radius, 0.0f});
}

TriggerWorld::AreaId TriggerWorld::Allocate(Kind kind, int layer, Vector2 offset, Vector2 size) {
    AreaId id;
    if (!_free.empty()) {
        id = _free.back();
        _free.pop_back();
    } else {
        id = static_cast<AreaId>(_areas.size());
        _areas.emplace_back();
        _shapes.emplace_back();
        _ranges.emplace_back();
        _rejoined.emplace_back();
        _loose.emplace_back();
        _outlines.emplace_back();
        _isFast.emplace_back();
        _pairedFast.emplace_back();
        if (_enabledBits.size() * 64 < _areas.size()) _enabledBits.push_back(0);
        // Room for a fair number of pairs per area, made while the areas are created (as the scene is
        // built), so that a busier moment than any before seldom grows the pair lists in play.
        const size_t pairs = kPairsPerArea * _areas.size();
        // The candidates are a few times the pairs; the touching ones are sifted from them, and the lists of
        // this step's and the last step's touching pairs swap places each step: room for as many in each.
        Reserve(_candidatePairs, kCandidatesPerPair * pairs);
        Reserve(_candidateTouching, kCandidatesPerPair * pairs);
        Reserve(_calmTouching, kCandidatesPerPair * pairs);
        Reserve(_touching, kCandidatesPerPair * pairs);
        Reserve(_next, kCandidatesPerPair * pairs);
        Reserve(_entered, pairs);
        Reserve(_events, pairs);
        Reserve(_fastTouching, pairs);
        Reserve(_lastFastTouching, pairs);
        Reserve(_sortScratch, pairs);
        for (auto* changes : {&_calmLeaves, &_calmEnters, &_leftCalm, &_fastLeaves, &_fastEnters})
            Reserve(*changes, pairs);
        Reserve(_fast, _areas.size());
        Reserve(_changed, _areas.size());
        Reserve(_fastByLayer, _areas.size());
        Reserve(_active, _areas.size());
        Reserve(_byLayer, _areas.size());
        Reserve(_oversized, _areas.size());
        MakeGridRoom(kListingsPerArea * _areas.size());
    }
    Area& area = _areas[id];
    area = Area{};
    _rejoined[id] = 0;
    _outlines[id] = Outline{};
    MakeFast(id);
    area.kind = kind;
    area.inUse = true;
    area.enabled = true;
    area.layer = layer;
    area.offset = offset;
    area.size = size;
    MarkEnabled(id, true);
    return id;
}

void TriggerWorld::SetBox(AreaId id, Vector2 offset, Vector2 size) {
    if (!Live(id)) return;
    Area& area = _areas[id];
    area.kind = Kind::Box;
    area.offset = offset;
    area.size = size;
    area.dirty = true;
}

void TriggerWorld::SetCircle(AreaId id, Vector2 offset, float radius) {
    if (!Live(id)) return;
    Area& area = _areas[id];
    area.kind = Kind::Circle;
    area.offset = offset;
    area.size = {radius, 0.0f};
    area.dirty = true;
}

void TriggerWorld::SetPose(AreaId id, Vector2 position, float rotationDegrees, Vector2 scale) {
    if (!Live(id)) return;
    Area& area = _areas[id];
    // The scene sets every pose every step; most of them do not change.
    if (area.position == position && area.rotation == rotationDegrees && area.scale == scale) return;
    area.position = position;
    area.rotation = rotationDegrees;
    area.scale = scale;
    area.dirty = true;
}

void TriggerWorld::SetEnabled(AreaId id, bool enabled) {
    if (!Live(id)) return;
    Area& area = _areas[id];
    if (area.enabled && !enabled) _rejoined[id] = _anyRejoined = true;
    if (!enabled) {
        MarkChanged(id);
        _outlines[id].flags &= ~kTakesPart;
    }
    const bool arrives = !area.enabled && enabled;
    area.enabled = enabled;
    if (arrives) MakeFast(id);
    MarkEnabled(id, enabled);
}

void TriggerWorld::SetLayer(AreaId id, int layer) {
    if (!Live(id) || _areas[id].layer == layer) return;
    _areas[id].layer = layer;
    MakeFast(id);
}

void TriggerWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) return;
    if (LayersCollide(layerA, layerB) != collide) _regroup = true;
    if (collide) {
        _layerMasks[layerA] |= 1u << layerB;
        _layerMasks[layerB] |= 1u << layerA;
    } else {
        _layerMasks[layerA] &= ~(1u << layerB);
        _layerMasks[layerB] &= ~(1u << layerA);
    }
}

bool TriggerWorld::LayersCollide(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) return false;
    return (_layerMasks[layerA] >> layerB) & 1u;
}

void TriggerWorld::Remove(AreaId id) {
    if (!Live(id)) return;
    _areas[id] = Area{};
    _rejoined[id] = 0;
    MarkChanged(id);
    _outlines[id].flags &= ~kTakesPart;
    MarkEnabled(id, false);
    _removed.push_back(id);
}

bool TriggerWorld::Touching(AreaId a, AreaId b) const {
    if (a == b || a >= _areas.size() || b >= _areas.size()) return false;
    const uint64_t key = PairKey(a, b);
    if (_pairedFast[a] | _pairedFast[b])
        return std::binary_search(_fastTouching.begin(), _fastTouching.end(), key);
    const auto it = std::lower_bound(_candidatePairs.begin(), _candidatePairs.end(), key);
    return it != _candidatePairs.end() && *it == key && _candidateTouching[it - _candidatePairs.begin()] != 0;
}

void TriggerWorld::Step() {
    _free.insert(_free.end(), _retiring.begin(), _retiring.end());
    _retiring.clear();

    ForEachEnabled([&](AreaId id) {
        Area& area = _areas[id];
        if (area.dirty) {
            const float x = _shapes[id].cx, y = _shapes[id].cy;
            UpdateShape(id);
            const Vector2 move = area.shaped ? Vector2{_shapes[id].cx - x, _shapes[id].cy - y} : Vector2{};
            area.stride = std::max(std::fabs(move.x), std::fabs(move.y));
            area.steady = area.shaped && area.stillSteps == 0;
            area.lastMove = area.move;
            area.move = move;
            area.shaped = true;
            if (!_isFast[id] && !StaysInside(id)) MakeFast(id);
            area.dirty = false;
            area.stillSteps = 0;
        } else if (area.stillSteps < kStandingSteps) {
            ++area.stillSteps;
        }
    });
    // The grid is built anew once the tests of pairing the fast areas afresh, beyond those of the step right
    // after the last build, add up to as many as that build made: their number grows as areas leave their
    // loose bounds, a build starts over.
    _extraFastTests += _fastTests > _fastTestsAfterBuild ? _fastTests - _fastTestsAfterBuild : 0;
    if (!_regroup && (_extraFastTests > _buildTests || !ListFastAreas())) _regroup = true;
    ++_stepsSinceBuild;
    if (_regroup) {
        _stepsBetweenBuilds = _stepsSinceBuild;
        _stepsSinceBuild = 0;
        GatherTouching();
        FindCandidates();
        TestCandidates();
        ListFastAreas();
        PairFastAreas();
        _fastTestsAfterBuild = _fastTests;
        _extraFastTests = 0;
        JoinTouching();
        DiffPairs();
    } else {
        RetestCandidates();
        _lastFastTouching.swap(_fastTouching);
        PairFastAreas();
        DiffFastPairs();
        EmitChanges();
    }
    for (AreaId id : _fast)
        _pairedFast[id] = 1;
    for (AreaId id : _changed)
        _outlines[id].flags &= ~kChanged;
    _changed.clear();

    if (_anyRejoined) {
        std::fill(_rejoined.begin(), _rejoined.end(), 0);
        _anyRejoined = false;
    }
    _retiring.insert(_retiring.end(), _removed.begin(), _removed.end());
    _removed.clear();
}

void TriggerWorld::UpdateShape(AreaId id) {
    const Area& area = _areas[id];
    Shape& shape = _shapes[id];
    float c, s;
    Rotation(area.rotation, c, s);
    float ox = area.offset.x * area.scale.x;
    float oy = area.offset.y * area.scale.y;
    shape.cx = area.position.x + c * ox - s * oy;
    shape.cy = area.position.y + s * ox + c * oy;
    shape.kind = area.kind;
    if (area.kind == Kind::Box) {
        float hx = std::fabs(area.size.x * area.scale.x) * 0.5f;
        float hy = std::fabs(area.size.y * area.scale.y) * 0.5f;
        shape.ex = std::fabs(c) * hx + std::fabs(s) * hy;
        shape.ey = std::fabs(s) * hx + std::fabs(c) * hy;
        shape.radius = 0.0f;
        shape.turned = c != 0.0f && s != 0.0f;
        if (shape.turned) {
            shape.ux = c, shape.uy = s, shape.hx = hx, shape.hy = hy;
        } else {
            shape.ux = 1.0f, shape.uy = 0.0f, shape.hx = shape.ex, shape.hy = shape.ey;
        }
    } else {
        shape.ex = shape.ey = 0.0f;
        shape.radius = std::fabs(area.size.x) * std::max(std::fabs(area.scale.x), std::fabs(area.scale.y));
        shape.turned = false;
        shape.ux = 1.0f, shape.uy = 0.0f, shape.hx = shape.hy = 0.0f;
    }
    shape.valid = std::isfinite(shape.cx) && std::isfinite(shape.cy) && std::isfinite(shape.ex + shape.ey) &&
                  std::isfinite(shape.radius);
    MarkChanged(id);
    Outline& outline = _outlines[id];
    const uint32_t flags = (outline.flags & (kTakesPart | kFast | kChanged)) | (shape.turned ? kTurned : 0u);
    outline = {shape.cx, shape.cy, shape.ex, shape.ey, shape.radius, flags};
}

bool TriggerWorld::Sweeps(AreaId id) const {
    const Area& area = _areas[id];
    if (!area.steady || area.stillSteps != 0 || area.stride == 0.0f) return false;
    // The same move as at the Step before, but for the rounding of the positions.
    const float slack = Slack(_shapes[id].cx, _shapes[id].cy, 0.0f);
    return std::fabs(area.move.x - area.lastMove.x) <= slack &&
           std::fabs(area.move.y - area.lastMove.y) <= slack;
}

bool TriggerWorld::StaysInside(AreaId id) const {
    const Shape& s = _shapes[id];
    const Loose& l = _loose[id];
    if (!s.valid) return false;
    float slack = Slack(s.cx, s.cy, s.ex + s.ey + s.radius);
    return std::fabs(s.cx - l.cx) + s.ex + slack <= l.hx && std::fabs(s.cy - l.cy) + s.ey + slack <= l.hy &&
           s.radius <= l.radius;
}

// Sets the fast areas' own bounds, and lists those taking part by layer (in no particular order). Fails if
// one of them is too large to be paired through its cells.
bool TriggerWorld::ListFastAreas() {
    std::array<uint32_t, 33>& start = _fastLayerStart;
    start.fill(0);
    size_t taking = 0;
    for (AreaId id : _fast) {
        if (!Loosen(id, true)) continue;
        if (_ranges[id].cells() > kMaxCellsPerArea) return false;
        ++start[_areas[id].layer + 1];
        ++taking;
    }
    for (size_t layer = 1; layer < start.size(); ++layer)
        start[layer] += start[layer - 1];
    _fastByLayer.resize(taking);
    std::array<uint32_t, 33> cursor = start;
    for (AreaId id : _fast) {
        if ((_outlines[id].flags & kTakesPart) != 0) _fastByLayer[cursor[_areas[id].layer]++] = id;
    }
    return true;
}

void TriggerWorld::FindCandidates() {
    for (AreaId id : _fast) {
        _isFast[id] = 0;
        _pairedFast[id] = 0;
        _outlines[id].flags &= ~kFast;
    }
    _fast.clear();
    BuildGrid();
    CollectPairs();
    _regroup = false;
}

// Sets the area's loose bounds (its own ones if asked) and cell range from its shape, and whether it takes
// part.
bool TriggerWorld::Loosen(AreaId id, bool ownBounds) {
    const Area& area = _areas[id];
    Shape& shape = _shapes[id];
    // Never inside: the area's next change finds its candidates again.
    _loose[id] = {0.0f, 0.0f, -1.0f, -1.0f, -1.0f};
    _outlines[id].flags &= ~kTakesPart;
    bool layerValid = area.layer >= 0 && area.layer < 32;
    if (!area.enabled || !shape.valid || !layerValid || _layerMasks[area.layer] == 0) return false;
    shape.collidesWith = _layerMasks[area.layer];
    _outlines[id].flags |= kTakesPart;
    // The slack, twice, keeps the shape inside however the test of it rounds; at the grid it also lets
    // areas meeting exactly on a grid line share a cell however their bounds round.
    float slack = 2 * Slack(shape.cx, shape.cy, shape.ex + shape.ey + shape.radius);
    Loose& loose = _loose[id];
    if (ownBounds) {
        loose = {shape.cx, shape.cy, shape.ex, shape.ey, shape.radius};
    } else if (Sweeps(id)) {
        // From where it is to where it will be by the next build, likely, with room for the rounding of each
        // step's move.
        const float steps =
            std::clamp(static_cast<float>(_stepsBetweenBuilds), kFewestSweepSteps, kMostSweepSteps);
        const float ahead = 0.5f * steps;
        const float drift = steps * Slack(shape.cx, shape.cy, 0.0f) + slack;
        loose = {shape.cx + ahead * area.move.x, shape.cy + ahead * area.move.y,
                 shape.ex + ahead * std::fabs(area.move.x) + drift,
                 shape.ey + ahead * std::fabs(area.move.y) + drift, shape.radius};
    } else {
        const float margin =
            area.stillSteps >= kStandingSteps ? 0.0f : std::min(_margin, kMarginStrides * area.stride);
        loose = {shape.cx, shape.cy, shape.ex + margin + slack, shape.ey + margin + slack, shape.radius};
    }
    const float rx = loose.hx + loose.radius + slack;
    const float ry = loose.hy + loose.radius + slack;
    _ranges[id] = {CellCoord(loose.cx - rx, _inverseCellSize), CellCoord(loose.cy - ry, _inverseCellSize),
                   CellCoord(loose.cx + rx, _inverseCellSize), CellCoord(loose.cy + ry, _inverseCellSize)};
    return true;
}

void TriggerWorld::BuildGrid() {
    _active.clear();
    _oversized.clear();
    size_t listings = 0;
    std::array<uint32_t, 33> layerStart{};
    // Whether an area takes part is decided here for the enabled ones; disabling or removing one clears it.
    ForEachEnabled([&](AreaId id) {
        const Area& area = _areas[id];
        // Striding out of any margin, it is paired afresh every step rather than listed, unless it moves
        // straight: then its bounds sweep ahead of it.
        if (area.stillSteps == 0 && area.stride > kFastStride * _margin && !Sweeps(id) && Loosen(id, true) &&
            _ranges[id].cells() <= kMaxCellsPerArea) {
            MakeFast(id);
            return;
        }
        if (!Loosen(id, false)) return;
        int64_t cells = _ranges[id].cells();
        if (cells > kMaxCellsPerArea) {
            _oversized.push_back(id);
        } else {
            _active.push_back(id);
            ++layerStart[_areas[id].layer + 1];
            listings += static_cast<size_t>(cells);
        }
    });

    MakeGridRoom(listings);
    _hits.resize(listings);
    // A fast area's query may also meet its own out-of-date listing.
    _candidates.resize(listings + 1);
    _entryStart.resize(_areas.size());
    for (uint32_t slot : _usedSlots)
        _slotKeys[slot] = kEmptySlot;
    _usedSlots.clear();
    _cellX.clear();
    _cellY.clear();
    _cellStart.clear();
    _entryCells.clear();

    // Count the listings of each cell, then place them with a counting sort: by layer within a cell,
    // ascending ids within a layer.
    for (AreaId id : _active) {
        _entryStart[id] = static_cast<uint32_t>(_entryCells.size());
        const CellRange& r = _ranges[id];
        for (int32_t y = r.y0; y <= r.y1; ++y) {
            for (int32_t x = r.x0; x <= r.x1; ++x) {
                uint32_t cell = CellOf(x, y);
                ++_cellStart[cell];
                _entryCells.push_back(cell);
            }
        }
    }
    uint32_t start = 0;
    for (uint32_t& count : _cellStart) {
        uint32_t n = count;
        count = start;
        start += n;
    }
    _cellStart.push_back(start);
    for (size_t layer = 1; layer < layerStart.size(); ++layer)
        layerStart[layer] += layerStart[layer - 1];
    _byLayer.resize(_active.size());
    for (AreaId id : _active)
        _byLayer[layerStart[_areas[id].layer]++] = id;
    const size_t cells = _cellX.size();
    _cellListings.resize(listings);
    _columns.Resize(listings);
    _cellLayers.assign(cells, 0);
    _cellCursor.assign(_cellStart.begin(), _cellStart.end());
    for (AreaId id : _byLayer) {
        Listing listing = ListingOf(id);
        const uint32_t* entry = &_entryCells[_entryStart[id]];
        for (int64_t i = _ranges[id].cells(); i > 0; --i) {
            uint32_t cell = *entry++;
            uint32_t j = _cellCursor[cell]++;
            _cellListings[j] = listing;
            _cellLayers[cell] |= 1u << listing.layer;
            // Only a crowded cell is read column by column.
            if (_cellStart[cell + 1] - _cellStart[cell] >= kShortStretch) _columns.Set(j, listing);
        }
    }

    // The runs of one layer in each cell that holds several.
    _runStart.clear();
    _runs.clear();
    for (size_t cell = 0; cell < cells; ++cell) {
        _runStart.push_back(static_cast<uint32_t>(_runs.size()));
        uint32_t present = _cellLayers[cell];
        if ((present & (present - 1)) == 0) continue;
        for (uint32_t j = _cellStart[cell]; j < _cellStart[cell + 1]; ++j) {
            uint32_t layer = _cellListings[j].layer;
            if (_runs.size() == _runStart.back() || _runs.back().layer != layer)
                _runs.push_back({j, j, layer, 0});
            _runs.back().end = j + 1;
            _runs.back().last = _cellListings[j].id;
        }
    }
    _runStart.push_back(static_cast<uint32_t>(_runs.size()));
}

void TriggerWorld::Columns::Reserve(size_t n) {
    for (auto* column : {&cx, &cy, &hx, &hy, &radius})
        fm::Reserve(*column, n);
    fm::Reserve(x0, n);
    fm::Reserve(y0, n);
    fm::Reserve(id, n);
}

void TriggerWorld::Columns::Resize(size_t n) {
    for (auto* column : {&cx, &cy, &hx, &hy, &radius})
        column->resize(n);
    x0.resize(n);
    y0.resize(n);
    id.resize(n);
}

void TriggerWorld::Columns::Set(size_t j, const Listing& l) {
    cx[j] = l.cx, cy[j] = l.cy, hx[j] = l.hx, hy[j] = l.hy, radius[j] = l.radius;
    x0[j] = l.x0, y0[j] = l.y0;
    id[j] = l.id;
}

TriggerWorld::Listing TriggerWorld::ListingOf(AreaId id) const {
    const Loose& l = _loose[id];
    const CellRange& r = _ranges[id];
    auto layer = static_cast<uint8_t>(_areas[id].layer);
    return {l.cx, l.cy, l.hx, l.hy, l.radius, r.x0, r.y0, layer, id};
}

uint32_t TriggerWorld::CellOf(int32_t cx, int32_t cy) {
    if (2 * (_cellX.size() + 1) > _slotKeys.size()) Rehash(2 * _slotKeys.size());
    uint64_t key = CellKey(cx, cy);
    uint32_t mask = static_cast<uint32_t>(_slotKeys.size() - 1);
    for (uint32_t slot = CellHash(key) & mask;; slot = (slot + 1) & mask) {
        if (_slotKeys[slot] == key) return _slotCells[slot];
        if (_slotKeys[slot] == kEmptySlot) {
            auto cell = static_cast<uint32_t>(_cellX.size());
            _slotKeys[slot] = key;
            _slotCells[slot] = cell;
            _usedSlots.push_back(slot);
            _cellX.push_back(cx);
            _cellY.push_back(cy);
            _cellStart.push_back(0);
            return cell;
        }
    }
}

// Capacity for the worst case up front, so that filling the grid never reallocates.
void TriggerWorld::MakeGridRoom(size_t listings) {
    Reserve(_cellX, listings);
    Reserve(_cellY, listings);
    Reserve(_cellStart, listings + 1);
    Reserve(_cellCursor, listings + 1);
    Reserve(_cellLayers, listings);
    Reserve(_runStart, listings + 1);
    Reserve(_runs, listings);
    Reserve(_runCursor, listings);
    Reserve(_entryCells, listings);
    Reserve(_cellListings, listings);
    _columns.Reserve(listings);
    Reserve(_hits, listings);
    Reserve(_candidates, listings + 1);
    Reserve(_usedSlots, listings);
    // No area pairs with more areas than there are.
    Reserve(_merged, _areas.size());
    Reserve(_stretches, _areas.size() + 1);
    // Each cell holds a listing at least: sized by the listings, the cell table stops growing once they do.
    size_t slots = std::max<size_t>(_slotKeys.size(), 256);
    while (2 * (listings + 1) > slots)
        slots *= 2;
    if (slots != _slotKeys.size()) Rehash(slots);
}

void TriggerWorld::Rehash(size_t slots) {
    _slotKeys.assign(slots, kEmptySlot);
    _slotCells.resize(slots);
    _usedSlots.clear();
    auto mask = static_cast<uint32_t>(slots - 1);
    for (uint32_t cell = 0; cell < _cellX.size(); ++cell) {
        uint64_t key = CellKey(_cellX[cell], _cellY[cell]);
        uint32_t slot = CellHash(key) & mask;
        while (_slotKeys[slot] != kEmptySlot)
            slot = (slot + 1) & mask;
        _slotKeys[slot] = key;
        _slotCells[slot] = cell;
        _usedSlots.push_back(slot);
    }
}

namespace {

// max(g, 0) without a branch.
float Positive(float g) {
    return (g + std::fabs(g)) * 0.5f;
}

// The gap between a box part with half extents (hx, hy) and a point at (dx, dy) from its centre, against
// a radius: the test of an aligned box or circle against another (summed extents and radii), and of a
// circle against a turned box in the box's frame.
bool RoundedOverlap(float dx, float dy, float hx, float hy, float radius) {
    float gx = Positive(std::fabs(dx) - hx);
    float gy = Positive(std::fabs(dy) - hy);
    return gx * gx + gy * gy <= radius * radius;
}

} // namespace

void TriggerWorld::MarkChanged(AreaId id) {
    if ((_outlines[id].flags & kChanged) != 0) return;
    _outlines[id].flags |= kChanged;
    _changed.push_back(id);
}

void TriggerWorld::MakeFast(AreaId id) {
    _outlines[id].flags |= kFast;
    if (_isFast[id]) return;
    _isFast[id] = 1;
    _fast.push_back(id);
}

uint32_t TriggerWorld::FindCell(int32_t cx, int32_t cy) const {
    uint64_t key = CellKey(cx, cy);
    auto mask = static_cast<uint32_t>(_slotKeys.size() - 1);
    for (uint32_t slot = CellHash(key) & mask;; slot = (slot + 1) & mask) {
        if (_slotKeys[slot] == key) return _slotCells[slot];
        if (_slotKeys[slot] == kEmptySlot) return kNoCell;
    }
}

// Visits the areas in ascending id order and pairs each with the higher ids of its cells, on the layers it
// meets, so the pairs come out grouped by their lower id and only each group needs sorting.
// Tests the area listed as la against the listings j..end of the cell at (cx, cy), and appends those that
// pass to the candidates from count on; returns the new count. A pair sharing several cells counts only in
// the first of them. The outcome is a coin toss for the branch predictor: every listing is written to the
// candidates, kept only if it passed.
size_t TriggerWorld::TestStretch(const Listing& la, int32_t cx, int32_t cy, uint32_t j, uint32_t end,
                                 uint32_t* candidates, size_t count) {
    if (end - j < kShortStretch) {
        const Listing* listings = _cellListings.data();
        for (; j < end; ++j) {
            const Listing& lb = listings[j];
            bool hit = (std::max(la.x0, lb.x0) == cx) & (std::max(la.y0, lb.y0) == cy) &
                       RoundedOverlap(lb.cx - la.cx, lb.cy - la.cy, la.hx + lb.hx, la.hy + lb.hy,
                                      la.radius + lb.radius);
            candidates[count] = lb.id;
            count += hit;
        }
        return count;
    }
    // A long stretch column by column, so the compiler tests several listings at once.
    const uint32_t n = end - j;
    const float* bcx = _columns.cx.data() + j;
    const float* bcy = _columns.cy.data() + j;
    const float* bhx = _columns.hx.data() + j;
    const float* bhy = _columns.hy.data() + j;
    const int32_t* bx0 = _columns.x0.data() + j;
    const int32_t* by0 = _columns.y0.data() + j;
    const float* br = _columns.radius.data() + j;
    const AreaId* bid = _columns.id.data() + j;
    uint32_t* hits = _hits.data();
    for (uint32_t k = 0; k < n; ++k) {
        hits[k] =
            (std::max(la.x0, bx0[k]) == cx) & (std::max(la.y0, by0[k]) == cy) &
            RoundedOverlap(bcx[k] - la.cx, bcy[k] - la.cy, la.hx + bhx[k], la.hy + bhy[k], la.radius + br[k]);
    }
    for (uint32_t k = 0; k < n; ++k) {
        candidates[count] = bid[k];
        count += hits[k];
    }
    return count;
}

void TriggerWorld::CollectPairs() {
    _candidatePairs.clear();
    _buildTests = _oversized.size() * _active.size();
    _cellCursor.assign(_cellStart.begin(), _cellStart.end());
    _runCursor.resize(_runs.size());
    for (size_t r = 0; r < _runs.size(); ++r)
        _runCursor[r] = _runs[r].begin;
    const Listing* listings = _cellListings.data();
    uint32_t* candidates = _candidates.data();
    for (AreaId a : _active) {
        const Shape& sa = _shapes[a];
        const Listing la = ListingOf(a);
        size_t count = 0;
        int32_t cx = 0, cy = 0;
        // The areas are visited in ascending ids, so a stretch's cursor only moves on; in a stretch of a's
        // own layer every lower id has passed, and a is the next listing.
        auto skip = [&](uint32_t& cursor, uint32_t end, uint32_t layer) {
            if (layer == la.layer) {
                ++cursor;
                return;
            }
            while (cursor < end && listings[cursor].id <= a)
                ++cursor;
        };
        auto test = [&](uint32_t j, uint32_t end) {
            _buildTests += end - j;
            count = TestStretch(la, cx, cy, j, end, candidates, count);
        };
        const uint32_t* entry = &_entryCells[_entryStart[a]];
        for (int64_t k = _ranges[a].cells(); k > 0; --k) {
            uint32_t cell = *entry++;
            uint32_t present = _cellLayers[cell];
            uint32_t layers = sa.collidesWith & present;
            if (layers == 0) continue;
            cx = _cellX[cell];
            cy = _cellY[cell];
            if ((present & (present - 1)) == 0) {
                // A cell of a's layer alone is one stretch, and a is its next listing.
                test(++_cellCursor[cell], _cellStart[cell + 1]);
                continue;
            }
            for (uint32_t r = _runStart[cell]; r < _runStart[cell + 1]; ++r) {
                const Run& run = _runs[r];
                // A run whose ids all lie below a holds nothing more to pair with a.
                if (((layers >> run.layer) & 1u) == 0 || run.last <= a) continue;
                skip(_runCursor[r], run.end, run.layer);
                test(_runCursor[r], run.end);
            }
        }
        size_t group = _candidatePairs.size();
        for (size_t i = 0; i < count; ++i)
            _candidatePairs.push_back(PairKey(a, candidates[i]));
        if (_candidatePairs.size() - group > kInsertionSortLimit) {
            SortGroup(group);
            continue;
        }
        // Insertion sort: a group holds a handful of pairs.
        std::vector<uint64_t>& keys = _candidatePairs;
        for (size_t i = group + 1; i < keys.size(); ++i) {
            uint64_t key = keys[i];
            size_t j = i;
            for (; j > group && keys[j - 1] > key; --j)
                keys[j] = keys[j - 1];
            keys[j] = key;
        }
    }
    if (_oversized.empty()) return;
    for (size_t i = 0; i < _oversized.size(); ++i) {
        AreaId a = _oversized[i];
        auto test = [&](AreaId b) {
            const Loose& la = _loose[a];
            const Loose& lb = _loose[b];
            if (((_shapes[a].collidesWith >> _areas[b].layer) & 1u) &&
                RoundedOverlap(lb.cx - la.cx, lb.cy - la.cy, la.hx + lb.hx, la.hy + lb.hy,
                               la.radius + lb.radius))
                _candidatePairs.push_back(PairKey(a, b));
        };
        for (AreaId b : _active)
            test(b);
        for (size_t j = i + 1; j < _oversized.size(); ++j)
            test(_oversized[j]);
    }
    std::sort(_candidatePairs.begin(), _candidatePairs.end());
}

// A large group is a few ascending stretches, one per cell and layer it was read from: neighbouring stretches
// are merged, back and forth through a scratch buffer, until one is left.
void TriggerWorld::SortGroup(size_t group) {
    uint64_t* keys = _candidatePairs.data() + group;
    const size_t n = _candidatePairs.size() - group;
    _stretches.clear();
    _stretches.push_back(0);
    for (size_t i = 1; i < n; ++i) {
        if (keys[i] < keys[i - 1]) _stretches.push_back(static_cast<uint32_t>(i));
    }
    if (_stretches.size() == 1) return;
    _stretches.push_back(static_cast<uint32_t>(n));
    _merged.resize(n);
    uint64_t* from = keys;
    uint64_t* to = _merged.data();
    std::vector<uint32_t>& b = _stretches;
    while (b.size() > 2) {
        size_t kept = 0, k = 0;
        for (; k + 2 < b.size(); k += 2) {
            std::merge(from + b[k], from + b[k + 1], from + b[k + 1], from + b[k + 2], to + b[k]);
            b[kept++] = b[k];
        }
        if (k + 1 < b.size()) {
            std::copy(from + b[k], from + b[k + 1], to + b[k]);
            b[kept++] = b[k];
        }
        b[kept++] = static_cast<uint32_t>(n);
        b.resize(kept);
        std::swap(from, to);
    }
    if (from != keys) std::copy(from, from + n, keys);
}

// Exact test of two areas, at least one of them a turned box, whose bounds overlap.
bool TriggerWorld::TurnedOverlap(const Shape& a, const Shape& b) {
    float dx = b.cx - a.cx;
    float dy = b.cy - a.cy;
    if (a.kind == Kind::Circle) return TurnedOverlap(b, a);
    if (b.kind == Kind::Circle) {
        return RoundedOverlap(dx * a.ux + dy * a.uy, dy * a.ux - dx * a.uy, a.hx, a.hy, b.radius);
    }
    // Separating axis test on the four edge normals.
    auto extentOfB = [&](float ax, float ay) {
        return b.hx * std::fabs(b.ux * ax + b.uy * ay) + b.hy * std::fabs(b.ux * ay - b.uy * ax);
    };
    auto extentOfA = [&](float ax, float ay) {
        return a.hx * std::fabs(a.ux * ax + a.uy * ay) + a.hy * std::fabs(a.ux * ay - a.uy * ax);
    };
    return std::fabs(dx * a.ux + dy * a.uy) <= a.hx + extentOfB(a.ux, a.uy) &&
           std::fabs(dy * a.ux - dx * a.uy) <= a.hy + extentOfB(-a.uy, a.ux) &&
           std::fabs(dx * b.ux + dy * b.uy) <= b.hx + extentOfA(b.ux, b.uy) &&
           std::fabs(dy * b.ux - dx * b.uy) <= b.hy + extentOfA(-b.uy, b.ux);
}

// Both areas take part and their shapes meet. Turned boxes are few: they take the branch, and the common
// case runs without one.
bool TriggerWorld::Overlap(const Outline& oa, const Outline& ob, AreaId a, AreaId b) const {
    bool hit =
        (oa.flags & ob.flags & kTakesPart) &
        RoundedOverlap(ob.cx - oa.cx, ob.cy - oa.cy, oa.ex + ob.ex, oa.ey + ob.ey, oa.radius + ob.radius);
    if (hit & (((oa.flags | ob.flags) & kTurned) != 0)) hit = TurnedOverlap(_shapes[a], _shapes[b]);
    return hit;
}

// The exact test of every candidate just found, in the candidates' order, and the candidates grouped by
// their lower id. The outcome is a coin toss for the branch predictor: every pair is written, kept only if
// it touches.
void TriggerWorld::TestCandidates() {
    const size_t n = _candidatePairs.size();
    const uint64_t* keys = _candidatePairs.data();
    Reserve(_candidateGroups, _areas.size());
    _candidateGroups.clear();
    for (size_t i = 0; i < n; ++i) {
        const auto a = static_cast<AreaId>(keys[i] >> 32);
        if (_candidateGroups.empty() || _candidateGroups.back().a != a) _candidateGroups.push_back({a, 0});
        _candidateGroups.back().end = static_cast<uint32_t>(i + 1);
    }
    Reserve(_calmTouching, n);
    Reserve(_candidateTouching, n);
    _calmTouching.resize(n);
    _candidateTouching.resize(n);
    size_t count = 0;
    uint8_t* outcomes = _candidateTouching.data();
    const Outline* outlines = _outlines.data();
    uint64_t* next = _calmTouching.data();
    for (size_t i = 0; i < n; ++i) {
        const uint64_t key = keys[i];
        const auto a = static_cast<AreaId>(key >> 32);
        const auto b = static_cast<AreaId>(key & 0xFFFFFFFFu);
        const bool hit = Overlap(outlines[a], outlines[b], a, b);
        outcomes[i] = hit;
        next[count] = key;
        count += hit;
    }
    _calmTouching.resize(count);
}

// Between two grid builds the calm areas' candidates stay, and so does the outcome of a pair whose areas are
// both as they were: only pairs with a changed area are tested again, and the outcomes that differ are the
// calm pairs' leaves and enters, in pair order. A pair with a fast area is left to PairFastAreas; if it
// touched as a calm pair at the last Step, it is noted for the fast pairs' diff.
void TriggerWorld::RetestCandidates() {
    _calmLeaves.clear();
    _calmEnters.clear();
    _leftCalm.clear();
    // Read through plain pointers: the outcomes are bytes, which the compiler must assume alias everything.
    const uint64_t* keys = _candidatePairs.data();
    uint8_t* outcomes = _candidateTouching.data();
    const Outline* outlines = _outlines.data();
    const uint8_t* pairedFast = _pairedFast.data();
    size_t i = 0;
    for (const CandidateGroup& group : _candidateGroups) {
        const Outline oa = outlines[group.a];
        for (; i < group.end; ++i) {
            const uint64_t key = keys[i];
            const auto b = static_cast<AreaId>(key & 0xFFFFFFFFu);
            const Outline& ob = outlines[b];
            const uint32_t flags = oa.flags | ob.flags;
            if ((flags & kFast) != 0) {
                if (outcomes[i] != 0 && (pairedFast[group.a] | pairedFast[b]) == 0) _leftCalm.push_back(key);
                continue;
            }
            if ((flags & kChanged) == 0) continue;
            const bool touching = Overlap(oa, ob, group.a, b);
            if (touching == (outcomes[i] != 0)) continue;
            (touching ? _calmEnters : _calmLeaves).push_back(key);
            outcomes[i] = touching;
        }
    }
}

// The pairs touching at the last Step, as the two tiers hold them: the calm candidates that touched, with no
// area that was fast then, and the fast areas' pairs.
void TriggerWorld::GatherTouching() {
    const size_t n = _candidatePairs.size();
    Reserve(_calmTouching, n);
    _calmTouching.resize(n);
    const uint64_t* keys = _candidatePairs.data();
    const uint8_t* outcomes = _candidateTouching.data();
    const uint8_t* pairedFast = _pairedFast.data();
    uint64_t* calm = _calmTouching.data();
    // Every key is written, kept only if it counts: which ones do is a coin toss for the branch predictor.
    size_t count = 0;
    for (size_t i = 0; i < n; ++i) {
        const uint64_t key = keys[i];
        calm[count] = key;
        count += (outcomes[i] != 0) & ((pairedFast[key >> 32] | pairedFast[key & 0xFFFFFFFFu]) == 0);
    }
    _calmTouching.resize(count);
    Reserve(_touching, _calmTouching.size() + _fastTouching.size());
    _touching.resize(_calmTouching.size() + _fastTouching.size());
    std::merge(_calmTouching.begin(), _calmTouching.end(), _fastTouching.begin(), _fastTouching.end(),
               _touching.begin());
}

// The fast pairs' leaves and enters: the pairs with a fast area that touched at the last Step (as fast pairs,
// or as calm ones whose area has turned fast since) against those touching now, both in order.
void TriggerWorld::DiffFastPairs() {
    _fastLeaves.clear();
    _fastEnters.clear();
    auto rejoined = [&](uint64_t key) {
        return _anyRejoined && (_rejoined[key >> 32] | _rejoined[key & 0xFFFFFFFFu]) != 0;
    };
    const uint64_t* last = _lastFastTouching.data();
    const uint64_t* lastEnd = last + _lastFastTouching.size();
    const uint64_t* left = _leftCalm.data();
    const uint64_t* leftEnd = left + _leftCalm.size();
    size_t j = 0;
    const size_t n = _fastTouching.size();
    for (;;) {
        uint64_t before;
        if (last != lastEnd && (left == leftEnd || *last < *left)) {
            before = *last++;
        } else if (left != leftEnd) {
            before = *left++;
        } else {
            break;
        }
        for (; j < n && _fastTouching[j] < before; ++j)
            _fastEnters.push_back(_fastTouching[j]);
        if (j < n && _fastTouching[j] == before) {
            if (rejoined(before)) {
                _fastLeaves.push_back(before);
                _fastEnters.push_back(before);
            }
            ++j;
        } else {
            _fastLeaves.push_back(before);
        }
    }
    _fastEnters.insert(_fastEnters.end(), _fastTouching.begin() + static_cast<std::ptrdiff_t>(j),
                       _fastTouching.end());
}

// The leaves of both tiers in pair order, then their enters.
void TriggerWorld::EmitChanges() {
    // Read through plain pointers: the events written cannot alias the lists as far as the compiler knows.
    auto emitMerged = [&](const std::vector<uint64_t>& a, const std::vector<uint64_t>& b, bool enter) {
        const uint64_t *i = a.data(), *iEnd = i + a.size();
        const uint64_t *j = b.data(), *jEnd = j + b.size();
        while (i != iEnd || j != jEnd) {
            const bool fromA = j == jEnd || (i != iEnd && *i < *j);
            Emit(fromA ? *i++ : *j++, enter);
        }
    };
    emitMerged(_calmLeaves, _fastLeaves, false);
    emitMerged(_calmEnters, _fastEnters, true);
}

// Every fast area taking part against the grid of the calm ones, and against the fast areas of the layers
// it meets, with its own bounds: its touching pairs, found afresh.
void TriggerWorld::PairFastAreas() {
    _fastTouching.clear();
    _fastTests = _fast.size() * _oversized.size();
    const Outline* outlines = _outlines.data();
    for (AreaId a : _fastByLayer) {
        PairWithGrid(a);
        const Outline oa = outlines[a];
        // Two fast areas pair once: from the lower layer, or from the lower id on one layer.
        const auto own = static_cast<unsigned>(_areas[a].layer);
        for (uint32_t layers = _shapes[a].collidesWith >> own << own; layers != 0; layers &= layers - 1) {
            const auto layer = static_cast<unsigned>(std::countr_zero(layers));
            _fastTests += _fastLayerStart[layer + 1] - _fastLayerStart[layer];
            for (uint32_t k = _fastLayerStart[layer]; k < _fastLayerStart[layer + 1]; ++k) {
                const AreaId b = _fastByLayer[k];
                if ((layer != own || b > a) && Overlap(oa, outlines[b], a, b))
                    _fastTouching.push_back(PairKey(a, b));
            }
        }
    }
    SortKeys(_fastTouching);
}

// Sorts pair keys a byte at a time, from the lowest, through a scratch list; bytes that all keys share
// (the high bytes of small ids) are passed over. Cheaper than comparisons for the scattered keys of the
// fast areas in a crowd; a few keys, as in a small fight, cost less to compare than to count.
void TriggerWorld::SortKeys(std::vector<uint64_t>& keys) {
    const size_t n = keys.size();
    if (n < kCountedSortFrom) {
        std::sort(keys.begin(), keys.end());
        return;
    }
    Reserve(_sortScratch, n);
    _sortScratch.resize(n);
    uint64_t* from = keys.data();
    uint64_t* to = _sortScratch.data();
    uint64_t varying = 0; // the bits in which some key differs from the first
    for (size_t i = 0; i < n; ++i)
        varying |= from[i] ^ from[0];
    for (int shift = 0; shift < 64; shift += 8) {
        if (((varying >> shift) & 0xFF) == 0) continue;
        std::array<uint32_t, 256> counts{};
        for (size_t i = 0; i < n; ++i)
            ++counts[(from[i] >> shift) & 0xFF];
        uint32_t start = 0;
        for (uint32_t& count : counts) {
            const uint32_t c = count;
            count = start;
            start += c;
        }
        for (size_t i = 0; i < n; ++i)
            to[counts[(from[i] >> shift) & 0xFF]++] = from[i];
        std::swap(from, to);
    }
    if (from != keys.data()) std::copy(from, from + n, keys.data());
}

// The calm areas the fast area a touches: the grid's listings in a's cells, on the layers it meets, whose
// loose bounds reach a's own bounds, then the shapes themselves. A listing of a fast area is out of date.
void TriggerWorld::PairWithGrid(AreaId a) {
    const Listing la = ListingOf(a);
    const uint32_t collidesWith = _shapes[a].collidesWith;
    uint32_t* candidates = _candidates.data();
    size_t count = 0;
    const CellRange& r = _ranges[a];
    for (int32_t cy = r.y0; cy <= r.y1; ++cy) {
        for (int32_t cx = r.x0; cx <= r.x1; ++cx) {
            const uint32_t cell = FindCell(cx, cy);
            if (cell == kNoCell) continue;
            const uint32_t present = _cellLayers[cell];
            const uint32_t layers = collidesWith & present;
            if (layers == 0) continue;
            auto test = [&](uint32_t j, uint32_t end) {
                _fastTests += end - j;
                count = TestStretch(la, cx, cy, j, end, candidates, count);
            };
            if ((present & (present - 1)) == 0) {
                test(_cellStart[cell], _cellStart[cell + 1]);
                continue;
            }
            for (uint32_t run = _runStart[cell]; run < _runStart[cell + 1]; ++run) {
                if (((layers >> _runs[run].layer) & 1u) != 0) test(_runs[run].begin, _runs[run].end);
            }
        }
    }
    const Outline* outlines = _outlines.data();
    const Outline oa = outlines[a];
    for (size_t i = 0; i < count; ++i) {
        const AreaId b = candidates[i];
        if ((outlines[b].flags & kFast) == 0 && Overlap(oa, outlines[b], a, b))
            _fastTouching.push_back(PairKey(a, b));
    }
    for (AreaId b : _oversized) {
        if ((outlines[b].flags & kFast) == 0 && ((collidesWith >> _areas[b].layer) & 1u) != 0 &&
            Overlap(oa, outlines[b], a, b))
            _fastTouching.push_back(PairKey(a, b));
    }
}

// The touching pairs of both tiers, in order: no pair is in both.
void TriggerWorld::JoinTouching() {
    Reserve(_next, _calmTouching.size() + _fastTouching.size());
    _next.resize(_calmTouching.size() + _fastTouching.size());
    std::merge(_calmTouching.begin(), _calmTouching.end(), _fastTouching.begin(), _fastTouching.end(),
               _next.begin());
}

void TriggerWorld::Emit(uint64_t key, bool enter) {
    auto lo = static_cast<AreaId>(key >> 32);
    auto hi = static_cast<AreaId>(key & 0xFFFFFFFFu);
    _events.push_back({lo, hi, enter});
    _events.push_back({hi, lo, enter});
}

// One merge of the old and new sorted pairs. Leaves are written as they are found, enters kept aside
// and written after them.
void TriggerWorld::DiffPairs() {
    auto emit = [&](uint64_t key, bool enter) { Emit(key, enter); };
    auto rejoined = [&](uint64_t key) {
        return _anyRejoined && (_rejoined[key >> 32] | _rejoined[key & 0xFFFFFFFFu]) != 0;
    };
    _entered.clear();
    size_t i = 0, j = 0;
    while (i < _touching.size() && j < _next.size()) {
        uint64_t before = _touching[i];
        uint64_t now = _next[j];
        if (before == now) {
            if (rejoined(now)) {
                emit(now, false);
                _entered.push_back(now);
            }
            ++i, ++j;
        } else if (before < now) {
            emit(before, false);
            ++i;
        } else {
            _entered.push_back(now);
            ++j;
        }
    }
    for (; i < _touching.size(); ++i)
        emit(_touching[i], false);
    _entered.insert(_entered.end(), _next.begin() + static_cast<std::ptrdiff_t>(j), _next.end());
    for (uint64_t key : _entered)
        emit(key, true);
}

} // namespace fm
