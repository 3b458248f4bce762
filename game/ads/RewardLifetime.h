#pragma once
// Rings, help effects and guides of the rewards last a fixed time.
#include "engine/scene/GameObject.h"

namespace game {

// Removes `object` after `seconds` through its DestroyObjectM (added when it has none).
void RemoveAfter(engine::GameObject& object, float seconds);

}  // namespace game
