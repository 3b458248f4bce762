// Counts heap allocations in this test executable, so a test can show that a path allocates nothing.
#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/reliability/AllocationCounter.h"

namespace test {
std::atomic<long> gAllocations{0};
}

void* operator new(std::size_t size) {
    test::gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
