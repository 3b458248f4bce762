/*
 * Computes the root mean square and the peak of a sample block.
 */
#include "engine/audio/MixLevel.h"

#include <cmath>

namespace engine {

float Rms(std::span<const float> samples) {
    if (samples.empty()) return 0.0f;
    double sum = 0.0;
    // Squares are summed in double to limit rounding; 0.6 and -0.8 sum to 1.0, giving about 0.71.
    for (float s : samples) sum += double(s) * s;
    return static_cast<float>(std::sqrt(sum / samples.size()));
}

float Peak(std::span<const float> samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

}  // namespace engine
