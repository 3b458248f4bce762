/*
 * Packs each pair of slots into one sortable key, so that new overlaps are a plain set difference
 * between this step's keys and the last step's.
 */
#include "engine/physics/TriggerTracker.h"

#include <algorithm>
#include <iterator>

namespace engine {

std::uint64_t TriggerTracker::Key(std::uint32_t a, std::uint32_t b) {
    if (a > b) std::swap(a, b);
    // Slots 7 and 2 give the same key in either order: 2 in the high half, 7 in the low.
    return (std::uint64_t{a} << 32) | b;
}

void TriggerTracker::update(std::vector<std::uint64_t>& overlapping, std::vector<Pair>& entered) {
    std::sort(overlapping.begin(), overlapping.end());
    overlapping.erase(std::unique(overlapping.begin(), overlapping.end()), overlapping.end());
    std::vector<std::uint64_t> fresh;
    std::set_difference(overlapping.begin(), overlapping.end(), previous_.begin(), previous_.end(),
                        std::back_inserter(fresh));
    for (std::uint64_t key : fresh) {
        entered.emplace_back(static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key));
    }
    previous_.swap(overlapping);
    overlapping.clear();
}

void TriggerTracker::forget(std::uint32_t slot) {
    // Erasing keeps the remaining keys sorted, which the set difference in update() needs.
    std::erase_if(previous_, [slot](std::uint64_t key) {
        return static_cast<std::uint32_t>(key >> 32) == slot || static_cast<std::uint32_t>(key) == slot;
    });
}

}  // namespace engine
