#pragma once
// Figures of one run, printed as one JSON line with --stats.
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
    std::vector<double> frameSeconds_;
    double simulated_ = 0.0;
    std::vector<std::pair<std::string, double>> extras_;
};

}  // namespace engine
