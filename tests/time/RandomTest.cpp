// The seeded random source's draws that game code builds on.
#include <algorithm>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/time/Random.h"

namespace {

// Inside the ball, spread evenly through its volume (not bunched at the centre or pushed to
// the shell, not the corners of a cube), and the same sequence for the same seed.
TEST(Random, InsideUnitSphereFillsTheBallEvenly) {
    engine::Random::Seed(11);
    constexpr int kDraws = 20000;
    int innerHalf = 0;  // |p| < 0.5 holds 1/8 of the ball's volume
    glm::vec3 sum(0.0f);
    float longest = 0.0f;
    for (int i = 0; i < kDraws; ++i) {
        const glm::vec3 p = engine::Random::InsideUnitSphere();
        const float length = glm::length(p);
        ASSERT_LE(length, 1.0f + 1e-6f);
        if (length < 0.5f) ++innerHalf;
        sum += p;
        longest = std::max(longest, length);
    }
    EXPECT_NEAR(static_cast<double>(innerHalf) / kDraws, 0.125, 0.01);
    EXPECT_LT(glm::length(sum / static_cast<float>(kDraws)), 0.02f);
    EXPECT_GT(longest, 0.99f);

    engine::Random::Seed(5);
    const glm::vec3 first = engine::Random::InsideUnitSphere();
    engine::Random::Seed(5);
    EXPECT_EQ(engine::Random::InsideUnitSphere(), first);
}

}  // namespace
