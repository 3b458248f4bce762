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
    std::string ToJsonLine(std::size_t objectCount) const;

private:
    std::chrono::steady_clock::time_point start_;
    std::vector<double> frameSeconds_;
    double simulated_ = 0.0;
    std::vector<std::pair<std::string, double>> extras_;
};

}  // namespace engine
