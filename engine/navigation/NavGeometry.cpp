/*
 * Gathers world-space triangles for a bake: each call places its vertices by a transform and
 * appends them, and a box becomes twelve triangles sent through the same path.
 */
#include "engine/navigation/NavGeometry.h"

#include <array>

namespace engine {

void NavGeometry::addTriangles(std::span<const glm::vec3> localVertices,
                               std::span<const std::uint32_t> localIndices, const glm::mat4& transform) {
    // Read before any vertex is added, so local indices shift past those already stored: with 8
    // vertices present, local index 2 becomes 10.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const glm::vec3& v : localVertices) vertices.push_back(glm::vec3(transform * glm::vec4(v, 1.0f)));
    for (std::uint32_t i : localIndices) indices.push_back(base + i);
}

void NavGeometry::addBox(const glm::mat4& transform, glm::vec3 size) {
    // Half lengths, so a height of 3 runs from -1.5 to 1.5.
    const glm::vec3 h = size * 0.5f;
    const std::array<glm::vec3, 8> corners = {{
        {-h.x, -h.y, -h.z},
        {h.x, -h.y, -h.z},
        {h.x, -h.y, h.z},
        {-h.x, -h.y, h.z},
        {-h.x, h.y, -h.z},
        {h.x, h.y, -h.z},
        {h.x, h.y, h.z},
        {-h.x, h.y, h.z},
    }};
    // Counter-clockwise seen from outside, so the top faces count as floor.
    static constexpr std::array<std::uint32_t, 36> kFaces = {
        4, 7, 6, 4, 6, 5,  // top
        0, 1, 2, 0, 2, 3,  // bottom
        0, 4, 5, 0, 5, 1,  // -z
        3, 2, 6, 3, 6, 7,  // +z
        0, 3, 7, 0, 7, 4,  // -x
        1, 5, 6, 1, 6, 2,  // +x
    };
    addTriangles(corners, kFaces, transform);
}

}  // namespace engine
