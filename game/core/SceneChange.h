#pragma once
// The one routine every scene change runs: the loading screen, one second, then the scene.
// Start it on the behaviour that asks: StartRoutine(ChangeScene("Main")). The wait and the load run
// on the loading screen, so they go on if the asking screen closes meanwhile.
#include <string>

#include "engine/scene/Routine.h"

namespace game {

engine::Routine ChangeScene(std::string sceneName);

}  // namespace game
