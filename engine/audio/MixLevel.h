#pragma once
// Loudness of a block of mixed samples, for tests and meters.
#include <span>

namespace engine {

// Root mean square of the samples (any channel layout); 0 for an empty block.
float Rms(std::span<const float> samples);
// Largest absolute sample; 0 for an empty block.
float Peak(std::span<const float> samples);

}  // namespace engine
