/*
 * Collects the length of each frame in a logarithmic histogram and turns it into a JSON line.
 * FrameDone adds to the bins, and Quantile walks them to estimate the median and 99th percentile,
 * while the maximum is kept exactly.
 */
#include "engine/app/RunStats.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

namespace {
constexpr double kLowestSeconds = 1e-6;
}

// A 16.7 ms frame is 16700 times the lowest value; log10 gives about 4.22, times 20 is 84.5, so
// bin 84, whose middle is about 16.8 ms.
int RunStats::BinOf(double seconds) {
    // Written as a negation so that NaN lands in bin 0 along with zero and negative times.
    if (!(seconds > kLowestSeconds)) return 0;
    const int bin = static_cast<int>(std::log10(seconds / kLowestSeconds) * kBinsPerDecade);
    return std::clamp(bin, 0, kBins - 1);
}

double RunStats::BinMiddle(int bin) {
    return kLowestSeconds * std::pow(10.0, (bin + 0.5) / kBinsPerDecade);
}

void RunStats::FrameDone(double wallSeconds, double simulatedDt) {
    ++bins_[BinOf(wallSeconds)];
    ++frames_;
    maxSeconds_ = std::max(maxSeconds_, wallSeconds);
    simulated_ += simulatedDt;
}

// The middle of the bin holding the frame at rank q (0..1), never above the slowest frame seen.
double RunStats::Quantile(double q) const {
    if (frames_ == 0) return 0.0;
    // Ranks count from 0: among 100 frames, q = 0.99 gives rank 99, the slowest. The min keeps q =
    // 1 in range.
    const auto rank = std::min(frames_ - 1, static_cast<std::uint64_t>(q * static_cast<double>(frames_)));
    std::uint64_t seen = 0;
    for (int bin = 0; bin < kBins; ++bin) {
        seen += bins_[bin];
        if (seen > rank) return std::min(BinMiddle(bin), maxSeconds_);
    }
    return maxSeconds_;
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
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    nlohmann::json j = {{"frames", frames_},
                        {"simulated_seconds", simulated_},
                        {"wall_seconds", wall},
                        {"frame_ms_median", Quantile(0.5) * 1000.0},
                        {"frame_ms_p99", Quantile(0.99) * 1000.0},
                        {"frame_ms_max", maxSeconds_ * 1000.0},
                        {"objects", objectCount},
                        {"state_hash", fmt::format("{:016x}", stateHash)}};
    // Extras go in last, so one named like a built-in figure replaces it.
    for (const auto& [k, v] : extras_) j[k] = v;
    return j.dump();
}

}  // namespace engine
