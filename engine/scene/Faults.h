#pragma once
// How many exceptions from game code the frame loop has stopped (logged, then carried on). Zero in a
// sound run; bots and soak runs watch it.
#include <atomic>
#include <cstdint>

namespace engine {

struct Faults {
    static std::uint64_t caught() { return caught_.load(std::memory_order_relaxed); }
    static void Count() { caught_.fetch_add(1, std::memory_order_relaxed); }

private:
    static inline std::atomic<std::uint64_t> caught_{0};
};

}  // namespace engine
