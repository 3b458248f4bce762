/*
 * Steps a crowd directly, with no scene, over the split floor and its island, and checks arrival,
 * warping, disabling, unreachable targets, turning and avoidance. One mesh is baked for the whole
 * suite, and each test gets a fresh crowd on it, so agents don't carry over between tests. Tests
 * add agents, set destinations, call run to let time pass and then read the agents' state back.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/navigation/NavCrowd.h"
#include "tests/navigation/NavFixtures.h"

namespace engine {
namespace {

constexpr float kStep = 0.02f;

class NavCrowdTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Held as a raw pointer because it outlives each test's fixture; TearDownTestSuite deletes
        // it after the last crowd is gone. A failed bake leaves null, which SetUp catches before
        // it is dereferenced.
        mesh_ = NavMesh::Bake(test::SplitFloorWithIsland(), test::TestBakeSettings()).release();
    }
    static void TearDownTestSuite() { delete mesh_; }

    void SetUp() override {
        ASSERT_TRUE(mesh_);
        crowd_ = std::make_unique<NavCrowd>(*mesh_);
    }
    void run(float seconds) {
        // Time is cut down to whole steps: 0.5 s gives 25 updates.
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) crowd_->update(kStep);
    }
    static float Flat(glm::vec3 a, glm::vec3 b) {
        return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
    }

    static NavMesh* mesh_;
    std::unique_ptr<NavCrowd> crowd_;
};
NavMesh* NavCrowdTest::mesh_ = nullptr;

TEST_F(NavCrowdTest, ArrivesWithinItsStoppingDistance) {
    for (const float stopping : {0.0f, 1.5f}) {
        NavAgentParams params;
        params.radius = 0.4f;
        params.stoppingDistance = stopping;
        const NavAgentId agent = crowd_->addAgent({-5, 0, -5}, params);
        const glm::vec3 target{5, 0, -5};  // round the wall: about 25 m
        ASSERT_TRUE(crowd_->setDestination(agent, target));
        run(1.0f);
        EXPECT_TRUE(crowd_->hasPath(agent));
        // After one second most of the 25 m must still lie ahead. The straight line to the target
        // is only 10 m, so this also shows that the distance is measured along the path.
        EXPECT_GT(crowd_->remainingDistance(agent), 15.0f);
        EXPECT_EQ(crowd_->pathStatus(agent), NavPathStatus::Complete);
        run(14.0f);
        const float distance = Flat(crowd_->position(agent), target);
        // With a stopping distance of 1.5 the agent must rest between 1.25 and 1.55 m from the
        // target. With 0 only the upper bound, 0.05 m, can fail.
        EXPECT_LE(distance, stopping + 0.05f) << "stopping distance " << stopping;
        EXPECT_GE(distance, stopping - 0.25f) << "stopping distance " << stopping;
        EXPECT_LT(glm::length(crowd_->velocity(agent)), 0.05f);
        // Otherwise this agent would stand near the target in the next round's way.
        crowd_->removeAgent(agent);
    }
}

TEST_F(NavCrowdTest, WarpDropsThePath) {
    const NavAgentId agent = crowd_->addAgent({-5, 0, -5}, {});
    crowd_->setDestination(agent, {-5, 0, 5});
    run(0.5f);
    ASSERT_TRUE(crowd_->hasPath(agent));
    // The new place is across the wall from the old destination, so an agent still following its
    // path would soon leave it.
    ASSERT_TRUE(crowd_->warp(agent, {5, 0, 5}));
    EXPECT_FALSE(crowd_->hasPath(agent));
    EXPECT_FALSE(crowd_->destination(agent));
    run(2.0f);
    EXPECT_LT(Flat(crowd_->position(agent), {5, 0, 5}), 0.01f);
    EXPECT_FALSE(crowd_->warp(agent, {200, 0, 0}));  // nowhere near the mesh: stays
    EXPECT_LT(Flat(crowd_->position(agent), {5, 0, 5}), 0.01f);
}

TEST_F(NavCrowdTest, DisabledAgentStandsStillAndResumesOnlyWithANewDestination) {
    const NavAgentId agent = crowd_->addAgent({-5, 0, -5}, {});
    crowd_->setDestination(agent, {-5, 0, 5});
    run(0.5f);
    crowd_->setEnabled(agent, false);
    const glm::vec3 stopped = crowd_->position(agent);
    run(2.0f);
    EXPECT_EQ(crowd_->position(agent), stopped);
    EXPECT_FALSE(crowd_->setDestination(agent, {-5, 0, 5}));

    crowd_->setEnabled(agent, true);
    run(1.0f);
    EXPECT_LT(Flat(crowd_->position(agent), stopped), 0.01f);  // kept nothing of its path
    EXPECT_TRUE(crowd_->setDestination(agent, {-5, 0, 5}));
    run(5.0f);
    EXPECT_LT(Flat(crowd_->position(agent), {-5, 0, 5}), 0.05f);
}

TEST_F(NavCrowdTest, UnreachableTargetEndsAtTheNearestReachablePoint) {
    const NavAgentId agent = crowd_->addAgent({5, 0, -4}, {});
    // This point is on the island. The closest floor to it is the edge at x = 9.6 with the same z
    // of 1, so the agent has to move along z as well as towards the edge.
    ASSERT_TRUE(crowd_->setDestination(agent, {16, 0, 1}));
    run(6.0f);
    EXPECT_EQ(crowd_->pathStatus(agent), NavPathStatus::Partial);
    const glm::vec3 p = crowd_->position(agent);
    EXPECT_NEAR(p.x, test::kFloorEdgeX, 0.3f);
    EXPECT_NEAR(p.z, 1.0f, 0.3f);
}

TEST_F(NavCrowdTest, FacingTurnsAtTheAngularSpeed) {
    NavAgentParams params;
    params.angularSpeed = 90.0f;
    const NavAgentId agent = crowd_->addAgent({-5, 0, 0}, params, /*yawDegrees=*/0.0f);  // facing +z
    crowd_->setDestination(agent, {-5, 0, -8});                                          // behind it
    // The target asks for a half turn: at 90 degrees a second, one second gets it halfway and two
    // more are enough to finish.
    run(1.0f);
    const glm::vec3 facing = crowd_->rotation(agent) * glm::vec3(0, 0, 1);
    // Rounding can push the component just past 1, where acos gives NaN, hence the clamp.
    EXPECT_NEAR(glm::degrees(std::acos(glm::clamp(facing.z, -1.0f, 1.0f))), 90.0f, 2.0f);
    run(2.0f);
    // Below -0.99 means within about 8 degrees of straight back.
    EXPECT_LT((crowd_->rotation(agent) * glm::vec3(0, 0, 1)).z, -0.99f);
}

// The standing agent is right on the walker's line x = -5, so any sideways offset from that line
// is a swerve.
TEST_F(NavCrowdTest, AnAgentThatDoesNotAvoidOthersNeitherSwervesNorPushes) {
    for (const bool avoids : {true, false}) {
        const NavAgentId standing = crowd_->addAgent({-5, 0, 0}, {});
        NavAgentParams walkerParams;
        walkerParams.avoidOthers = avoids;
        const NavAgentId walker = crowd_->addAgent({-5, 0, -6}, walkerParams);
        crowd_->setDestination(walker, {-5, 0, 6});
        float swerve = 0.0f;
        // 250 steps are 5 s for the 12 m walk. The largest offset is kept because the walker is
        // back on its line by the end.
        for (int i = 0; i < 250; ++i) {
            crowd_->update(kStep);
            swerve = std::max(swerve, std::abs(crowd_->position(walker).x + 5.0f));
        }
        const float pushed = Flat(crowd_->position(standing), {-5, 0, 0});
        EXPECT_EQ(swerve > 0.3f, avoids) << "avoids others: " << avoids << ", swerved " << swerve;
        if (!avoids) {
            EXPECT_LT(pushed, 1e-3f);
        }
        EXPECT_LT(Flat(crowd_->position(walker), {-5, 0, 6}), 0.3f);
        // Both go, so the second round starts with the same two agents alone.
        crowd_->removeAgent(standing);
        crowd_->removeAgent(walker);
    }
}

}  // namespace
}  // namespace engine
