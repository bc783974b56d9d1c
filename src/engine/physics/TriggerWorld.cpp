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

TriggerWorld::TriggerWorld(float cellSize) : _inverseCellSize(1.0f / (cellSize > 0.0f ? cellSize : 2.0f)) {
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
    }
    Area& area = _areas[id];
    area = Area{};
    area.kind = kind;
    area.inUse = true;
    area.enabled = true;
    area.layer = layer;
    area.offset = offset;
    area.size = size;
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
    if (area.enabled && !enabled) area.rejoined = _anyRejoined = true;
    area.enabled = enabled;
}

void TriggerWorld::SetLayer(AreaId id, int layer) {
    if (Live(id)) _areas[id].layer = layer;
}

void TriggerWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) return;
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
    _removed.push_back(id);
}

bool TriggerWorld::Touching(AreaId a, AreaId b) const {
    return a != b && std::binary_search(_touching.begin(), _touching.end(), PairKey(a, b));
}

void TriggerWorld::Step() {
    _free.insert(_free.end(), _retiring.begin(), _retiring.end());
    _retiring.clear();

    for (AreaId id = 0; id < _areas.size(); ++id) {
        Area& area = _areas[id];
        if (area.inUse && area.enabled && area.dirty) {
            UpdateShape(id);
            area.dirty = false;
        }
    }
    BuildGrid();
    CollectPairs();
    DiffPairs();
    _touching.swap(_next);

    if (_anyRejoined) {
        for (Area& area : _areas)
            area.rejoined = false;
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
    if (!shape.valid) return;
    // A few ulps of slack, so that areas meeting exactly on a grid line share a cell however their
    // bounds round.
    float reach = shape.ex + shape.ey + shape.radius;
    float slack =
        8 * std::numeric_limits<float>::epsilon() * (std::fabs(shape.cx) + std::fabs(shape.cy) + reach);
    float rx = shape.ex + shape.radius + slack;
    float ry = shape.ey + shape.radius + slack;
    _ranges[id] = {CellCoord(shape.cx - rx, _inverseCellSize), CellCoord(shape.cy - ry, _inverseCellSize),
                   CellCoord(shape.cx + rx, _inverseCellSize), CellCoord(shape.cy + ry, _inverseCellSize)};
}

void TriggerWorld::BuildGrid() {
    _active.clear();
    _oversized.clear();
    size_t listings = 0;
    for (AreaId id = 0; id < _areas.size(); ++id) {
        const Area& area = _areas[id];
        Shape& shape = _shapes[id];
        bool layerValid = area.layer >= 0 && area.layer < 32;
        if (!area.inUse || !area.enabled || !shape.valid || !layerValid || _layerMasks[area.layer] == 0) {
            continue;
        }
        shape.collidesWith = _layerMasks[area.layer];
        int64_t cells = _ranges[id].cells();
        if (cells > kMaxCellsPerArea) {
            _oversized.push_back(id);
        } else {
            _active.push_back(id);
            listings += static_cast<size_t>(cells);
        }
    }

    // Capacity for the worst case up front, so that filling the grid never reallocates.
    Reserve(_cellX, listings);
    Reserve(_cellY, listings);
    Reserve(_cellStart, listings + 1);
    Reserve(_cellCursor, listings + 1);
    Reserve(_entryCells, listings);
    Reserve(_cellListings, listings);
    Reserve(_candidates, listings);
    _candidates.resize(listings);
    if (_slotKeys.empty()) Rehash(256);
    for (uint32_t slot : _usedSlots)
        _slotKeys[slot] = kEmptySlot;
    _usedSlots.clear();
    _cellX.clear();
    _cellY.clear();
    _cellStart.clear();
    _entryCells.clear();

    // Count the listings of each cell, then place them with a counting sort: ascending ids within a cell.
    for (AreaId id : _active) {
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
    _cellListings.resize(listings);
    _cellCursor.assign(_cellStart.begin(), _cellStart.end());
    size_t entry = 0;
    for (AreaId id : _active) {
        Listing listing = ListingOf(id);
        for (int64_t i = _ranges[id].cells(); i > 0; --i) {
            _cellListings[_cellCursor[_entryCells[entry++]]++] = listing;
        }
    }
}

TriggerWorld::Listing TriggerWorld::ListingOf(AreaId id) const {
    const Shape& s = _shapes[id];
    const CellRange& r = _ranges[id];
    auto layer = static_cast<uint8_t>(_areas[id].layer);
    return {s.cx, s.cy, s.ex, s.ey, s.radius, r.x0, r.y0, layer, s.turned, id};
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

// Visits the areas in ascending id order and pairs each with the higher ids of its cells, so the pairs
// come out grouped by their lower id and only each group needs sorting.
void TriggerWorld::CollectPairs() {
    _next.clear();
    _cellCursor.assign(_cellStart.begin(), _cellStart.end());
    const Listing* listings = _cellListings.data();
    uint32_t* candidates = _candidates.data();
    size_t entry = 0;
    for (AreaId a : _active) {
        const Shape& sa = _shapes[a];
        const Listing la = ListingOf(a);
        // The outcome of each test is a coin toss for the branch predictor, so the tests run without
        // branches and every listing is written to the candidates, kept only if it passed.
        size_t count = 0;
        for (int64_t k = _ranges[a].cells(); k > 0; --k) {
            uint32_t cell = _entryCells[entry++];
            int32_t cx = _cellX[cell];
            int32_t cy = _cellY[cell];
            uint32_t end = _cellStart[cell + 1];
            // Within a cell the ids ascend, so a is the cell's next unvisited listing.
            for (uint32_t j = ++_cellCursor[cell]; j < end; ++j) {
                const Listing& lb = listings[j];
                // A pair sharing several cells counts only in the first of them. A turned box takes part
                // with its bounds here.
                bool hit = (std::max(la.x0, lb.x0) == cx) & (std::max(la.y0, lb.y0) == cy) &
                           (((sa.collidesWith >> lb.layer) & 1u) != 0) &
                           RoundedOverlap(lb.cx - la.cx, lb.cy - la.cy, la.ex + lb.ex, la.ey + lb.ey,
                                          la.radius + lb.radius);
                candidates[count] = j;
                count += hit;
            }
        }
        size_t group = _next.size();
        for (size_t i = 0; i < count; ++i) {
            const Listing& lb = listings[candidates[i]];
            if (!(la.turned | lb.turned) || TurnedOverlap(sa, _shapes[lb.id])) {
                _next.push_back(PairKey(a, lb.id));
            }
        }
        // Insertion sort: a group holds a handful of pairs.
        for (size_t i = group + 1; i < _next.size(); ++i) {
            uint64_t key = _next[i];
            size_t j = i;
            for (; j > group && _next[j - 1] > key; --j)
                _next[j] = _next[j - 1];
            _next[j] = key;
        }
    }
    if (_oversized.empty()) return;
    for (size_t i = 0; i < _oversized.size(); ++i) {
        AreaId a = _oversized[i];
        auto test = [&](AreaId b) {
            const Shape& sa = _shapes[a];
            const Shape& sb = _shapes[b];
            bool bounds = RoundedOverlap(sb.cx - sa.cx, sb.cy - sa.cy, sa.ex + sb.ex, sa.ey + sb.ey,
                                         sa.radius + sb.radius);
            if (((sa.collidesWith >> _areas[b].layer) & 1u) && bounds &&
                (!(sa.turned || sb.turned) || TurnedOverlap(sa, sb))) {
                _next.push_back(PairKey(a, b));
            }
        };
        for (AreaId b : _active)
            test(b);
        for (size_t j = i + 1; j < _oversized.size(); ++j)
            test(_oversized[j]);
    }
    std::sort(_next.begin(), _next.end());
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

// One merge of the old and new sorted pairs. Leaves are written as they are found, enters kept aside
// and written after them.
void TriggerWorld::DiffPairs() {
    auto emit = [&](uint64_t key, bool enter) {
        auto lo = static_cast<AreaId>(key >> 32);
        auto hi = static_cast<AreaId>(key & 0xFFFFFFFFu);
        _events.push_back({lo, hi, enter});
        _events.push_back({hi, lo, enter});
    };
    auto rejoined = [&](uint64_t key) {
        return _anyRejoined && (_areas[key >> 32].rejoined || _areas[key & 0xFFFFFFFFu].rejoined);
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
