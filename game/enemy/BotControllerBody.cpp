/*
 * When this body touches another one tagged Enemy while the player is in the Norm state, it
 * compares both distances to the player and, if it is the farther, puts its bot into Wait for
 * three seconds.
 */
#include "game/enemy/BotControllerBody.h"

#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameConstants.h"
#include "game/enemy/BotController.h"
#include "game/player/FPSController.h"

namespace game {

void BotControllerBody::OnTriggerEnter(engine::Collider& other) {
    const FPSController* player = FPSController::instance.get();
    BotController* bot = _botController.get();
    if (!player || !bot || player->PlayerState != PlayerStateConstants::Norm) return;
    if (!other.gameObject().CompareTag("Enemy") || &other.gameObject() == &gameObject()) return;
    const glm::vec3 p = player->transform().position();
    // At 4 m against the other's 3 m this bot waits; at equal distances it carries on.
    if (glm::distance(transform().position(), p) <= glm::distance(other.transform().position(), p)) return;
    bot->_botState = std::string(BotStateConstants::Wait);
    bot->_timerState5 = 3.0f;
}

}  // namespace game
