#pragma once
// A small level for the navigation tests: a 20 x 20 m floor (top at y = 0) split by a wall along x = 0
// that leaves a gap at z > 6, and a 4 x 4 m island 4 m off the floor's +x edge that nothing reaches.
#include <glm/gtc/matrix_transform.hpp>

#include "engine/navigation/NavBuildSettings.h"
#include "engine/navigation/NavGeometry.h"

namespace engine::test {

inline glm::mat4 At(glm::vec3 p) {
    return glm::translate(glm::mat4(1.0f), p);
}

inline NavGeometry SplitFloorWithIsland() {
    NavGeometry g;
    g.addBox(At({0, -0.1f, 0}), {20, 0.2f, 20});
    g.addBox(At({0, 1.5f, -2}), {0.4f, 3, 16});  // wall from z = -10 to z = 6
    g.addBox(At({16, -0.1f, 0}), {4, 0.2f, 4});  // island, x from 14 to 18
    return g;
}

inline NavBuildSettings TestBakeSettings() {
    NavBuildSettings s;
    s.agentRadius = 0.4f;
    s.agentHeight = 1.8f;
    s.agentMaxClimb = 0.4f;
    s.cellSize = 0.2f;
    s.cellHeight = 0.1f;
    return s;
}

// Where the floor's walkable part ends towards the island: its edge less the agent radius.
inline constexpr float kFloorEdgeX = 10.0f - 0.4f;

}  // namespace engine::test
