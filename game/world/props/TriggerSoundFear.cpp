/*
 * Instantiates the template named by path when an object tagged Player enters, then ignores
 * further entries until the interval has passed.
 */
#include "game/world/props/TriggerSoundFear.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/PrefabManager.h"

namespace game {

void TriggerSoundFear::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    const float now = static_cast<float>(engine::Time::time());
    // With _timer 0 and an interval of 50, an entry at 50 s is still ignored; one at 50.1 s counts
    // and moves _timer there.
    if (now - _timer <= _timeInterval) return;
    _timer = now;
    InstantiateCached(path);
}

void RegisterTriggerSoundFear() {
    engine::ClassRegistry::Global()
        .Add<TriggerSoundFear>("TriggerSoundFear")
        .Field("path", &TriggerSoundFear::path)
        .Field("_timeInterval", &TriggerSoundFear::_timeInterval)
        .Field("_timer", &TriggerSoundFear::_timer);
}

}  // namespace game
