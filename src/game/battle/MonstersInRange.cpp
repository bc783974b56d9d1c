/*
 * Keeps a set of pool slots as a bit mask beside a fixed array of entries, so that adding or
 * dropping one touches a single word, while the two searches walk the set bits.
 */
#include "game/battle/MonstersInRange.h"

namespace fm {

void MonstersInRange::Put(int slot, const Entry& entry) {
    if (slot < 0 || slot >= kSlots) return;
    if (!Holds(slot)) {
        // Slot 70 is bit 6 of word 1. Refilling a held slot replaces its entry without counting it
        // twice.
        _bits[static_cast<size_t>(slot) / 64] |= uint64_t{1} << (slot % 64);
        ++_count;
    }
    _entries[static_cast<size_t>(slot)] = entry;
}

void MonstersInRange::Drop(int slot) {
    if (!Holds(slot)) return;
    _bits[static_cast<size_t>(slot) / 64] &= ~(uint64_t{1} << (slot % 64));
    --_count;
}

void MonstersInRange::Clear() {
    _bits.fill(0);
    _count = 0;
}

int MonstersInRange::Earliest() const {
    int best = -1;
    ForEach([&](int slot) {
        if (best < 0 ||
            _entries[static_cast<size_t>(slot)].monsterNo < _entries[static_cast<size_t>(best)].monsterNo)
            best = slot;
    });
    return best;
}

int MonstersInRange::SlotOf(int monsterNo) const {
    int found = -1;
    ForEach([&](int slot) {
        if (_entries[static_cast<size_t>(slot)].monsterNo == monsterNo) found = slot;
    });
    return found;
}

} // namespace fm
