#pragma once
// A level-sized scene for the benchmarks: a 100 x 100 m floor and 499 boxes (walls, furniture, crates)
// on a jittered grid, the same every run.
#include <cstdint>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/navigation/NavGeometry.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::bench {

struct SplitMix {
    std::uint64_t state = 42;
    std::uint64_t next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    float range(float lo, float hi) {
        return lo + (hi - lo) * static_cast<float>(next() >> 40) / 16777216.0f;
    }
};

struct LevelBox {
    glm::vec3 center;
    glm::vec3 size;
};

inline std::vector<LevelBox> LevelBoxes() {
    SplitMix random;
    std::vector<LevelBox> boxes{{{0, -0.5f, 0}, {100, 1, 100}}};
    for (int i = 0; boxes.size() < 500; ++i) {
        const float x = -47.5f + 4.5f * static_cast<float>(i % 22) + random.range(-1, 1);
        const float z = -47.5f + 4.5f * static_cast<float>(i / 22) + random.range(-1, 1);
        const glm::vec3 size{random.range(0.3f, 3.0f), random.range(0.4f, 3.0f), random.range(0.3f, 3.0f)};
        boxes.push_back({{x, size.y / 2, z}, size});
    }
    return boxes;
}

inline void AddLevel(PhysicsWorld& world) {
    for (const LevelBox& box : LevelBoxes()) {
        BodyDesc desc;
        desc.shape = BoxShape{box.size};
        desc.position = box.center;
        world.createBody(desc);
    }
}

inline NavGeometry LevelGeometry() {
    NavGeometry geometry;
    for (const LevelBox& box : LevelBoxes())
        geometry.addBox(glm::translate(glm::mat4(1.0f), box.center), box.size);
    return geometry;
}

}  // namespace engine::bench
