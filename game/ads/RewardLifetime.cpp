/*
 * Reuses a DestroyObjectM already on the object, so a repeated call overwrites its time, not
 * adding a second timer.
 */
#include "game/ads/RewardLifetime.h"

#include "game/world/props/TimedObjects.h"

namespace game {

void RemoveAfter(engine::GameObject& object, float seconds) {
    DestroyObjectM* timer = object.GetComponent<DestroyObjectM>();
    if (!timer) timer = &object.AddComponent<DestroyObjectM>();
    timer->_Time = seconds;
}

}  // namespace game
