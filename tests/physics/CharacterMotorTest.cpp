#include <gtest/gtest.h>

#include "engine/physics/CharacterMotor.h"
#include "tests/physics/PhysicsFixtures.h"

namespace engine {
namespace {

using test::AddBox;
using test::AddFloor;

constexpr float kFrame = 1.0f / 60.0f;
// The player's own gravity: pushed down at 2000 x frame time m/s every frame.
constexpr float kPushDown = 2000.0f * kFrame * kFrame;

CharacterSettings Player() {
    CharacterSettings s;
    s.radius = 0.3f;
    s.height = 1.5f;
    s.stepOffset = 0.35f;
    return s;
}

// Walks at `speed` m/s along `direction` for `frames` frames with the downward push.
void Walk(CharacterMotor& c, glm::vec3 direction, int frames, float speed = 4.0f) {
    for (int i = 0; i < frames; ++i)
        c.move(glm::normalize(direction) * speed * kFrame + glm::vec3(0, -kPushDown, 0));
}

float FeetY(const CharacterMotor& c) {
    return c.bounds().min.y;
}

TEST(CharacterMotor, StaysOnAThinFloorUnderAStrongDownwardPush) {
    PhysicsWorld world;
    AddBox(world, {0, -0.05f, 0}, {10, 0.1f, 10});
    CharacterMotor player(world, {0, 2, 0}, Player());
    for (int i = 0; i < 120; ++i) player.move({0, -kPushDown * 10.0f, 0});
    EXPECT_NEAR(FeetY(player), 0.0f, 0.03f);
    EXPECT_TRUE(player.isGrounded());
}

TEST(CharacterMotor, SlidesAlongAWall) {
    PhysicsWorld world;
    AddFloor(world);
    AddBox(world, {0, 1.5f, 2.0f}, {20, 3, 0.4f});  // wall face at z = 1.8
    CharacterMotor player(world, {0, 0.76f, 0}, Player());
    Walk(player, {1, 0, 1}, 120);  // 2 s at 45 degrees into the wall
    const glm::vec3 p = player.position();
    EXPECT_NEAR(p.z, 1.8f - 0.3f, 0.05f);  // against the wall, not in it
    EXPECT_GT(p.x, 3.5f);                  // kept going along it
    EXPECT_NEAR(FeetY(player), 0.0f, 0.03f);
}

TEST(CharacterMotor, ClimbsStepsUpToItsStepOffset) {
    struct Case {
        float stepHeight;
        bool climbs;
    };
    for (const Case c : {Case{0.1f, true}, Case{0.3f, true}, Case{0.7f, false}}) {
        PhysicsWorld world;
        AddFloor(world);
        AddBox(world, {0, c.stepHeight / 2, 3.0f}, {6, c.stepHeight, 2});  // step from z = 2 to 4
        CharacterMotor player(world, {0, 0.76f, 0}, Player());
        Walk(player, {0, 0, 1}, 45);  // 3 m: ends on the step if it climbed
        if (c.climbs) {
            EXPECT_NEAR(FeetY(player), c.stepHeight, 0.03f) << c.stepHeight;
            EXPECT_GT(player.position().z, 2.5f) << c.stepHeight;
        } else {
            EXPECT_NEAR(FeetY(player), 0.0f, 0.03f) << c.stepHeight;
            EXPECT_LT(player.position().z, 2.0f - 0.29f) << c.stepHeight;
        }
    }
}

TEST(CharacterMotor, CrouchesUnderALowCeilingAndDoesNotStandUpIntoIt) {
    PhysicsWorld world;
    AddFloor(world);
    AddBox(world, {0, 1.2f + 0.25f, 5.0f}, {4, 0.5f, 4});  // ceiling 1.2 m high from z = 3 to 7
    CharacterMotor player(world, {0, 0.76f, 0}, Player());

    Walk(player, {0, 0, 1}, 60);  // standing: stopped by the ceiling's edge
    EXPECT_LT(player.position().z, 3.0f);

    player.setHeight(0.4f);
    EXPECT_NEAR(FeetY(player), 0.0f, 0.03f);  // feet stay on the floor
    Walk(player, {0, 0, 1}, 45, 2.0f);        // crouched: passes under
    EXPECT_GT(player.position().z, 4.0f);

    player.setHeight(1.5f);
    Walk(player, {0, 0, 1}, 5, 0.1f);
    EXPECT_LT(player.height(), 1.2f);
    EXPECT_LT(player.bounds().max.y, 1.2f + 1e-3f);
    EXPECT_NEAR(FeetY(player), 0.0f, 0.03f);

    Walk(player, {0, 0, 1}, 120, 2.0f);  // out from under the ceiling it stands up by itself
    EXPECT_GT(player.position().z, 7.5f);
    EXPECT_FLOAT_EQ(player.height(), 1.5f);
    EXPECT_NEAR(FeetY(player), 0.0f, 0.03f);
}

TEST(CharacterMotor, SwitchedOffItTeleportsAndIsOutOfTheWorld) {
    PhysicsWorld world;
    AddFloor(world);
    CharacterSettings settings = Player();
    settings.layer = 8;
    CharacterMotor player(world, {0, 0.76f, 0}, settings);
    const auto rayAtPlayer = [&] { return world.raycast({0, 1, -5}, {0, 0, 1}, 10.0f, 1u << 8); };
    ASSERT_TRUE(rayAtPlayer());
    EXPECT_EQ(rayAtPlayer()->body, player.body());

    player.setEnabled(false);
    EXPECT_FALSE(rayAtPlayer());
    player.setPosition({10, 0.76f, 10});
    player.move({1, 0, 0});  // ignored while off
    EXPECT_EQ(player.position(), glm::vec3(10, 0.76f, 10));
    player.setEnabled(true);
    EXPECT_FALSE(rayAtPlayer());
    Walk(player, {1, 0, 0}, 10);
    EXPECT_GT(player.position().x, 10.5f);
}

TEST(CharacterMotor, PushedOutOfABodyThatMovesIntoIt) {
    PhysicsWorld world;
    AddFloor(world);
    CharacterMotor player(world, {0, 0.76f, 0}, Player());
    const BodyId door = AddBox(world, {1.0f, 1, 0}, {0.2f, 2, 2}, BodyType::Kinematic);
    world.setPose(door, {{0.2f, 1, 0}, {1, 0, 0, 0}});  // swings into the capsule
    player.move({0, -kPushDown, 0});
    EXPECT_LT(player.position().x, 0.1f - 0.3f + 0.02f);
}

}  // namespace
}  // namespace engine
