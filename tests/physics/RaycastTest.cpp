/*
 * Checks what a ray through the physics world reports: the nearest body that its mask, trigger
 * option and maximum distance let through. Each case builds a fresh world, places boxes or a mesh
 * by hand and casts without stepping, so created, disabled and destroyed bodies must show up in
 * queries at once. Bodies are told apart by the handle returned on creation.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "tests/physics/PhysicsFixtures.h"

namespace engine {
namespace {

using test::AddBox;

constexpr int kDefault = 0;
constexpr int kIgnoreRaycast = 2;
constexpr int kPlayer = 8;
constexpr std::uint32_t kAll = 0xFFFFFFFFu;
// One bit per layer: clearing bit 2 gives 0xFFFFFFFB, and clearing bit 8 as well gives 0xFFFFFEFB.
constexpr std::uint32_t kExceptIgnoreRaycast = ~(1u << kIgnoreRaycast);
constexpr std::uint32_t kExceptPlayerAndIgnoreRaycast = ~((1u << kIgnoreRaycast) | (1u << kPlayer));

// An item 0.1 m thick whose near face is `distance` from a ray cast from the origin along +Z.
BodyId AddItemAt(PhysicsWorld& world, float distance) {
    // The box is placed by its centre, so half the thickness is added: for a distance of 1.9 the
    // centre is at 1.95 and the near face at 1.9.
    return AddBox(world, {0.0f, 0.0f, distance + 0.05f}, {0.5f, 0.5f, 0.1f});
}

TEST(Raycast, ReachesOnlyWithinMaximumDistance) {
    struct Case {
        float itemDistance;
        bool hit;
    };
    // The limit is 2.0, and 1.999 checks that a hit just short of it is not lost to rounding.
    for (const Case c : {Case{1.9f, true}, Case{2.1f, false}, Case{1.999f, true}}) {
        PhysicsWorld world;
        const BodyId item = AddItemAt(world, c.itemDistance);
        const auto hit = world.raycast({0, 0, 0}, {0, 0, 1}, 2.0f, kExceptPlayerAndIgnoreRaycast);
        ASSERT_EQ(hit.has_value(), c.hit) << "item at " << c.itemDistance;
        if (hit) {
            EXPECT_EQ(hit->body, item);
            EXPECT_NEAR(hit->distance, c.itemDistance, 1e-3f);
            EXPECT_NEAR(hit->point.z, c.itemDistance, 1e-3f);
            EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
        }
    }
}

TEST(Raycast, BlockersBetweenCameraAndItemFollowLayerAndMask) {
    struct Case {
        const char* what;
        int blockerLayer;
        bool blockerIsTrigger;
        std::uint32_t mask;
        TriggerHits triggers;
        bool itemHit;
    };
    // The blocker fills z = 0.75 to 1.25, in front of the item at 1.9. The last row shows that the
    // Ignore Raycast layer has no effect of its own: only the caller's mask leaves it out.
    const Case cases[] = {
        {"trigger on Ignore Raycast, interaction mask", kIgnoreRaycast, true, kExceptPlayerAndIgnoreRaycast,
         TriggerHits::Hit, true},
        {"trigger on Ignore Raycast, default mask", kIgnoreRaycast, true, kExceptIgnoreRaycast,
         TriggerHits::Hit, true},
        {"trigger on Default blocks", kDefault, true, kExceptIgnoreRaycast, TriggerHits::Hit, false},
        {"trigger on Default, triggers ignored", kDefault, true, kExceptIgnoreRaycast, TriggerHits::Ignore,
         true},
        {"solid on Default blocks", kDefault, false, kExceptIgnoreRaycast, TriggerHits::Hit, false},
        {"the player's capsule, masked out", kPlayer, false, kExceptPlayerAndIgnoreRaycast, TriggerHits::Hit,
         true},
        {"solid on Ignore Raycast, full mask", kIgnoreRaycast, false, kAll, TriggerHits::Hit, false},
    };
    for (const Case& c : cases) {
        PhysicsWorld world;
        const BodyId item = AddItemAt(world, 1.9f);
        AddBox(world, {0, 0, 1.0f}, {1, 1, 0.5f}, BodyType::Static, c.blockerLayer, c.blockerIsTrigger);
        const auto hit = world.raycast({0, 0, 0}, {0, 0, 1}, 2.0f, c.mask, c.triggers);
        // The item is always within reach and in the mask, so something must be hit in each case;
        // which body it is shows whether the blocker counted.
        ASSERT_TRUE(hit.has_value()) << c.what;
        EXPECT_EQ(hit->body == item, c.itemHit) << c.what;
    }
}

TEST(Raycast, StartingInsideABodyDoesNotHitIt) {
    PhysicsWorld world;
    // Centred on the ray's origin. Triggers are hit by default, so it is the start inside that
    // spares this one.
    AddBox(world, {0, 0, 0}, {1, 1, 1}, BodyType::Kinematic, kDefault, true);  // e.g. the caster's own body
    const BodyId wall = AddBox(world, {0, 0, 5}, {4, 4, 0.2f});
    const auto hit = world.raycast({0, 0, 0}, {0, 0, 1}, 10.0f, kAll);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, wall);
}

TEST(Raycast, UnlimitedDownwardCastFindsGroundFarBelow) {
    PhysicsWorld world;
    // Its top is at -800 + 0.5 = -799.5, which is 819.5 below the origin: found without a limit,
    // missed with one of 500.
    const BodyId ground = AddBox(world, {0, -800.0f, 0}, {10, 1, 10});
    AddBox(world, {3, 50.0f, 0}, {1, 1, 1});  // widens the world upwards; not under the ray
    const glm::vec3 origin{0, 20.0f, 0};
    const auto far = world.raycast(origin, {0, -1, 0}, kUnlimitedDistance, kAll);
    ASSERT_TRUE(far);
    EXPECT_EQ(far->body, ground);
    EXPECT_NEAR(far->point.y, -799.5f, 0.01f);
    EXPECT_FALSE(world.raycast(origin, {0, -1, 0}, 500.0f, kAll));
}

TEST(Raycast, DisabledAndDestroyedBodiesAreNotHit) {
    PhysicsWorld world;
    const BodyId near = AddItemAt(world, 1.0f);
    const BodyId far = AddItemAt(world, 3.0f);
    world.setEnabled(near, false);
    EXPECT_EQ(world.raycast({0, 0, 0}, {0, 0, 1}, 10.0f, kAll)->body, far);
    world.setEnabled(near, true);
    EXPECT_EQ(world.raycast({0, 0, 0}, {0, 0, 1}, 10.0f, kAll)->body, near);
    world.destroyBody(near);
    // Destroying the same handle twice must do nothing, and the far item must still be found.
    world.destroyBody(near);  // a stale handle is harmless
    EXPECT_EQ(world.raycast({0, 0, 0}, {0, 0, 1}, 10.0f, kAll)->body, far);
}

TEST(Raycast, HitsTriangleMeshFromEitherSide) {
    PhysicsWorld world;
    // Two triangles share a diagonal and are wound the same way, so one of the two rays below
    // meets their back.
    auto mesh = TriangleMesh::Create({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2});
    ASSERT_TRUE(mesh);
    BodyDesc desc;
    desc.shape = MeshShape{mesh, glm::vec3(1.0f)};
    desc.position = {0, 1, 0};
    const BodyId floor = world.createBody(desc);
    for (float dir : {-1.0f, 1.0f}) {
        // The mesh lies at y = 1. Direction -1 starts at y = 4 and direction 1 at y = -2, each 3
        // away from it.
        const auto hit = world.raycast({1, 1 - 3 * dir, 1}, {0, dir, 0}, 10.0f, kAll);
        ASSERT_TRUE(hit) << dir;
        EXPECT_EQ(hit->body, floor);
        EXPECT_NEAR(hit->distance, 3.0f, 1e-3f);
        EXPECT_NEAR(hit->normal.y, -dir, 1e-4f);  // facing back to the origin
    }
}

}  // namespace
}  // namespace engine
