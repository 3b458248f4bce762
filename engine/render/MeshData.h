#pragma once
// Triangle meshes on the CPU side, and the built-in shapes. Sizes follow the usual primitives:
// box 1 m cube, plane 10 x 10 m facing up, quad 1 x 1 m facing -Z (towards a camera looking down
// +Z), sphere 1 m across, cylinder and capsule 1 m across and 2 m tall. All are centred on the origin.
// The world is left-handed (+X right, +Y up, +Z forward): triangles run counter-clockwise as seen
// from their front on screen, so in plain component maths (b - a) x (c - a) points to their back.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles, counter-clockwise seen from the front

    // Smallest sphere around the origin-centred bounding box; used for culling.
    glm::vec3 BoundsCentre() const;
    float BoundsRadius() const;
};

MeshData MakeBox();
MeshData MakePlane();
MeshData MakeQuad();
MeshData MakeSphere(int segments = 24, int rings = 16);
MeshData MakeCylinder(int segments = 24);
MeshData MakeCapsule(int segments = 24, int rings = 8);

// "box", "plane", "quad", "sphere", "cylinder", "capsule"; none for any other name.
std::optional<MeshData> MakeBuiltinMesh(std::string_view name);
// A built-in round shape with fewer segments, for when it covers few pixels; none for the shapes
// that are already as plain as they can be (box, plane, quad) and for unknown names.
std::optional<MeshData> MakeCoarseBuiltinMesh(std::string_view name);

}  // namespace engine
