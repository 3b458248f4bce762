// Every marker of Game0 stands on a surface a player can see it on: not floating, not sunk into the
// floor, and not under or inside a piece of furniture.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "game/items/ItemKinds.h"
#include "game/items/PickupItem.h"
#include "tests/level/LevelWorld.h"

namespace test {
namespace {

using MarkerSurface = LevelWorld;

constexpr float kOnSurface = 0.05f;  // how far a marker may stand from the surface under it
constexpr float kHeadRoom = 1.2f;    // free height over a marker: nothing may hide it from view

bool IsItem(const engine::Collider& c) {
    return c.gameObject().GetComponentInParent<game::PickupItem>() ||
           c.gameObject().GetComponentInParent<game::Backpack>();
}

// The first solid surface under `from` that is not a loose item (items lie on markers by design).
std::optional<engine::RaycastHit> SurfaceBelow(glm::vec3 from, float reach) {
    for (int skipped = 0; skipped < 8; ++skipped) {
        auto hit = engine::Physics::Raycast(from, {0, -1, 0}, reach, engine::Layers::DefaultRaycastMask(),
                                            engine::TriggerHits::Ignore);
        if (!hit || !IsItem(*hit->collider)) return hit;
        reach -= from.y - hit->point.y + 0.001f;
        from.y = hit->point.y - 0.001f;
    }
    return std::nullopt;
}

std::vector<std::string> MarkerClasses(LevelWorld& level) {
    std::vector<std::string> classes = level.ItemMarkerFamilies();
    for (const char* c : {"IngredientManagerSpawn", "HiddenObjectPointSpawn", "PointBot", "SpawnPlayer",
                          "SpawnCrone", "SpawnElder"})
        classes.emplace_back(c);
    return classes;
}

TEST_F(MarkerSurface, ARayDownFromHeadHeightMeetsTheSurfaceEveryMarkerStandsOn) {
    StartPlay();
    for (const std::string& family : MarkerClasses(*this)) {
        const std::vector<glm::vec3> places = MarkerPositions(family);
        ASSERT_FALSE(places.empty()) << family;
        for (glm::vec3 p : places) {
            const auto hit = SurfaceBelow(p + glm::vec3(0, kHeadRoom, 0), kHeadRoom + kOnSurface);
            if (!hit) {
                ADD_FAILURE() << family << " at (" << p.x << ", " << p.y << ", " << p.z
                              << ") floats: no surface within " << kOnSurface << " m under it";
                continue;
            }
            EXPECT_NEAR(hit->point.y, p.y, kOnSurface)
                << family << " at (" << p.x << ", " << p.y << ", " << p.z << ") is covered by "
                << hit->collider->gameObject().name() << " at height " << hit->point.y;
        }
    }
}

}  // namespace
}  // namespace test
