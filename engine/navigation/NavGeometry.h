#pragma once
// The triangle soup a navigation mesh is baked from: the level's static, walkable-or-blocking geometry
// in world space (metres, Y up). Moving things (rigid bodies, doors, agents) stay out of it.
#include <cstdint>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct NavGeometry {
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle, into `vertices`

    // Appends triangles given in their own axes, placed by `transform`.
    void addTriangles(std::span<const glm::vec3> localVertices, std::span<const std::uint32_t> localIndices,
                      const glm::mat4& transform);
    // Appends a box of `size` (full edge lengths) centred on the transform's origin.
    void addBox(const glm::mat4& transform, glm::vec3 size);
    std::size_t triangleCount() const { return indices.size() / 3; }
};

}  // namespace engine
