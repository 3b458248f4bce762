#pragma once
// Sets a level up for a screenshot or a look round: the setting "stage" lists steps done once play has
// begun, in order, one a frame, as the player would do them:
//   "use PATH ITEM"  the object at PATH is used with ITEM in hand (ITEM may be left out: empty hand)
//   "enter PATH"     the player steps to the object at PATH (into its trigger volume)
// separated by ";", e.g. "use Machines/GeneratorSet/Generator Jerrycan; enter Machines/WaterPodval".
#include "engine/scene/Scene.h"

namespace game {

// Nothing when the setting is absent; each step that names nothing usable logs one line.
void StageLevel(engine::Scene& scene);

}  // namespace game
