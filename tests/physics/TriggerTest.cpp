#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/CharacterMotor.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/physics/PhysicsFixtures.h"

namespace engine {
namespace {

using test::AddBox;
using test::AddFloor;

constexpr float kStep = 0.02f;

int CountEnters(const PhysicsWorld& world, BodyId a, BodyId b) {
    int count = 0;
    for (const TriggerEnter& e : world.triggerEnters()) {
        if ((e.first == a && e.second == b) || (e.first == b && e.second == a)) ++count;
    }
    return count;
}

// A 2 m trigger cube at the origin and a kinematic box that is moved in and out of it.
struct TriggerScene {
    PhysicsWorld world;
    BodyId trigger = AddBox(world, {0, 0, 0}, {2, 2, 2}, BodyType::Static, 0, true);
    BodyId mover = AddBox(world, {5, 0, 0}, {0.5f, 0.5f, 0.5f}, BodyType::Kinematic);

    // Puts the mover at x and steps once; the number of entries this step.
    int stepWithMoverAt(float x) {
        world.setPose(mover, {{x, 0, 0}, {1, 0, 0, 0}});
        world.step(kStep);
        return CountEnters(world, trigger, mover);
    }
};

TEST(Trigger, EnterFiresOncePerEntryAndAgainAfterComingBack) {
    TriggerScene scene;
    const float path[] = {5.0f, 0.5f, 0.2f, 0.0f, -0.3f, 5.0f, 4.0f, 0.9f, 0.8f};
    const int expected[] = {0, 1, 0, 0, 0, 0, 0, 1, 0};
    for (std::size_t i = 0; i < std::size(path); ++i) {
        EXPECT_EQ(scene.stepWithMoverAt(path[i]), expected[i]) << "step " << i << " at x = " << path[i];
    }
}

TEST(Trigger, WhatCanEnterATrigger) {
    struct Case {
        const char* what;
        BodyType triggerType;
        BodyType otherType;
        bool otherIsTrigger;
        bool layersCollide;
        bool enters;
    };
    const Case cases[] = {
        {"kinematic body into static trigger", BodyType::Static, BodyType::Kinematic, false, true, true},
        {"static box under static trigger", BodyType::Static, BodyType::Static, false, true, false},
        {"two triggers, one kinematic (enemy body and a door)", BodyType::Static, BodyType::Kinematic, true,
         true, true},
        {"kinematic trigger around static wall", BodyType::Kinematic, BodyType::Static, false, true, true},
        {"layers that do not collide", BodyType::Static, BodyType::Kinematic, false, false, false},
    };
    for (const Case& c : cases) {
        PhysicsWorld world;
        LayerMatrix layers;
        layers.set(3, 4, c.layersCollide);
        world.setLayerMatrix(layers);
        const BodyId trigger = AddBox(world, {0, 0, 0}, {2, 2, 2}, c.triggerType, 3, true);
        const BodyId other =
            AddBox(world, {0.5f, 0, 0}, {0.5f, 0.5f, 0.5f}, c.otherType, 4, c.otherIsTrigger);
        world.step(kStep);
        EXPECT_EQ(CountEnters(world, trigger, other), c.enters ? 1 : 0) << c.what;
    }
}

TEST(Trigger, FallingBodyAndWalkingCharacterEnter) {
    PhysicsWorld world;
    AddFloor(world);
    const BodyId pad = AddBox(world, {0, 0.5f, 0}, {2, 1, 2}, BodyType::Static, 0, true);
    const BodyId rock = AddBox(world, {0, 3, 0}, {0.3f, 0.3f, 0.3f}, BodyType::Dynamic);
    CharacterMotor player(world, {-4, 0.76f, 0});
    int rockEnters = 0, playerEnters = 0;
    for (int i = 0; i < 100; ++i) {
        player.move({0.1f, -0.5f, 0});
        world.step(kStep);
        rockEnters += CountEnters(world, pad, rock);
        playerEnters += CountEnters(world, pad, player.body());
    }
    EXPECT_EQ(rockEnters, 1);
    EXPECT_EQ(playerEnters, 1);
    EXPECT_GT(player.position().x, 5.0f);  // walked through the pad and out the other side
}

TEST(Trigger, SwitchedOnAroundBodiesReportsThemOnItsFirstStep) {
    PhysicsWorld world;
    AddFloor(world);
    // A resting body that has gone to sleep, and a kinematic one: both are inside when the blast starts.
    const BodyId crate = AddBox(world, {1, 0.25f, 0}, {0.5f, 0.5f, 0.5f}, BodyType::Dynamic);
    const BodyId walker = AddBox(world, {-1, 1, 0}, {0.5f, 2, 0.5f}, BodyType::Kinematic);
    for (int i = 0; i < 200; ++i) world.step(kStep);
    BodyDesc blast;
    blast.shape = SphereShape{3.0f};
    blast.position = {0, 1, 0};
    blast.trigger = true;
    blast.enabled = false;
    const BodyId sphere = world.createBody(blast);
    world.step(kStep);
    EXPECT_EQ(CountEnters(world, sphere, crate), 0);

    world.setEnabled(sphere, true);
    world.step(kStep);
    EXPECT_EQ(CountEnters(world, sphere, crate), 1);
    EXPECT_EQ(CountEnters(world, sphere, walker), 1);
    world.step(kStep);
    EXPECT_EQ(CountEnters(world, sphere, crate), 0);

    world.setEnabled(sphere, false);
    world.setEnabled(sphere, true);  // off and on again between steps is a new entry
    world.step(kStep);
    EXPECT_EQ(CountEnters(world, sphere, walker), 1);
}

TEST(Trigger, ResizingAndRetaggingDuringAnOverlapDoNotEnterAgain) {
    TriggerScene scene;
    EXPECT_EQ(scene.stepWithMoverAt(0.0f), 1);
    scene.world.setShape(scene.trigger, BoxShape{glm::vec3(2.0f / 1.2f)}, {0, 0, 0});
    scene.world.setLayer(scene.mover, 5);
    EXPECT_EQ(scene.stepWithMoverAt(0.1f), 0);
    // Shrunk so the mover is outside, then grown around it again: a real exit and entry.
    scene.world.setShape(scene.trigger, BoxShape{glm::vec3(0.2f)}, {-0.9f, 0, 0});
    EXPECT_EQ(scene.stepWithMoverAt(0.1f), 0);
    scene.world.setShape(scene.trigger, BoxShape{glm::vec3(2.0f)}, {0, 0, 0});
    EXPECT_EQ(scene.stepWithMoverAt(0.1f), 1);
}

TEST(Trigger, SolidMadeTriggerStartsReportingAndADestroyedBodyIsForgotten) {
    TriggerScene scene;
    scene.world.setTrigger(scene.trigger, false);
    EXPECT_EQ(scene.stepWithMoverAt(0.0f), 0);
    scene.world.setTrigger(scene.trigger, true);
    EXPECT_EQ(scene.stepWithMoverAt(0.0f), 1);
    scene.world.destroyBody(scene.mover);
    // The freed slot is reused by the next body: it is a new body, so it enters.
    scene.mover = AddBox(scene.world, {0, 0, 0}, {0.5f, 0.5f, 0.5f}, BodyType::Kinematic);
    EXPECT_EQ(scene.stepWithMoverAt(0.0f), 1);
}

}  // namespace
}  // namespace engine
