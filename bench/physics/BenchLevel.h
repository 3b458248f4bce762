/*
 * Generates one fixed list of boxes and feeds it to either a physics world or the input of a
 * navigation mesh bake. Both consumers call the same generator, which seeds its own random numbers
 * on each call, so collision and navigation describe the same level without sharing state. A
 * change to the generator therefore changes the workload of every benchmark that builds on it.
 */
#pragma once
// A level-sized scene for the benchmarks: a 100 x 100 m floor and 499 boxes (walls, furniture, crates)
// on a jittered grid, the same every run.
#include <cstdint>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/navigation/NavGeometry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/SplitMix.h"

namespace engine::bench {

struct LevelBox {
    glm::vec3 center;
    glm::vec3 size;
};

inline std::vector<LevelBox> LevelBoxes() {
    SplitMix random{42};
    // The floor is 1 m thick and centred at -0.5, so its top is at y = 0.
    std::vector<LevelBox> boxes{{{0, -0.5f, 0}, {100, 1, 100}}};
    for (int i = 0; boxes.size() < 500; ++i) {
        // Column i % 22 and row i / 22, 4.5 m apart: i = 23 is column 1, row 1, at -43 on both
        // axes before up to 1 m of jitter.
        const float x = -47.5f + 4.5f * static_cast<float>(i % 22) + random.Range(-1, 1);
        const float z = -47.5f + 4.5f * static_cast<float>(i / 22) + random.Range(-1, 1);
        const glm::vec3 size{random.Range(0.3f, 3.0f), random.Range(0.4f, 3.0f), random.Range(0.3f, 3.0f)};
        // Half the height as the centre stands each box on the floor's top.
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
