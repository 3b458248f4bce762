#pragma once
// The one seeded random source of a run: two runs with the same seed draw the same numbers.
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/time/SplitMix.h"

namespace engine {

class Random {
public:
    static void Seed(std::uint64_t seed);
    // Integer in [min, max); returns min when max <= min.
    static int Range(int min, int max);
    // Float in [min, max].
    static float Range(float min, float max);
    // Float in [0, 1].
    static float Value();
    // A point drawn evenly from the solid ball of radius 1 around the origin.
    static glm::vec3 InsideUnitSphere();
    // The generator's state, for determinism checks.
    static std::uint64_t State() { return generator_.state(); }

private:
    static inline SplitMix generator_{0x9E3779B97F4A7C15ull};
};

}  // namespace engine
