/*
 * Counts down a wait that stands still during a game pause, then tests each frame whether the
 * player could see the ragdoll. On the first frame out of sight it reactivates the enemy in
 * _Parent and destroys itself.
 */
#include "game/enemy/BotEnemyRagDoll.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/core/VariblesGlobal.h"
#include "game/enemy/BotController.h"
#include "game/player/FPSController.h"

namespace game {

bool BotEnemyRagDoll::InPlayerSight(glm::vec3 ragdoll, glm::vec3 camera, glm::vec3 cameraForward) {
    const glm::vec3 toRagdoll = ragdoll - camera;
    if (glm::length(toRagdoll) <= 10.0f) return true;
    const float lengths = glm::length(toRagdoll) * glm::length(cameraForward);
    // A zero-length view direction would mean dividing by zero, so it counts as seen and the
    // return is put off.
    if (lengths < 1e-15f) return true;
    const float cosine = std::clamp(glm::dot(toRagdoll, cameraForward) / lengths, -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine)) <= 100.0f;
}

void BotEnemyRagDoll::Start() {
    if (engine::Rigidbody* body = _Body.get()) body->AddForce(_Power);
}

void BotEnemyRagDoll::Update() {
    if (VariblesGlobal::_GamePause) return;
    _TimeWait -= engine::Time::deltaTime();
    if (_TimeWait > 0.0f) return;
    const FPSController* player = FPSController::instance.get();
    const engine::GameObject* camera = player ? player->MainCamera.get() : nullptr;
    if (!camera) return;
    if (InPlayerSight(transform().position(), camera->transform().position(), camera->transform().forward()))
        return;
    // The enemy is switched on before _ActivateBot runs on it, and the ragdoll goes last because
    // its _Parent and position are needed until then.
    if (engine::GameObject* enemy = _Parent.get()) {
        enemy->SetActive(true);
        if (BotController* bot = enemy->GetComponent<BotController>()) bot->_ActivateBot();
    }
    gameObject().SetActive(false);
    scene().Destroy(gameObject());
}

}  // namespace game
