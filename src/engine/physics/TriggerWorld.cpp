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
// The grid is built anew once more than one area in this many has been found again since it was built.
constexpr size_t kRebuildShare = 8;
// A scene that finds the candidates of more than one area in this many again right after they were found
// with margins moves too much for margins: it finds them with the areas' own bounds until a probe, every
// this many builds, tries margins again.
constexpr size_t kBusyShare = 64;
constexpr int kExactBuildsPerProbe = 16;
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
        _refindFlags.emplace_back();
        if (_enabledBits.size() * 64 < _areas.size()) _enabledBits.push_back(0);
        // Room for a fair number of pairs per area, made while the areas are created (as the scene is
        // built), so that a busier moment than any before seldom grows the pair lists in play.
        const size_t pairs = kPairsPerArea * _areas.size();
        Reserve(_touching, pairs);
        // The candidates are a few times the pairs, and the new pairs are sifted from them in place.
        Reserve(_candidatePairs, kCandidatesPerPair * pairs);
        Reserve(_candidateTouching, kCandidatesPerPair * pairs);
        Reserve(_next, kCandidatesPerPair * pairs);
        Reserve(_entered, pairs);
        Reserve(_events, pairs);
        Reserve(_found, pairs);
        Reserve(_foldedPairs, kCandidatesPerPair * pairs);
        Reserve(_foldedTouching, kCandidatesPerPair * pairs);
        Reserve(_refinding, _areas.size());
        Reserve(_stale, _areas.size());
        Reserve(_active, _areas.size());
        Reserve(_byLayer, _areas.size());
        Reserve(_oversized, _areas.size());
        MakeGridRoom(kListingsPerArea * _areas.size());
    }
    Area& area = _areas[id];
    area = Area{};
    _rejoined[id] = 0;
    _outlines[id] = Outline{};
    Refind(id);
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
    if (!enabled) _outlines[id].flags = (_outlines[id].flags & ~kTakesPart) | kChanged;
    const bool arrives = !area.enabled && enabled;
    area.enabled = enabled;
    if (arrives) Refind(id);
    MarkEnabled(id, enabled);
}

void TriggerWorld::SetLayer(AreaId id, int layer) {
    if (!Live(id) || _areas[id].layer == layer) return;
    _areas[id].layer = layer;
    Refind(id);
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
    _outlines[id].flags = (_outlines[id].flags & ~kTakesPart) | kChanged;
    MarkEnabled(id, false);
    _removed.push_back(id);
}

bool TriggerWorld::Touching(AreaId a, AreaId b) const {
    return a != b && std::binary_search(_touching.begin(), _touching.end(), PairKey(a, b));
}

void TriggerWorld::Step() {
    _free.insert(_free.end(), _retiring.begin(), _retiring.end());
    _retiring.clear();

    ForEachEnabled([&](AreaId id) {
        Area& area = _areas[id];
        if (area.dirty) {
            UpdateShape(id);
            if (!StaysInside(id)) Refind(id);
            area.dirty = false;
            area.stillSteps = 0;
        } else if (area.stillSteps < kStandingSteps) {
            ++area.stillSteps;
        }
    });
    if (!_regroup && !_refinding.empty()) {
        if (_exactFinding) {
            // Candidates found with the areas' own bounds stand only until an area changes.
            _regroup = true;
        } else if (_builtLastStep && _refinding.size() * kBusyShare > _active.size() + _oversized.size()) {
            _regroup = true;
            _findExactly = true;
        } else if (!FoldInRefound()) {
            _regroup = true;
        }
    }
    _builtLastStep = _regroup;
    if (_regroup) {
        FindCandidates();
        TestCandidates();
        DiffPairs();
    } else if (_folded) {
        DiffPairs();
    } else {
        RetestCandidates();
    }
    _folded = false;
    _touching.swap(_next);
    for (Outline& outline : _outlines)
        outline.flags &= ~kChanged;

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
    Outline& outline = _outlines[id];
    const uint32_t flags = (outline.flags & kTakesPart) | kChanged | (shape.turned ? kTurned : 0u);
    outline = {shape.cx, shape.cy, shape.ex, shape.ey, shape.radius, flags};
}

namespace {

// A few ulps of the shape's numbers: bounds compared with this much to spare hold however they round.
float Slack(float cx, float cy, float reach) {
    return 8 * std::numeric_limits<float>::epsilon() * (std::fabs(cx) + std::fabs(cy) + reach);
}

} // namespace

bool TriggerWorld::StaysInside(AreaId id) const {
    const Shape& s = _shapes[id];
    const Loose& l = _loose[id];
    if (!s.valid || _exactFinding) return false;
    float slack = Slack(s.cx, s.cy, s.ex + s.ey + s.radius);
    return std::fabs(s.cx - l.cx) + s.ex + slack <= l.hx && std::fabs(s.cy - l.cy) + s.ey + slack <= l.hy &&
           s.radius <= l.radius;
}

void TriggerWorld::FindCandidates() {
    if (_findExactly && ++_exactBuilds > kExactBuildsPerProbe) {
        _findExactly = false;
        _exactBuilds = 0;
    }
    _exactFinding = _findExactly;
    BuildGrid();
    CollectPairs();
    _regroup = false;
    for (AreaId id : _stale)
        _refindFlags[id] = 0;
    _stale.clear();
    for (AreaId id : _refinding)
        _refindFlags[id] = 0;
    _refinding.clear();
}

// Sets the area's loose bounds and cell range from its shape, and whether it takes part.
bool TriggerWorld::Loosen(AreaId id) {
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
    if (_exactFinding) {
        loose = {shape.cx, shape.cy, shape.ex, shape.ey, shape.radius};
    } else {
        const float margin = area.stillSteps >= kStandingSteps ? 0.0f : _margin;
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
        if (!Loosen(id)) return;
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
    _candidates.resize(listings);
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
    Reserve(_candidates, listings);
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

// Of two areas the grid paired: with loose bounds, a candidate; with the areas' own bounds, a candidate if
// the shapes touch, which is all but decided unless one of them is a turned box.
bool TriggerWorld::Candidate(AreaId a, AreaId b) const {
    return !_exactFinding || ((_outlines[a].flags | _outlines[b].flags) & kTurned) == 0 ||
           TurnedOverlap(_shapes[a], _shapes[b]);
}

void TriggerWorld::Refind(AreaId id) {
    if ((_refindFlags[id] & kRefinding) != 0) return;
    _refindFlags[id] |= kRefinding;
    _refinding.push_back(id);
}

uint32_t TriggerWorld::FindCell(int32_t cx, int32_t cy) const {
    uint64_t key = CellKey(cx, cy);
    auto mask = static_cast<uint32_t>(_slotKeys.size() - 1);
    for (uint32_t slot = CellHash(key) & mask;; slot = (slot + 1) & mask) {
        if (_slotKeys[slot] == key) return _slotCells[slot];
        if (_slotKeys[slot] == kEmptySlot) return kNoCell;
    }
}

// Finds the candidates of the areas that arrived, changed layer or left their loose bounds, and only
// theirs: the grid keeps everyone else's listings, and the areas found again since it was built are
// paired among themselves directly. Their old candidates are dropped and the new ones merged in. Gives
// up, so that the grid is built anew, once too many areas have been found again since it was.
bool TriggerWorld::FoldInRefound() {
    size_t stale = _stale.size();
    for (AreaId id : _refinding) {
        if (Loosen(id) && _ranges[id].cells() > kMaxCellsPerArea) return false;
        stale += (_refindFlags[id] & kStale) == 0;
    }
    if (stale * kRebuildShare > _areas.size() || _slotKeys.empty()) return false;
    for (AreaId id : _refinding) {
        if ((_refindFlags[id] & kStale) != 0) continue;
        _refindFlags[id] |= kStale;
        _stale.push_back(id);
    }

    _found.clear();
    const Listing* listings = _cellListings.data();
    for (AreaId a : _refinding) {
        if ((_outlines[a].flags & kTakesPart) == 0) continue;
        const Listing la = ListingOf(a);
        const uint32_t collidesWith = _shapes[a].collidesWith;
        // Takes part, and meets a on its layer with its loose bounds.
        auto meets = [&](AreaId b, int layer) {
            const Loose& lb = _loose[b];
            return (_outlines[b].flags & kTakesPart) != 0 && ((collidesWith >> layer) & 1u) != 0 &&
                   RoundedOverlap(lb.cx - la.cx, lb.cy - la.cy, la.hx + lb.hx, la.hy + lb.hy,
                                  la.radius + lb.radius);
        };
        const CellRange& r = _ranges[a];
        for (int32_t cy = r.y0; cy <= r.y1; ++cy) {
            for (int32_t cx = r.x0; cx <= r.x1; ++cx) {
                const uint32_t cell = FindCell(cx, cy);
                if (cell == kNoCell) continue;
                const uint32_t present = _cellLayers[cell];
                const uint32_t layers = collidesWith & present;
                if (layers == 0) continue;
                // A listing found again since the grid was built is out of date; a pair sharing several
                // cells counts only in the first of them.
                auto test = [&](uint32_t j, uint32_t end) {
                    for (; j < end; ++j) {
                        const Listing& lb = listings[j];
                        const bool hit = (std::max(la.x0, lb.x0) == cx) & (std::max(la.y0, lb.y0) == cy) &
                                         RoundedOverlap(lb.cx - la.cx, lb.cy - la.cy, la.hx + lb.hx,
                                                        la.hy + lb.hy, la.radius + lb.radius);
                        if (hit && (_refindFlags[lb.id] & kStale) == 0 &&
                            (_outlines[lb.id].flags & kTakesPart) != 0)
                            _found.push_back(PairKey(a, lb.id));
                    }
                };
                if ((present & (present - 1)) == 0) {
                    test(_cellStart[cell], _cellStart[cell + 1]);
                    continue;
                }
                for (uint32_t r = _runStart[cell]; r < _runStart[cell + 1]; ++r) {
                    if (((layers >> _runs[r].layer) & 1u) != 0) test(_runs[r].begin, _runs[r].end);
                }
            }
        }
        for (AreaId b : _oversized) {
            if ((_refindFlags[b] & kStale) == 0 && meets(b, _areas[b].layer)) _found.push_back(PairKey(a, b));
        }
        // Two areas both found again this step pair once, when the lower id is visited.
        for (AreaId b : _stale) {
            if (b == a || ((_refindFlags[b] & kRefinding) != 0 && b < a)) continue;
            if (meets(b, _areas[b].layer)) _found.push_back(PairKey(a, b));
        }
    }
    std::sort(_found.begin(), _found.end());
    MergeFound();
    for (AreaId id : _refinding)
        _refindFlags[id] &= ~kRefinding;
    _refinding.clear();
    _folded = true;
    return true;
}

// The candidates without those of the areas found again, merged with the ones just found, in order. A kept
// pair keeps its outcome unless an area of it changed; a found pair is tested. The touching pairs go to the
// next list, for the diff.
void TriggerWorld::MergeFound() {
    const size_t n = _candidatePairs.size();
    const size_t found = _found.size();
    Reserve(_foldedPairs, n + found);
    Reserve(_foldedTouching, n + found);
    Reserve(_next, n + found);
    Reserve(_candidateGroups, _areas.size());
    _foldedPairs.resize(n + found);
    _foldedTouching.resize(n + found);
    _next.resize(n + found);
    _candidateGroups.clear();
    // Read through plain pointers: the outcomes and flags are bytes, which the compiler must assume alias
    // everything.
    const Outline* outlines = _outlines.data();
    const uint8_t* refind = _refindFlags.data();
    const uint64_t* keys = _candidatePairs.data();
    const uint8_t* outcomes = _candidateTouching.data();
    const uint64_t* fresh = _found.data();
    uint64_t* pairs = _foldedPairs.data();
    uint8_t* touchingOut = _foldedTouching.data();
    uint64_t* next = _next.data();
    size_t count = 0, touching = 0;
    AreaId group = ~AreaId{0};
    size_t i = 0, j = 0;
    for (;;) {
        while (i < n && ((refind[keys[i] >> 32] | refind[keys[i] & 0xFFFFFFFFu]) & kRefinding) != 0)
            ++i;
        uint64_t key;
        bool hit;
        if (j < found && (i == n || fresh[j] < keys[i])) {
            key = fresh[j++];
            const auto a = static_cast<AreaId>(key >> 32);
            const auto b = static_cast<AreaId>(key & 0xFFFFFFFFu);
            hit = Overlap(outlines[a], outlines[b], a, b);
        } else if (i < n) {
            key = keys[i];
            const auto a = static_cast<AreaId>(key >> 32);
            const auto b = static_cast<AreaId>(key & 0xFFFFFFFFu);
            const bool changed = ((outlines[a].flags | outlines[b].flags) & kChanged) != 0;
            hit = changed ? Overlap(outlines[a], outlines[b], a, b) : outcomes[i] != 0;
            ++i;
        } else {
            break;
        }
        const auto a = static_cast<AreaId>(key >> 32);
        if (a != group) {
            if (!_candidateGroups.empty()) _candidateGroups.back().end = static_cast<uint32_t>(count);
            _candidateGroups.push_back({a, 0});
            group = a;
        }
        pairs[count] = key;
        touchingOut[count] = hit;
        ++count;
        next[touching] = key;
        touching += hit;
    }
    if (!_candidateGroups.empty()) _candidateGroups.back().end = static_cast<uint32_t>(count);
    _foldedPairs.resize(count);
    _foldedTouching.resize(count);
    _next.resize(touching);
    _candidatePairs.swap(_foldedPairs);
    _candidateTouching.swap(_foldedTouching);
}

// Visits the areas in ascending id order and pairs each with the higher ids of its cells, on the layers it
// meets, so the pairs come out grouped by their lower id and only each group needs sorting.
void TriggerWorld::CollectPairs() {
    _candidatePairs.clear();
    _cellCursor.assign(_cellStart.begin(), _cellStart.end());
    _runCursor.resize(_runs.size());
    for (size_t r = 0; r < _runs.size(); ++r)
        _runCursor[r] = _runs[r].begin;
    const Listing* listings = _cellListings.data();
    uint32_t* candidates = _candidates.data();
    uint32_t* hits = _hits.data();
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
        // Tests a against the listings j..end of the cell at (cx, cy). A pair sharing several cells counts
        // only in the first of them. The outcome is a coin toss for the branch predictor: every listing is
        // written to the candidates, kept only if it passed.
        auto test = [&](uint32_t j, uint32_t end) {
            if (end - j < kShortStretch) {
                for (; j < end; ++j) {
                    const Listing& lb = listings[j];
                    bool hit = (std::max(la.x0, lb.x0) == cx) & (std::max(la.y0, lb.y0) == cy) &
                               RoundedOverlap(lb.cx - la.cx, lb.cy - la.cy, la.hx + lb.hx, la.hy + lb.hy,
                                              la.radius + lb.radius);
                    candidates[count] = lb.id;
                    count += hit;
                }
                return;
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
            for (uint32_t k = 0; k < n; ++k) {
                hits[k] = (std::max(la.x0, bx0[k]) == cx) & (std::max(la.y0, by0[k]) == cy) &
                          RoundedOverlap(bcx[k] - la.cx, bcy[k] - la.cy, la.hx + bhx[k], la.hy + bhy[k],
                                         la.radius + br[k]);
            }
            for (uint32_t k = 0; k < n; ++k) {
                candidates[count] = bid[k];
                count += hits[k];
            }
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
            if (Candidate(a, candidates[i])) _candidatePairs.push_back(PairKey(a, candidates[i]));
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
                               la.radius + lb.radius)) {
                if (Candidate(a, b)) _candidatePairs.push_back(PairKey(a, b));
            }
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
    Reserve(_next, n);
    Reserve(_candidateTouching, n);
    if (_exactFinding) {
        // Found with the areas' own bounds, every candidate touches.
        _next.assign(_candidatePairs.begin(), _candidatePairs.end());
        _candidateTouching.assign(n, 1);
        return;
    }
    _next.resize(n);
    _candidateTouching.resize(n);
    size_t count = 0;
    uint8_t* outcomes = _candidateTouching.data();
    const Outline* outlines = _outlines.data();
    uint64_t* next = _next.data();
    for (size_t i = 0; i < n; ++i) {
        const uint64_t key = keys[i];
        const auto a = static_cast<AreaId>(key >> 32);
        const auto b = static_cast<AreaId>(key & 0xFFFFFFFFu);
        const bool hit = Overlap(outlines[a], outlines[b], a, b);
        outcomes[i] = hit;
        next[count] = key;
        count += hit;
    }
    _next.resize(count);
}

// Between two findings the candidates stay, and so does the outcome of a pair whose areas are both as they
// were: only pairs with a changed area are tested again, and the events follow from the outcomes that
// differ. The old pairs are all among the candidates, so this is the same diff as a merge of the pairs.
// An area disabled and enabled again finds the candidates anew, so no pair here is a fresh arrival.
void TriggerWorld::RetestCandidates() {
    const size_t n = _candidatePairs.size();
    Reserve(_next, n);
    _next.resize(n);
    _entered.clear();
    size_t count = 0;
    // Read through plain pointers: the outcomes are bytes, which the compiler must assume alias everything.
    const uint64_t* keys = _candidatePairs.data();
    uint8_t* outcomes = _candidateTouching.data();
    const Outline* outlines = _outlines.data();
    uint64_t* next = _next.data();
    size_t i = 0;
    for (const CandidateGroup& group : _candidateGroups) {
        const Outline oa = outlines[group.a];
        for (; i < group.end; ++i) {
            const uint64_t key = keys[i];
            const auto b = static_cast<AreaId>(key & 0xFFFFFFFFu);
            const Outline& ob = outlines[b];
            bool touching = outcomes[i] != 0;
            if (((oa.flags | ob.flags) & kChanged) != 0) {
                const bool was = touching;
                touching = Overlap(oa, ob, group.a, b);
                if (touching != was) {
                    if (touching) {
                        _entered.push_back(key);
                    } else {
                        Emit(key, false);
                    }
                    outcomes[i] = touching;
                }
            }
            next[count] = key;
            count += touching;
        }
    }
    _next.resize(count);
    for (uint64_t key : _entered)
        Emit(key, true);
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
