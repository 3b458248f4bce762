#include "engine/time/Random.h"

namespace engine {

void Random::Seed(std::uint64_t seed) { generator_ = SplitMix(seed ^ 0x9E3779B97F4A7C15ull); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits first, because the full int range would overflow an int subtraction.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(generator_.Next() % span));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

glm::vec3 Random::InsideUnitSphere() {
    // Rejection from the enclosing cube keeps the draw even over the ball; a try lands inside
    // about half the time, so a handful of draws is the usual cost.
    for (;;) {
        const glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

// Keeps the top 24 bits, which a float holds exactly.
float Random::Value() { return static_cast<float>(generator_.Next() >> 40) / static_cast<float>((1u << 24) - 1); }

}  // namespace engine
