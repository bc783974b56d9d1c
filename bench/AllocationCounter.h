#pragma once

#include <cstddef>

namespace fm {

// Counts the memory allocations of the whole process (malloc and its kin, which operator new calls too)
// made since the counter was created. One counter can be read any number of times.
class AllocationCounter {
public:
    AllocationCounter();
    std::size_t count() const;

private:
    std::size_t _start;
};

} // namespace fm
