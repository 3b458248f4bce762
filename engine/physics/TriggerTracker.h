#pragma once
// Private to the physics library: turns each step's set of overlapping pairs into entries, by diffing it
// against the previous step's set.
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class TriggerTracker {
public:
    using Pair = std::pair<std::uint32_t, std::uint32_t>;  // slot indices, lower first

    // `overlapping` holds this step's pairs in any order, repeats allowed; it is consumed. Pairs not
    // overlapping in the previous step are appended to `entered`, sorted.
    void update(std::vector<std::uint64_t>& overlapping, std::vector<Pair>& entered);
    // Forgets the pairs of a slot that left the world, so it enters afresh when it returns.
    void forget(std::uint32_t slot);

    static std::uint64_t Key(std::uint32_t a, std::uint32_t b);

private:
    std::vector<std::uint64_t> previous_;  // sorted, unique keys of the last step's overlaps
};

}  // namespace engine
