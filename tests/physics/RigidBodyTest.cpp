/*
 * Checks how dynamic bodies respond to forces, gravity, type changes and shape offsets in the bare
 * physics world. Tests create bodies, step the world a fixed number of times and compare the pose,
 * velocity or bounds with values worked out by hand. Settling tests run for 2 or 3 simulated
 * seconds so that bodies have time to fall and come to rest.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "tests/physics/PhysicsFixtures.h"

namespace engine {
namespace {

using test::AddBox;
using test::AddFloor;

constexpr float kStep = 0.02f;

BodyId AddBall(PhysicsWorld& world, glm::vec3 position, float mass, bool useGravity = true) {
    BodyDesc desc;
    desc.shape = SphereShape{0.1f};
    desc.position = position;
    desc.type = BodyType::Dynamic;
    desc.mass = mass;
    desc.useGravity = useGravity;
    return world.createBody(desc);
}

TEST(RigidBody, ForceModesGiveTheirVelocityAndAForceActsForOneStep) {
    struct Case {
        const char* what;
        ForceMode mode;
        float amount;
        float mass;
        float speed;
    };
    // Force gives amount * 0.02 / mass, so 500 N on 2 kg is 5 m/s; Impulse gives amount / mass;
    // Acceleration gives 250 * 0.02 = 5 whatever the mass; VelocityChange is taken as it is.
    const Case cases[] = {
        {"throw of 500 N, 1 kg", ForceMode::Force, 500.0f, 1.0f, 10.0f},
        {"500 N, 2 kg", ForceMode::Force, 500.0f, 2.0f, 5.0f},
        {"impulse 10 N s, 2 kg", ForceMode::Impulse, 10.0f, 2.0f, 5.0f},
        {"acceleration 250 m/s2, 2 kg", ForceMode::Acceleration, 250.0f, 2.0f, 5.0f},
        {"velocity change 5 m/s, 2 kg", ForceMode::VelocityChange, 5.0f, 2.0f, 5.0f},
    };
    for (const Case& c : cases) {
        PhysicsWorld world;
        const BodyId ball = AddBall(world, {0, 10, 0}, c.mass, /*useGravity=*/false);
        world.addForce(ball, {0, 0, c.amount}, c.mode);
        world.step(kStep);
        EXPECT_NEAR(world.linearVelocity(ball).z, c.speed, 1e-3f) << c.what;
        // No force is added again, so the speed must stay: a force still acting would double it.
        world.step(kStep);
        EXPECT_NEAR(world.linearVelocity(ball).z, c.speed, 1e-3f) << c.what << ", second step";
    }
}

TEST(RigidBody, FallsOntoTheFloorUnlessGravityIsOff) {
    PhysicsWorld world;
    AddFloor(world);
    const BodyId falling = AddBall(world, {0, 2, 0}, 1.0f);
    const BodyId floating = AddBall(world, {1, 2, 0}, 1.0f, /*useGravity=*/false);
    for (int i = 0; i < 150; ++i) world.step(kStep);
    EXPECT_NEAR(world.pose(falling).position.y, 0.1f, 0.01f);
    EXPECT_FLOAT_EQ(world.pose(floating).position.y, 2.0f);
    // The ball has hung still for 3 s, so switching gravity on must also set a resting body
    // moving.
    world.setUseGravity(floating, true);
    for (int i = 0; i < 150; ++i) world.step(kStep);
    EXPECT_NEAR(world.pose(floating).position.y, 0.1f, 0.01f);
}

TEST(RigidBody, StaticColliderGivenABodyAtRunTimeFallsAndATriggerOneFallsThroughTheFloor) {
    struct Case {
        bool trigger;
        bool throughFloor;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        PhysicsWorld world;
        AddFloor(world);
        const BodyId board = AddBox(world, {0, 1, 0}, {1, 0.1f, 0.3f});
        for (int i = 0; i < 10; ++i) world.step(kStep);
        EXPECT_FLOAT_EQ(world.pose(board).position.y, 1.0f);
        // The board has already been stepped as a static body. Made solid it stops with its centre
        // near 0.05; as a trigger nothing holds it, and after 2 s it is far below -1.
        world.setType(board, BodyType::Dynamic);
        world.setTrigger(board, c.trigger);
        for (int i = 0; i < 100; ++i) world.step(kStep);
        EXPECT_EQ(world.pose(board).position.y < -1.0f, c.throughFloor) << "trigger " << c.trigger;
    }
}

TEST(RigidBody, ShapeCentreOffsetsTheShapeNotThePosition) {
    PhysicsWorld world;
    AddFloor(world);
    BodyDesc desc;
    desc.shape = BoxShape{glm::vec3(0.5f)};
    desc.center = {0, 0.25f, 0};  // pivot at the bottom face
    desc.position = {0, 1, 0};
    desc.type = BodyType::Dynamic;
    const BodyId box = world.createBody(desc);
    for (int i = 0; i < 100; ++i) world.step(kStep);
    // The offset equals half the height, so the position rests at floor level; if the offset were
    // ignored it would stop at 0.25.
    EXPECT_NEAR(world.pose(box).position.y, 0.0f, 0.01f);
    EXPECT_NEAR(world.bounds(box)->min.y, 0.0f, 0.01f);
    EXPECT_NEAR(world.bounds(box)->max.y, 0.5f, 0.01f);
}

}  // namespace
}  // namespace engine
