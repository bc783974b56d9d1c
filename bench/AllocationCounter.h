#pragma once

#include <cstddef>

namespace fm {

// Counts calls to the global operator new made since the counter was created. The benchmark binary
// replaces the global allocation operators to keep that count; one counter can be read any number of times.
class AllocationCounter {
public:
    AllocationCounter();
    std::size_t count() const;

private:
    std::size_t _start;
};

} // namespace fm
