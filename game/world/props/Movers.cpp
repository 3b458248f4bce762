/*
 * Moves objects towards a target object, frame by frame, in two ways. GoTo hands the target's
 * position to a navigation agent and leaves the walking to it; ObjectMovement shifts its own
 * transform through MoveTowards. Both do nothing while the target is missing.
 */
#include "game/world/props/Movers.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace game {
namespace {

void MoveTowards(engine::Transform& moving, glm::vec3 goal, float maxStep) {
    const glm::vec3 from = moving.position();
    const glm::vec3 offset = goal - from;
    const float distance = glm::length(offset);
    // Landing on the goal when it is within one step prevents overshoot, and the zero test keeps
    // the division below sound. From 0 towards 10 with a step of 2, the result is 0 + 10 * (2 /
    // 10) = 2.
    if (distance <= maxStep || distance <= 0.0f) {
        moving.setPosition(goal);
        return;
    }
    moving.setPosition(from + offset * (maxStep / distance));
}

}  // namespace

void GoTo::Start() {
    navMeshAgent = gameObject().GetComponent<engine::NavMeshAgent>();
    Update();
}

void GoTo::Update() {
    engine::NavMeshAgent* agent = navMeshAgent.get();
    const engine::GameObject* point = _PointGo.get();
    if (agent && point) agent->SetDestination(point->transform().position());
}

void ObjectMovement::Update() {
    const engine::GameObject* goal = target.get();
    if (!goal) return;
    const float dt = engine::Time::deltaTime();
    const glm::vec3 to = goal->transform().position();
    const float d = glm::distance(transform().position(), to);
    if (d > slowDownDistance) {
        MoveTowards(transform(), to, maxSpeed * dt);
        // The gain is kept in maxSpeed itself, so the slow-down below also starts from the raised
        // speed.
        maxSpeed += speedIncreaseRate * dt;
        return;
    }
    // With the default values, a distance of 0.5 gives an ease of 0.5 and a speed of 1.5 + 2.5 *
    // 0.5 = 2.75. A slowDownDistance of zero skips the division.
    const float ease = slowDownDistance > 0.0f ? std::clamp(d / slowDownDistance, 0.0f, 1.0f) : 0.0f;
    MoveTowards(transform(), to, (minSpeed + (maxSpeed - minSpeed) * ease) * dt);
}

void RegisterMovers() {
    auto& r = engine::ClassRegistry::Global();
    r.Add<GoTo>("GoTo").Field("_PointGo", &GoTo::_PointGo);
    r.Add<ObjectMovement>("ObjectMovement")
        .Field("target", &ObjectMovement::target)
        .Field("minSpeed", &ObjectMovement::minSpeed)
        .Field("maxSpeed", &ObjectMovement::maxSpeed)
        .Field("slowDownDistance", &ObjectMovement::slowDownDistance)
        .Field("speedIncreaseRate", &ObjectMovement::speedIncreaseRate);
}

}  // namespace game
