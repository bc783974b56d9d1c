#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fm {

// Which places of a pool are taken, one bit each: walking the taken ones costs a step per word of 64
// places rather than a look at every pooled object.
class PoolPlaces {
public:
    void Resize(size_t places) { _words.assign((places + 63) / 64, 0); }
    void Take(size_t place) { _words[place / 64] |= uint64_t{1} << (place % 64); }
    void Release(size_t place) { _words[place / 64] &= ~(uint64_t{1} << (place % 64)); }
    bool Taken(size_t place) const {
        return place / 64 < _words.size() && ((_words[place / 64] >> (place % 64)) & 1u) != 0;
    }

    // Calls visit(place) for each taken place in ascending order while it returns true.
    template <class Visit> void ForEachTaken(Visit&& visit) const {
        for (size_t w = 0; w < _words.size(); ++w) {
            for (uint64_t bits = _words[w]; bits != 0; bits &= bits - 1) {
                if (!visit(w * 64 + static_cast<size_t>(std::countr_zero(bits)))) return;
            }
        }
    }

private:
    std::vector<uint64_t> _words;
};

} // namespace fm
