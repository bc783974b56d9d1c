#include "AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

// Every allocation of the process goes through malloc and its kin: operator new, SDL, Box2D and the C
// libraries alike. The benchmark binary defines them itself, counts each call and hands it on to the C
// library's own allocator, so a count of zero means that nothing at all was allocated.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);
}

namespace {

std::atomic<std::size_t> allocations{0};

void Count() {
    allocations.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

extern "C" {

void* malloc(size_t size) {
    Count();
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
    Count();
    return __libc_calloc(count, size);
}

void* realloc(void* p, size_t size) {
    Count();
    return __libc_realloc(p, size);
}

void* memalign(size_t alignment, size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, size_t alignment, size_t size) {
    Count();
    void* p = __libc_memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}

void free(void* p) {
    __libc_free(p);
}

} // extern "C"

namespace fm {

AllocationCounter::AllocationCounter() : _start(allocations.load(std::memory_order_relaxed)) {}

std::size_t AllocationCounter::count() const {
    return allocations.load(std::memory_order_relaxed) - _start;
}

} // namespace fm
