/*
 * Gathers the registration of enemy debuffs, thrown devices, placed devices and their quick-use
 * screens behind one call.
 */
#include "game/danger/DefenceRegistration.h"

#include "game/danger/DeviceScreens.h"
#include "game/danger/PlacedDevices.h"
#include "game/danger/Throwables.h"
#include "game/enemy/BotDebuffs.h"

namespace game {

void RegisterDefences() {
    RegisterBotDebuffs();
    RegisterThrowables();
    RegisterPlacedDevices();
    RegisterDeviceScreens();
}

}  // namespace game
