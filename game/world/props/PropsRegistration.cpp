/*
 * Gathers the registration functions of the props behind one call. A new prop with a function of
 * its own has to be added to the list to be reached through RegisterProps.
 */
#include "game/world/props/PropsRegistration.h"

#include "game/world/props/AmbienceSound.h"
#include "game/world/props/DrawLine.h"
#include "game/world/props/Movers.h"
#include "game/world/props/RandomPushScript.h"
#include "game/world/props/SoundFades.h"
#include "game/world/props/TimedObjects.h"
#include "game/world/props/TriggerSoundFear.h"

namespace game {

void RegisterProps() {
    RegisterTimedObjects();
    RegisterMovers();
    RegisterRandomPushScript();
    RegisterSoundFades();
    RegisterAmbienceSound();
    RegisterTriggerSoundFear();
    RegisterDrawLine();
}

}  // namespace game
