#include "game/main/autoplay/FightBack.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/danger/Throwables.h"

namespace game::autoplay {
namespace {

constexpr float kGravity = 9.81f;

// The speed a grenade leaves the hand with: the throw's push for one physics step on its kilogram.
float ThrowSpeed() {
    return ThrownDevice::kThrowForce * engine::Time::fixedDeltaTime();
}
// The grenade's way is checked at this height above the floor at both ends.
constexpr float kKnees = 0.5f;

// True when nothing solid stands between `from` and `to` but the enemy or the player: a table or a
// door frame in the way sends the grenade back at the thrower.
bool ClearThrow(glm::vec3 from, glm::vec3 to) {
    const glm::vec3 d = to - from;
    const float distance = glm::length(d);
    if (distance < 1e-3f) return true;
    const auto hit = engine::Physics::Raycast(
        from, d / distance, distance, engine::Layers::DefaultRaycastMask(), engine::TriggerHits::Ignore);
    if (!hit) return true;
    const engine::GameObject& met = hit->collider->gameObject();
    return met.CompareTag("Enemy") || met.CompareTag("Player");
}

}  // namespace

std::optional<glm::vec3> GrenadeAim(const Enemy& enemy, glm::vec3 eye, glm::vec3 player) {
    const float distance = glm::distance(enemy.position, player);
    if (distance < kThrowNearest || distance > kThrowFarthest) return std::nullopt;
    const float flight = distance / ThrowSpeed();
    // It walks on at the player while the grenade flies.
    const glm::vec3 struck = EnemyAhead(enemy, player, enemy.speed * flight);
    // The grenade falls from the hand to the enemy's knees: both ends of its way must be clear.
    const glm::vec3 knees(0.0f, kKnees, 0.0f);
    if (!ClearThrow(eye, struck + glm::vec3(0.0f, 1.0f, 0.0f)) || !ClearThrow(player + knees, struck + knees))
        return std::nullopt;
    return struck + glm::vec3(0.0f, 0.5f * kGravity * flight * flight, 0.0f);
}

}  // namespace game::autoplay
