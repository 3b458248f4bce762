/*
 * Generates the vertices and indices of the built-in shapes on the CPU and measures the bounds of
 * a mesh. Flat shapes are put together from AddQuad; spheres and capsules are lists of rings, top
 * to bottom, that MakeLathe joins; a cylinder is its own side strip closed by two AddDisc caps.
 * AddQuad and AddDisc append to the mesh they are given and offset their indices by the vertices
 * already in it, so parts can be combined freely. The two lookups at the end choose a shape and
 * its fineness by name.
 */
#include "engine/render/MeshData.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

// A flat rectangle around `centre`; seen from its front, u (full length) runs right and v up.
void AddQuad(MeshData& mesh, glm::vec3 centre, glm::vec3 u, glm::vec3 v) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    const glm::vec3 normal = -glm::normalize(glm::cross(u, v));  // left-handed: the front is -(u x v)
    const glm::vec3 corner = centre - 0.5f * u - 0.5f * v;
    // The corners are not shared with neighbouring quads, because each needs its own face's normal
    // and uv; a box therefore has 24 vertices, not 8.
    mesh.vertices.push_back({corner, normal, {0.0f, 0.0f}});
    mesh.vertices.push_back({corner + u, normal, {1.0f, 0.0f}});
    mesh.vertices.push_back({corner + u + v, normal, {1.0f, 1.0f}});
    mesh.vertices.push_back({corner + v, normal, {0.0f, 1.0f}});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// One horizontal circle of vertices. Its radius is 0.5 * sin(polar), so it shrinks to a point at
// either pole.
struct Ring {
    float polar;    // radians from the top pole
    float yOffset;  // where the ring's sphere centre sits (capsule halves)
};

// Rings of a sphere of radius 0.5 joined into a surface; consecutive rings make one band.
MeshData MakeLathe(const std::vector<Ring>& rings, int segments, float totalHeight) {
    MeshData mesh;
    // One column more than there are segments: the first and last share a position but need u = 0
    // and u = 1, or the texture would run backwards across the last segment.
    const auto columns = static_cast<std::uint32_t>(segments + 1);
    for (const Ring& ring : rings) {
        for (int s = 0; s <= segments; ++s) {
            const float azimuth = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 normal{std::sin(ring.polar) * std::cos(azimuth), std::cos(ring.polar),
                                   std::sin(ring.polar) * std::sin(azimuth)};
            const glm::vec3 position = 0.5f * normal + glm::vec3(0.0f, ring.yOffset, 0.0f);
            // Maps height to 0 at the bottom and 1 at the top: on a capsule 2 m tall, y = 1 gives
            // 1 / 2 + 0.5 = 1.
            const float v = position.y / totalHeight + 0.5f;
            mesh.vertices.push_back({position, normal, {static_cast<float>(s) / segments, v}});
        }
    }
    // Written as r + 1 < size, not r < size - 1, which would wrap round for an empty list.
    for (std::uint32_t r = 0; r + 1 < rings.size(); ++r) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            const std::uint32_t a = r * columns + s;
            const std::uint32_t b = a + columns;
            // This winding relies on rings listed from top to bottom; the other way round, the
            // surface would face inwards. At a pole one triangle of each pair has practically no
            // area.
            mesh.indices.insert(mesh.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
    return mesh;
}

// Builds a fan of radius 0.5 around a centre vertex. The rim repeats its first point at the end,
// so a + 1 is valid for the last slice too.
void AddDisc(MeshData& mesh, float y, bool facingUp, int segments) {
    const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
    const glm::vec3 normal{0.0f, facingUp ? 1.0f : -1.0f, 0.0f};
    mesh.vertices.push_back({{0.0f, y, 0.0f}, normal, {0.5f, 0.5f}});
    for (int s = 0; s <= segments; ++s) {
        const float azimuth = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
        const float c = std::cos(azimuth), sn = std::sin(azimuth);
        // Seen from below, +Z is down the picture: v runs the other way so the texture is not mirrored.
        const float v = 0.5f + (facingUp ? 0.5f : -0.5f) * sn;
        mesh.vertices.push_back({{0.5f * c, y, 0.5f * sn}, normal, {0.5f + 0.5f * c, v}});
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
        const std::uint32_t a = centre + 1 + s;
        if (facingUp) {
            mesh.indices.insert(mesh.indices.end(), {centre, a, a + 1});
        } else {
            // Swapping the rim vertices turns the front face downwards, to agree with the normal.
            mesh.indices.insert(mesh.indices.end(), {centre, a + 1, a});
        }
    }
}

}  // namespace

// The middle of the axis-aligned box around the vertices, not their average, so densely
// tessellated areas do not pull it aside. An empty mesh gives the origin.
glm::vec3 MeshData::BoundsCentre() const {
    if (vertices.empty()) return glm::vec3(0.0f);
    glm::vec3 lo = vertices.front().position, hi = lo;
    for (const Vertex& v : vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    return 0.5f * (lo + hi);
}

// Measures to the farthest vertex rather than to the box's corner, which is tighter for round
// shapes: 0.5 for the sphere, where the corner would give about 0.87.
float MeshData::BoundsRadius() const {
    const glm::vec3 centre = BoundsCentre();
    float radius = 0.0f;
    for (const Vertex& v : vertices) radius = std::max(radius, glm::length(v.position - centre));
    return radius;
}

MeshData MakeBox() {
    MeshData mesh;
    const glm::vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    // For each face u and v are chosen so that -(u x v) points outwards: here z x y is -x, which
    // gives the normal +x. Swapping the two would turn the face inside out.
    AddQuad(mesh, 0.5f * x, z, y);
    AddQuad(mesh, -0.5f * x, -z, y);
    AddQuad(mesh, 0.5f * y, x, z);
    AddQuad(mesh, -0.5f * y, x, -z);
    AddQuad(mesh, 0.5f * z, -x, y);
    AddQuad(mesh, -0.5f * z, x, y);
    return mesh;
}

MeshData MakePlane() {
    MeshData mesh;
    AddQuad(mesh, glm::vec3(0.0f), {10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 10.0f});
    return mesh;
}

MeshData MakeQuad() {
    MeshData mesh;
    AddQuad(mesh, glm::vec3(0.0f), {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    return mesh;
}

// Both counts must be above zero, as they are divisors. The defaults give 17 * 25 = 425 vertices.
MeshData MakeSphere(int segments, int rings) {
    std::vector<Ring> list;
    for (int r = 0; r <= rings; ++r) list.push_back({glm::pi<float>() * r / rings, 0.0f});
    return MakeLathe(list, segments, 1.0f);
}

MeshData MakeCylinder(int segments) {
    MeshData mesh;
    const auto columns = static_cast<std::uint32_t>(segments + 1);
    for (int s = 0; s <= segments; ++s) {
        const float azimuth = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
        const glm::vec3 normal{std::cos(azimuth), 0.0f, std::sin(azimuth)};
        const float u = static_cast<float>(s) / segments;
        mesh.vertices.push_back({0.5f * normal + glm::vec3(0, -1, 0), normal, {u, 0.0f}});
        mesh.vertices.push_back({0.5f * normal + glm::vec3(0, 1, 0), normal, {u, 1.0f}});
    }
    for (std::uint32_t s = 0; s + 1 < columns; ++s) {
        // Bottom and top vertices alternate, so column s starts at 2 * s, and the next column's
        // pair follows directly.
        const std::uint32_t b0 = 2 * s, t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
        mesh.indices.insert(mesh.indices.end(), {b0, t1, t0, b0, b1, t1});
    }
    // The caps bring their own rim vertices, since their normals point along y while the side's
    // point outwards.
    AddDisc(mesh, 1.0f, true, segments);
    AddDisc(mesh, -1.0f, false, segments);
    return mesh;
}

MeshData MakeCapsule(int segments, int rings) {
    std::vector<Ring> list;
    const float quarter = glm::half_pi<float>();
    for (int r = 0; r <= rings; ++r) list.push_back({quarter * r / rings, 0.5f});
    // The equator is listed twice, at y = 0.5 and again at y = -0.5; the band MakeLathe makes
    // between the two is the straight wall. With the hemispheres' 0.5 at each end, that makes the
    // height of 2.
    for (int r = 0; r <= rings; ++r) list.push_back({quarter + quarter * r / rings, -0.5f});
    return MakeLathe(list, segments, 2.0f);
}

std::optional<MeshData> MakeBuiltinMesh(std::string_view name) {
    if (name == "box") return MakeBox();
    if (name == "plane") return MakePlane();
    if (name == "quad") return MakeQuad();
    if (name == "sphere") return MakeSphere();
    if (name == "cylinder") return MakeCylinder();
    if (name == "capsule") return MakeCapsule();
    return std::nullopt;
}

// Names here must also be known to MakeBuiltinMesh. The coarse sphere has 12 * 8 * 6 = 576 indices
// against 2304 at the default fineness.
std::optional<MeshData> MakeCoarseBuiltinMesh(std::string_view name) {
    if (name == "sphere") return MakeSphere(12, 8);
    if (name == "cylinder") return MakeCylinder(12);
    if (name == "capsule") return MakeCapsule(12, 4);
    return std::nullopt;
}

}  // namespace engine
