#include "game/main/autoplay/Evasion.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Scene.h"
#include "game/core/GameConstants.h"
#include "game/core/VariblesGlobal.h"
#include "game/enemy/BotController.h"

namespace game::autoplay {
namespace {

constexpr float kUnreachable = 1e6f;
// An enemy heading for a point this near the player (a noise it heard) is coming for the player.
constexpr float kHeadingForPlayer = 4.0f;
// How much further than its attack distance an enemy at the end of its mesh may still get a player:
// its body stands a little past the mesh's edge, and the player's capsule has a width.
constexpr float kReachBeyondMesh = 0.5f;
// Points of a planned way checked against the enemies, this far apart (metres).
constexpr float kSampleEvery = 2.0f;

// The points of `path` every kSampleEvery metres, each with how far along the way it lies.
std::vector<std::pair<glm::vec3, float>> Samples(const engine::NavPath& path) {
    std::vector<std::pair<glm::vec3, float>> samples;
    if (path.corners.empty()) return samples;
    float along = 0.0f;
    float next = kSampleEvery;
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        const glm::vec3 a = path.corners[i - 1];
        const glm::vec3 b = path.corners[i];
        const float leg = glm::distance(a, b);
        while (leg > 1e-4f && next < along + leg) {
            samples.emplace_back(a + (b - a) * ((next - along) / leg), next);
            next += kSampleEvery;
        }
        along += leg;
    }
    samples.emplace_back(path.corners.back(), along);
    return samples;
}

}  // namespace

std::vector<Enemy> LiveEnemies(engine::Scene& scene, glm::vec3 player) {
    std::vector<Enemy> enemies;
    if (VariblesGlobal::_GameMode == GameModeConst::Ghost) return enemies;
    for (const BotController* bot : scene.FindObjectsOfType<BotController>()) {
        if (!bot->isActiveAndEnabled() || bot->_botState == BotStateConstants::Dead || bot->_DontAttackPlayer)
            continue;
        const engine::NavMeshAgent* agent = bot->_NavMeshAgent.get();
        const bool heading = bot->_State == 1 && glm::distance(bot->_GoTo, player) < kHeadingForPlayer;
        enemies.push_back({bot, bot->transform().position(), agent ? agent->speed() : 3.5f,
                           bot->_isPlayerVisible || heading});
    }
    return enemies;
}

float EnemyWalk(const Enemy& enemy, glm::vec3 point) {
    const engine::NavMeshAgent* agent = enemy.bot->_NavMeshAgent.get();
    if (!agent) return glm::distance(enemy.position, point);
    const engine::NavPath path = agent->CalculatePath(point);
    if (path.status == engine::NavPathStatus::Invalid || path.corners.empty()) return kUnreachable;
    // Where its mesh ends short of the point (the player's mesh reaches nearer the walls, a player in
    // a wardrobe stands inside it) the rest is counted as the crow flies; a point further from its
    // mesh than its arm reaches (the cliff path, where enemies do not walk) it never gets to, however
    // long it stands at the edge looking.
    const float rest = glm::distance(path.corners.back(), point);
    if (rest > enemy.bot->_DistanceAttack + kReachBeyondMesh) return kUnreachable;
    return path.length() + rest;
}

bool InEnemySight(const Enemy& enemy, glm::vec3 eye) {
    return InEnemySight(enemy, eye, enemy.position);
}

bool InEnemySight(const Enemy& enemy, glm::vec3 eye, glm::vec3 from) {
    const engine::GameObject* enemyEye = enemy.bot->_eye.get();
    from += enemyEye ? enemyEye->transform().position() - enemy.position : glm::vec3(0.0f, 1.5f, 0.0f);
    const glm::vec3 d = eye - from;
    const float distance = glm::length(d);
    if (distance < 1e-3f) return true;
    if (distance > enemy.bot->_viewDistance) return false;
    const auto hit = engine::Physics::Raycast(
        from, d / distance, distance, engine::Layers::DefaultRaycastMask(), engine::TriggerHits::Ignore);
    if (!hit) return true;
    const engine::GameObject& met = hit->collider->gameObject();
    return met.CompareTag("Player") || met.CompareTag("Enemy");
}

glm::vec3 EnemyAhead(const Enemy& enemy, glm::vec3 target, float metres) {
    const engine::NavMeshAgent* agent = enemy.bot->_NavMeshAgent.get();
    const engine::NavPath path = agent ? agent->CalculatePath(target) : engine::NavPath{};
    if (path.status == engine::NavPathStatus::Invalid || path.corners.empty()) return enemy.position;
    return FirstStretch(path, metres).corners.back();
}

engine::NavPath FirstStretch(const engine::NavPath& path, float metres) {
    engine::NavPath stretch{path.status, {}};
    if (path.corners.empty()) return stretch;
    stretch.corners.push_back(path.corners.front());
    for (std::size_t i = 1; i < path.corners.size() && metres > 0.0f; ++i) {
        const glm::vec3 a = path.corners[i - 1];
        const glm::vec3 b = path.corners[i];
        const float leg = glm::distance(a, b);
        stretch.corners.push_back(leg > metres ? a + (b - a) * (metres / leg) : b);
        metres -= leg;
    }
    return stretch;
}

float HeadStart(const engine::NavPath& path, const std::vector<Enemy>& enemies, float delay, float linger) {
    float least = kUnreachable;
    const auto samples = Samples(path);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto& [point, along] = samples[i];
        const float seconds = delay + along / kPlayerSpeed + (i + 1 == samples.size() ? linger : 0.0f);
        for (const Enemy& enemy : enemies) {
            const float walked = enemy.speed * seconds;
            // The straight distance is never longer than the enemy's walk: only a point it might
            // reach in time is worth a path search.
            float lead = glm::distance(enemy.position, point) - walked;
            if (lead < least) lead = EnemyWalk(enemy, point) - walked;
            least = std::min(least, lead);
        }
    }
    return least;
}

}  // namespace game::autoplay
