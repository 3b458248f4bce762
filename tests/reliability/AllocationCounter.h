#pragma once
#include <atomic>

namespace test {
// Every operator new in the executable adds one.
extern std::atomic<long> gAllocations;
}  // namespace test
