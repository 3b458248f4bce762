/*
 * Checks the line segments that the physics world and a baked navigation mesh give out for debug
 * drawing. A test builds a small scene, collects the segments in a vector and holds both ends of
 * each one against the box they should lie in. The physics test also tells its two drawn bodies
 * apart by colour.
 */
#include <gtest/gtest.h>

#include "engine/navigation/NavMesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/physics/PhysicsFixtures.h"

namespace engine {
namespace {

// Grows the box by 1 mm on each side, so ends lying exactly on a face pass despite float rounding.
bool Inside(glm::vec3 p, glm::vec3 min, glm::vec3 max) {
    constexpr float e = 1e-3f;
    return glm::all(glm::greaterThanEqual(p, min - e)) && glm::all(glm::lessThanEqual(p, max + e));
}

TEST(DebugLines, OutlineEnabledBodiesWhereTheyStandInTheirKindsColour) {
    PhysicsWorld world;
    const BodyId wall = test::AddBox(world, {2, 1, 3}, {1, 2, 1});
    const BodyId trigger = test::AddBox(world, {-4, 0, 0}, {1, 1, 1}, BodyType::Static, 0, true);
    const BodyId hidden = test::AddBox(world, {9, 9, 9}, {1, 1, 1});
    world.setEnabled(hidden, false);
    std::vector<DebugSegment> lines;
    world.debugLines(lines);
    ASSERT_EQ(lines.size(), 24u);  // two boxes of 12 edges
    int yellow = 0;
    for (const DebugSegment& s : lines) {
        const bool isTrigger = s.color.b < 0.5f;
        yellow += isTrigger;
        const Aabb box = *world.bounds(isTrigger ? trigger : wall);
        EXPECT_TRUE(Inside(s.from, box.min, box.max) && Inside(s.to, box.min, box.max));
    }
    EXPECT_EQ(yellow, 12);
}

TEST(DebugLines, NavigationMeshOutlineLiesOnTheFloor) {
    NavGeometry floor;
    floor.addBox(glm::mat4(1.0f), {10, 0.2f, 10});  // top at y = 0.1
    const auto mesh = NavMesh::Bake(floor, NavBuildSettings{});
    ASSERT_TRUE(mesh);
    std::vector<DebugSegment> lines;
    mesh->debugLines(lines);
    ASSERT_FALSE(lines.empty());
    for (const DebugSegment& s : lines) {
        // The floor is 10 wide about the origin, hence 5 either way; heights may rise up to 0.3
        // above its top.
        EXPECT_TRUE(Inside(s.from, {-5, 0.1f, -5}, {5, 0.4f, 5}));
        EXPECT_TRUE(Inside(s.to, {-5, 0.1f, -5}, {5, 0.4f, 5}));
    }
}

}  // namespace
}  // namespace engine
