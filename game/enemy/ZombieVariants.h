#pragma once
// The two enemies of the level: each names itself, its ragdoll, its kill cutscenes and its
// spawn marker, then runs the common enemy start-up.
#include "game/enemy/BotController.h"

namespace game {

class CroneZombie final : public BotController {
protected:
    void SetVariantData() override;
};

class ElderZombie final : public BotController {
protected:
    void SetVariantData() override;
};

void RegisterEnemies();

}  // namespace game
