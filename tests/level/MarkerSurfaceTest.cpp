// Every marker of Game0 stands on a surface a player can see it on: not floating, not sunk into the
// floor, and not under or inside a piece of furniture; and a player-sized capsule can get to it from
// the floor the player walks.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavQuery.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Layers.h"
#include "game/items/ItemKinds.h"
#include "game/items/PickupItem.h"
#include "game/main/PlayerNavMesh.h"
#include "game/player/FPSController.h"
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

// The player's capsule at crouch height (the walkable mesh is baked for it), swept level at a
// marker's own height from the walkable point nearest it towards it. It rides a little above the
// floor, so a threshold or the shed's floorboards do not stop it. It gets to the marker when the
// marker ends up within its body: a marker against a wall or a prop is reached, one inside a prop
// deeper than the capsule's radius is not.
class CapsuleProbe {
public:
    explicit CapsuleProbe(engine::Scene& scene) : world_(scene.system<engine::PhysicsSystem>().world()) {
        const auto* player = game::FPSController::instance.get();
        const auto* capsule =
            player ? player->gameObject().GetComponent<engine::CharacterController>() : nullptr;
        if (capsule) radius_ = capsule->radius();
        engine::BodyDesc desc;
        desc.shape = engine::CapsuleShape{radius_, kCrouchHeight};
        desc.type = engine::BodyType::Kinematic;
        desc.layer = engine::Layers::NameToLayer("Player");
        desc.position = {0, -100, 0};
        body_ = world_.createBody(desc);
    }
    ~CapsuleProbe() { world_.destroyBody(body_); }
    CapsuleProbe(const CapsuleProbe&) = delete;
    CapsuleProbe& operator=(const CapsuleProbe&) = delete;

    // How far short of `to` the capsule stops on its way from `from` (both on the floor), 0 when it
    // gets there.
    float Shortfall(glm::vec3 from, glm::vec3 to) const {
        const glm::vec3 lift(0, kCrouchHeight / 2 + kRide, 0);
        const auto hit = world_.sweep(body_, from + lift, to + lift);
        return hit ? (1.0f - hit->fraction) * glm::distance(from, to) : 0.0f;
    }
    float radius() const { return radius_; }

private:
    static constexpr float kCrouchHeight = 0.9f;
    static constexpr float kRide = 0.12f;  // above the floor: a threshold or a low step is not a wall
    engine::PhysicsWorld& world_;
    engine::BodyId body_;
    float radius_ = 0.3f;
};

class MarkerReach : public LevelWorld {
protected:
    void SetUp() override {
        StartPlay();
        mesh = game::BakePlayerNavMesh(scene());
        ASSERT_TRUE(mesh);
        query = std::make_unique<engine::NavQuery>(*mesh);
        probe = std::make_unique<CapsuleProbe>(scene());
    }

    // Why a capsule from the walkable floor cannot get to `p`, or "" when it can.
    std::string Blocked(glm::vec3 p) const {
        const auto floor = query->nearestPoint(p, {1.5f, 1.0f, 1.5f});
        if (!floor) return "no walkable floor within 1.5 m";
        // Level with the marker: the walkable mesh's heights are only as exact as its cells.
        const glm::vec3 start(floor->x, p.y, floor->z);
        const float shortfall = probe->Shortfall(start, p);
        if (shortfall <= probe->radius() + 0.02f) return "";
        return "a capsule from the floor at (" + std::to_string(start.x) + ", " + std::to_string(start.z) +
               ") stops " + std::to_string(shortfall) + " m short of it";
    }

    std::unique_ptr<engine::NavMesh> mesh;
    std::unique_ptr<engine::NavQuery> query;
    std::unique_ptr<CapsuleProbe> probe;
};

TEST_F(MarkerReach, ACapsuleFromTheNearestWalkableFloorGetsToEveryMarker) {
    for (const std::string& family : MarkerClasses(*this)) {
        for (glm::vec3 p : MarkerPositions(family)) {
            EXPECT_EQ(Blocked(p), "") << family << " at (" << p.x << ", " << p.y << ", " << p.z << ")";
        }
    }
}

// The probe itself: places inside the level's furniture and machines are refused, open floor is not.
TEST_F(MarkerReach, APlaceInsideAPropIsRefusedAndOpenFloorIsNot) {
    struct Case {
        const char* what;
        glm::vec3 place;
        bool reachable;
    };
    const Case cases[] = {
        {"the middle of the boiler", {3.8f, -3.0f, -1.0f}, false},
        {"the middle of the car", {18.3f, 0.15f, -2.7f}, false},
        {"the middle of the transformer", {23.0f, 0.05f, -35.25f}, false},
        {"the hall floor", {0.0f, 0.3f, -3.0f}, true},
        {"the shed floor", {-36.5f, 0.1f, -27.5f}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Blocked(c.place).empty(), c.reachable) << c.what << ": " << Blocked(c.place);
}

}  // namespace
}  // namespace test
