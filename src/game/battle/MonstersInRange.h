#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace fm {

class EnemyStatus;
class GameObject;

// The monsters inside a soldier's attack area, one place for each place of the monster pool, so that one
// comes and goes without a search. Each is kept with the monster number it carried when it entered: a monster
// that went back to the pool, or came out again under a new number, is stale until it is dropped.
class MonstersInRange {
public:
    static constexpr int kSlots = 256; // room for the whole monster pool

    struct Entry {
        int monsterNo = 0;
        GameObject* monster = nullptr;
        EnemyStatus* status = nullptr;
    };

    bool empty() const { return _count == 0; }
    size_t size() const { return _count; }
    // Empty when the slot is outside the pool or holds no monster.
    const Entry* At(int slot) const { return Holds(slot) ? &_entries[static_cast<size_t>(slot)] : nullptr; }
    // A slot outside the pool is not kept.
    void Put(int slot, const Entry& entry);
    void Drop(int slot);
    void Clear();
    // The slot of the entry with the lowest monster number, the one that came out first; -1 when empty.
    int Earliest() const;
    // The slot of the entry under that monster number; -1 when there is none.
    int SlotOf(int monsterNo) const;

private:
    bool Holds(int slot) const {
        return slot >= 0 && slot < kSlots &&
               ((_bits[static_cast<size_t>(slot) / 64] >> (slot % 64)) & 1u) != 0;
    }
    template <class F> void ForEach(F&& f) const {
        for (size_t word = 0; word < _bits.size(); ++word) {
            for (uint64_t bits = _bits[word]; bits != 0; bits &= bits - 1)
                f(static_cast<int>(word * 64 + static_cast<unsigned>(std::countr_zero(bits))));
        }
    }

    std::array<uint64_t, kSlots / 64> _bits{};
    std::array<Entry, kSlots> _entries{};
    size_t _count = 0;
};

} // namespace fm
