#include "engine/app/RunStats.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

void RunStats::FrameDone(double wallSeconds, double simulatedDt) {
    frameSeconds_.push_back(wallSeconds);
    simulated_ += simulatedDt;
}

void RunStats::SetExtra(std::string key, double value) {
    for (auto& [k, v] : extras_) {
        if (k == key) {
            v = value;
            return;
        }
    }
    extras_.emplace_back(std::move(key), value);
}

std::string RunStats::ToJsonLine(std::size_t objectCount, std::uint64_t stateHash) const {
    std::vector<double> sorted = frameSeconds_;
    std::sort(sorted.begin(), sorted.end());
    auto at = [&](double q) {
        if (sorted.empty()) return 0.0;
        return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(q * static_cast<double>(sorted.size())))];
    };
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    nlohmann::json j = {{"frames", frameSeconds_.size()},
                        {"simulated_seconds", simulated_},
                        {"wall_seconds", wall},
                        {"frame_ms_median", at(0.5) * 1000.0},
                        {"frame_ms_p99", at(0.99) * 1000.0},
                        {"frame_ms_max", sorted.empty() ? 0.0 : sorted.back() * 1000.0},
                        {"objects", objectCount},
                        {"state_hash", fmt::format("{:016x}", stateHash)}};
    for (const auto& [k, v] : extras_) j[k] = v;
    return j.dump();
}

}  // namespace engine
