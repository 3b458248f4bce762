/*
 * Holds an agent that is sent to the player's position, a guide that leads the player to an item,
 * and a switch that hides one object. The guide calls AlongPath twice a frame: first from the
 * player towards the item to find where it should be, then from itself towards that point to take
 * one step. The agent and the guide each publish themselves in a static instance, and clear it on
 * destruction only if it still refers to them.
 */
#include "game/enemy/BotHelper.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/player/FPSController.h"

namespace game {
namespace {

constexpr float kCloseEnough = 10.0f;

// The point `step` metres along a mesh path from `from` to `to` (straight when there is no mesh).
glm::vec3 AlongPath(engine::Scene& scene, glm::vec3 from, glm::vec3 to, float step) {
    const engine::NavPath path = scene.system<engine::NavigationSystem>().CalculatePath(from, to);
    if (path.status == engine::NavPathStatus::Invalid || path.corners.empty()) {
        const glm::vec3 d = to - from;
        const float len = glm::length(d);
        // Comparing the length first also covers from equal to to, where the division would be by
        // zero.
        return len <= step ? to : from + d * (step / len);
    }
    glm::vec3 at = path.corners.front();
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        const float leg = glm::distance(at, path.corners[i]);
        // With legs of 2 m and 4 m and a step of 3 m, the first leg leaves 1 m, so the result lies
        // a quarter of the way along the second.
        if (leg >= step) return at + (path.corners[i] - at) * (step / leg);
        step -= leg;
        at = path.corners[i];
    }
    // The path is shorter than the step, so the walk stops at its last corner.
    return at;
}

}  // namespace

void BotHelper::Start() {
    // A later copy removes its whole object, and returning here keeps the first one's instance in
    // place.
    if (instance && instance.get() != this) {
        gameObject().SetActive(false);
        scene().Destroy(gameObject());
        return;
    }
    instance = engine::Ref<BotHelper>(*this);
    navMeshAgent = gameObject().GetComponent<engine::NavMeshAgent>();
}

void BotHelper::Update() {
    // _time starts far in the past, so the first update sets a destination at once instead of
    // waiting a second.
    if (instance.get() != this || engine::Time::time() - _time < 1.0) return;
    _time = engine::Time::time();
    FPSController* player = FPSController::instance.get();
    if (engine::NavMeshAgent* agent = navMeshAgent.get(); agent && player)
        agent->SetDestination(player->transform().position());
}

void BotHelper::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

// Unlike BotHelper, the newest guide takes over instance and the older one is not removed here.
void BotSearchObject::Start() {
    instance = engine::Ref<BotSearchObject>(*this);
}

void BotSearchObject::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void BotSearchObject::Remove() {
    gameObject().SetActive(false);
    scene().Destroy(gameObject());
}

void BotSearchObject::Update() {
    const engine::GameObject* target = _Target.get();
    const FPSController* player = FPSController::instance.get();
    // An item that is merely inactive, itself or through a parent, counts as gone.
    if (!target || !target->activeInHierarchy()) return Remove();
    if (!player) return;
    const glm::vec3 p = player->transform().position();
    const glm::vec3 t = target->transform().position();
    // Height is left out, so an item on the floor above counts as close once the player is within
    // 10 m of it horizontally.
    const float d = glm::length(glm::vec2(t.x - p.x, t.z - p.z));
    if (d < kCloseEnough) return Remove();
    // Follows the mesh, so the guide goes round walls instead of through them.
    const glm::vec3 aim = AlongPath(scene(), p, t, std::min(d, maxDistanceFromPlayer));
    const glm::vec3 here = transform().position();
    const float stepLength = movementSpeed * engine::Time::deltaTime();
    const glm::vec3 next = AlongPath(scene(), here, aim, stepLength);
    // Within one step of the aim the guide lands exactly on it, so it does not overshoot and
    // jitter.
    transform().setPosition(glm::distance(here, aim) <= stepLength ? aim : next);
    glm::vec3 facing = t - transform().position();
    facing.y = 0.0f;
    // Directly above or below the item there is no horizontal direction to face, so the last
    // rotation stays.
    if (glm::dot(facing, facing) > 1e-12f)
        transform().setRotation(glm::angleAxis(std::atan2(facing.x, facing.z), glm::vec3(0, 1, 0)));
}

void ModelsHideObj::_HideObj() {
    if (engine::GameObject* o = _Obj.get()) o->SetActive(false);
}

void RegisterBotHelper() {
    auto& r = engine::ClassRegistry::Global();
    r.Add<BotHelper>("BotHelper");
    r.Add<BotSearchObject>("BotSearchObject")
        .Field("movementSpeed", &BotSearchObject::movementSpeed)
        .Field("maxDistanceFromPlayer", &BotSearchObject::maxDistanceFromPlayer)
        .Field("_Target", &BotSearchObject::_Target);
    r.Add<ModelsHideObj>("ModelsHideObj")
        .Field("_Obj", &ModelsHideObj::_Obj)
        .Operation("_HideObj", &ModelsHideObj::_HideObj);
}

}  // namespace game
