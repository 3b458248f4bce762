/*
 * Counts `_time` down by the frame time and, at zero or below, hides the object and destroys it.
 */
#include "game/world/obstacles/Debris.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace game {

void Debris::Update() {
    _time -= engine::Time::deltaTime();
    if (_time > 0.0f) return;
    gameObject().SetActive(false);
    scene().Destroy(gameObject());
}

}  // namespace game
