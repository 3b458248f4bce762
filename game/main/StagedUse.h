#pragma once
// Staging for screenshots and looking round a level: once the player exists, the setting
// "visit" (an object path) moves the player's body to that object, as if the player had walked
// there, and the setting "use" (object paths separated by ';') then uses each one with the
// player's use key, "useDelay" seconds (default 1) after the visit.
#include "engine/scene/Scene.h"

namespace game {

// Nothing when neither setting is given.
void StageUses(engine::Scene& scene);

}  // namespace game
