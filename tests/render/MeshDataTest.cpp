#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include <glm/geometric.hpp>

#include "engine/render/MeshData.h"

namespace engine {
namespace {

struct ShapeCase {
    std::string name;
    float boundsRadius;
    bool closed;              // every face points away from the centre
    glm::vec3 openFacing{0};  // for flat shapes: the side that is the front

    friend void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }
};

class BuiltinMeshTest : public ::testing::TestWithParam<ShapeCase> {};

// Winding decides what back-face culling removes: a face wound the wrong way vanishes on screen.
// Texture coordinates must run right and up as seen from the front, or pictures come out mirrored.
TEST_P(BuiltinMeshTest, TrianglesFaceOutwardsAndMatchTheirNormals) {
    const ShapeCase& shape = GetParam();
    const auto mesh = MakeBuiltinMesh(shape.name);
    ASSERT_TRUE(mesh.has_value());
    ASSERT_EQ(mesh->indices.size() % 3, 0u);
    EXPECT_NEAR(mesh->BoundsRadius(), shape.boundsRadius, 1e-3f);
    for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
        ASSERT_LT(mesh->indices[i + 2], mesh->vertices.size());
        const Vertex& a = mesh->vertices[mesh->indices[i]];
        const Vertex& b = mesh->vertices[mesh->indices[i + 1]];
        const Vertex& c = mesh->vertices[mesh->indices[i + 2]];
        const glm::vec3 cross = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(cross) < 1e-7f) continue;       // degenerate sliver at a pole
        const glm::vec3 face = -glm::normalize(cross);  // left-handed world: the front is -(b-a)x(c-a)
        const glm::vec3 centroid = (a.position + b.position + c.position) / 3.0f;
        if (shape.closed) {
            EXPECT_GT(glm::dot(face, centroid), 0.0f) << shape.name << " triangle " << i / 3;
        } else {
            EXPECT_GT(glm::dot(face, shape.openFacing), 0.99f) << shape.name << " triangle " << i / 3;
        }
        EXPECT_GT(glm::dot(face, glm::normalize(a.normal + b.normal + c.normal)), 0.5f)
            << shape.name << " triangle " << i / 3;
        // Directions in which u and v grow across the triangle; seen from the front, u right and v up.
        const glm::vec2 du = b.uv - a.uv, dv = c.uv - a.uv;
        const float det = du.x * dv.y - dv.x * du.y;
        if (std::abs(det) < 1e-9f) continue;  // texture collapses to a point at a pole
        const glm::vec3 e1 = b.position - a.position, e2 = c.position - a.position;
        const glm::vec3 uDir = (e1 * dv.y - e2 * du.y) / det, vDir = (e2 * du.x - e1 * dv.x) / det;
        EXPECT_LT(glm::dot(glm::cross(uDir, vDir), face), 0.0f) << shape.name << " mirrored at " << i / 3;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BuiltinMeshTest,
                         ::testing::Values(ShapeCase{"box", std::sqrt(3.0f) / 2.0f, true},
                                           ShapeCase{"sphere", 0.5f, true},
                                           ShapeCase{"cylinder", std::sqrt(1.25f), true},
                                           ShapeCase{"capsule", 1.0f, true},
                                           ShapeCase{"plane", std::sqrt(50.0f), false, {0, 1, 0}},
                                           ShapeCase{"quad", std::sqrt(0.5f), false, {0, 0, -1}}),
                         [](const auto& info) { return info.param.name; });

TEST(BuiltinMesh, UnknownNameGivesNone) {
    EXPECT_FALSE(MakeBuiltinMesh("teapot").has_value());
}

}  // namespace
}  // namespace engine
