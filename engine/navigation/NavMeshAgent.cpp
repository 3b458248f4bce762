/*
 * Forwards calls on an agent component to its entry in the scene's crowd, reached through
 * `system_` and addressed by `id_`. NavigationSystem fills in both when OnEnable registers the
 * agent and clears them when OnDisable unregisters it. Without a system or a crowd, commands do
 * nothing and getters return a neutral value. The settings live in the component and go to the
 * crowd as one block.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Null both for an unregistered agent and for a registered one whose scene failed to bake, so
// callers test one pointer for either case.
NavCrowd* CrowdOf(NavigationSystem* system) {
    return system ? system->crowd() : nullptr;
}

}  // namespace

NavAgentParams NavMeshAgent::params() const {
    NavAgentParams p;
    p.radius = radius_;
    p.height = height_;
    p.speed = speed_;
    p.acceleration = acceleration_;
    p.angularSpeed = angularSpeed_;
    p.stoppingDistance = stoppingDistance_;
    p.avoidOthers = obstacleAvoidanceType_ != 0;
    return p;
}

// Without a crowd the new value just stays in its field; NavigationSystem::place reads params()
// when the agent is next added.
void NavMeshAgent::applyParams() {
    if (NavCrowd* crowd = CrowdOf(system_)) crowd->setParams(id_, params());
}

void NavMeshAgent::OnEnable() {
    scene().system<NavigationSystem>().addAgent(*this);
}

void NavMeshAgent::OnDisable() {
    if (system_) system_->removeAgent(*this);
}

bool NavMeshAgent::SetDestination(glm::vec3 target) {
    NavCrowd* crowd = CrowdOf(system_);
    return crowd && crowd->setDestination(id_, target);
}

// An agent without a target reports its object's own position, so this value alone cannot tell
// idle from arrived.
glm::vec3 NavMeshAgent::destination() const {
    NavCrowd* crowd = CrowdOf(system_);
    const std::optional<glm::vec3> target = crowd ? crowd->destination(id_) : std::nullopt;
    return target.value_or(transform().position());
}

bool NavMeshAgent::Warp(glm::vec3 position) {
    NavCrowd* crowd = CrowdOf(system_);
    if (!crowd || !crowd->warp(id_, position)) return false;
    if (updatePosition_) transform().setPosition(crowd->position(id_) + glm::vec3(0, baseOffset_, 0));
    // Recorded so that followMovedTransforms does not take this move for a script's and warp the
    // agent again.
    placed_ = transform().position();
    return true;
}

void NavMeshAgent::ResetPath() {
    if (NavCrowd* crowd = CrowdOf(system_)) crowd->resetPath(id_);
}

NavPath NavMeshAgent::CalculatePath(glm::vec3 target) const {
    NavCrowd* crowd = CrowdOf(system_);
    return crowd ? crowd->calculatePath(id_, target) : NavPath{};
}

void NavMeshAgent::setSpeed(float metresPerSecond) {
    speed_ = metresPerSecond;
    applyParams();
}

void NavMeshAgent::setStoppingDistance(float metres) {
    stoppingDistance_ = metres;
    applyParams();
}

glm::vec3 NavMeshAgent::velocity() const {
    NavCrowd* crowd = CrowdOf(system_);
    return crowd ? crowd->velocity(id_) : glm::vec3(0.0f);
}

float NavMeshAgent::remainingDistance() const {
    NavCrowd* crowd = CrowdOf(system_);
    return crowd ? crowd->remainingDistance(id_) : 0.0f;
}

bool NavMeshAgent::hasPath() const {
    NavCrowd* crowd = CrowdOf(system_);
    return crowd && crowd->hasPath(id_);
}

bool NavMeshAgent::pathPending() const {
    NavCrowd* crowd = CrowdOf(system_);
    return crowd && crowd->pathPending(id_);
}

NavPathStatus NavMeshAgent::pathStatus() const {
    NavCrowd* crowd = CrowdOf(system_);
    return crowd ? crowd->pathStatus(id_) : NavPathStatus::Invalid;
}

bool NavMeshAgent::isOnNavMesh() const {
    NavCrowd* crowd = CrowdOf(system_);
    return crowd && crowd->isOnMesh(id_);
}

}  // namespace engine
