#pragma once
// The enemy's body collider (tagged "Enemy"): doors, throwables and traps find the enemy
// through it, and when the two enemies touch, the one farther from the player holds back.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class BotController;

class BotControllerBody : public engine::Behaviour {
public:
    engine::Ref<BotController> _botController;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
