#pragma once
// Figures of one run, printed as one JSON line with --stats. Frame times go into a fixed histogram,
// so a run of any length keeps the same few kilobytes; its quantiles are exact to one bin (about 12%).
#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class RunStats {
public:
    RunStats() : start_(std::chrono::steady_clock::now()) {}
    void FrameDone(double wallSeconds, double simulatedDt);
    // Adds a figure from another subsystem (rendered fps, draw calls).
    void SetExtra(std::string key, double value);
    // `stateHash` is the scene's StateHash, printed in hex: two same-seed runs must agree on it.
    std::string ToJsonLine(std::size_t objectCount, std::uint64_t stateHash) const;

private:
    std::chrono::steady_clock::time_point start_;
    // Logarithmic bins of frame seconds from 1 microsecond to 100 seconds, 20 to a factor of ten;
    // times outside go to the end bins.
    static constexpr int kBinsPerDecade = 20;
    static constexpr int kBins = 8 * kBinsPerDecade;
    static int BinOf(double seconds);
    static double BinMiddle(int bin);
    double Quantile(double q) const;

    std::array<std::uint64_t, kBins> bins_{};
    std::uint64_t frames_ = 0;
    double maxSeconds_ = 0.0;
    double simulated_ = 0.0;
    std::vector<std::pair<std::string, double>> extras_;
};

}  // namespace engine
