/*
 * Checks path status, path shape and nearest-point lookup on the split floor with its island. The
 * mesh is baked once for the suite and only read, and each test makes its own query on it. The
 * tests assert the mesh first, because a failed bake leaves the pointer null.
 */
#include <gtest/gtest.h>

#include "engine/navigation/NavQuery.h"
#include "tests/navigation/NavFixtures.h"

namespace engine {
namespace {

class NavQueryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        mesh_ = NavMesh::Bake(test::SplitFloorWithIsland(), test::TestBakeSettings()).release();
    }
    static void TearDownTestSuite() { delete mesh_; }
    static NavMesh* mesh_;
};
NavMesh* NavQueryTest::mesh_ = nullptr;

TEST_F(NavQueryTest, PathStatusByWhereTheTargetIs) {
    ASSERT_TRUE(mesh_);
    struct Case {
        const char* what;
        glm::vec3 from;
        glm::vec3 to;
        NavPathStatus status;
    };
    // Partial means the path gets as near as it can, as for the island or a point 8 m up. Invalid
    // means an end has no mesh close enough to begin or aim at.
    const Case cases[] = {
        {"same side of the wall", {-5, 0, -5}, {-5, 0, 5}, NavPathStatus::Complete},
        {"round the wall through the gap", {-5, 0, 0}, {5, 0, 0}, NavPathStatus::Complete},
        {"pivot a metre above the floor", {-5, 1, 0}, {5, 1, 0}, NavPathStatus::Complete},
        {"on the island", {5, 0, 0}, {16, 0, 0}, NavPathStatus::Partial},
        {"in the air above the floor", {5, 0, 0}, {5, 8, 0}, NavPathStatus::Partial},
        {"far from any mesh", {5, 0, 0}, {200, 0, 0}, NavPathStatus::Invalid},
        {"start off the mesh", {5, 10, 0}, {-5, 0, 0}, NavPathStatus::Invalid},
    };
    NavQuery query(*mesh_);
    for (const Case& c : cases) {
        const NavPath path = query.findPath(c.from, c.to);
        EXPECT_EQ(path.status, c.status) << c.what;
        // Corners are missing exactly when the path is invalid; a partial path still has some to
        // walk.
        EXPECT_EQ(path.corners.empty(), c.status == NavPathStatus::Invalid) << c.what;
    }
}

TEST_F(NavQueryTest, PathGoesRoundTheWallAndPartialPathsEndNearestTheTarget) {
    ASSERT_TRUE(mesh_);
    NavQuery query(*mesh_);
    const NavPath around = query.findPath({-5, 0, 0}, {5, 0, 0});
    // Even hugging the wall's end at z = 6, the way is about 7.7 + 0.4 + 7.7 = 15.8 m.
    EXPECT_GT(around.length(), 15.0f);  // the straight line is 10 m; the gap is at z > 6
    EXPECT_NEAR(around.corners.back().x, 5.0f, 0.05f);

    const NavPath toIsland = query.findPath({5, 0, 0}, {16, 0, 0});
    ASSERT_FALSE(toIsland.corners.empty());
    const glm::vec3 end = toIsland.corners.back();
    EXPECT_NEAR(end.x, test::kFloorEdgeX, 0.3f);
    EXPECT_NEAR(end.z, 0.0f, 0.3f);
}

TEST_F(NavQueryTest, NearestPointIsOnTheSurfaceWithinTheExtents) {
    ASSERT_TRUE(mesh_);
    NavQuery query(*mesh_);
    const auto onFloor = query.nearestPoint({3, 1.5f, 3});
    ASSERT_TRUE(onFloor);
    // The surface may lie up to a voxel, here 0.1 m, above the floor.
    EXPECT_NEAR(onFloor->y, 0.0f, 0.15f);
    // The default search reaches the floor from 1.5 m up but not from 5 m; the far extents do.
    EXPECT_FALSE(query.nearestPoint({3, 5, 3}));
    EXPECT_TRUE(query.nearestPoint({3, 5, 3}, NavQuery::kFarExtents));
}

}  // namespace
}  // namespace engine
