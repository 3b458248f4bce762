/*
 * Registers the core behaviours with the global class registry under string names, and with them
 * the operations that can be invoked by name, such as the event hub's set-up. Markers and platform
 * hiders follow through their own registration calls.
 */
#include "game/core/level/CoreRegistration.h"

#include "engine/scene/ClassRegistry.h"
#include "game/core/EventManager.h"
#include "game/core/level/LoadGame.h"
#include "game/core/level/LoadGameCronePrime.h"
#include "game/core/Markers.h"
#include "game/core/PlatformHiders.h"
#include "game/core/PrefabManager.h"

namespace game {

void RegisterCore() {
    auto& r = engine::ClassRegistry::Global();
    r.Add<EventManager>("EventManager").Operation("_Initialization", &EventManager::_Initialization);
    r.Add<PrefabManager>("PrefabManager").Operation("_Initialization", &PrefabManager::_Initialization);
    r.Add<LoadGame>("LoadGame").Operation("_ResetVaribles", &LoadGame::_ResetVaribles).Operation("PromoEnd", &LoadGame::PromoEnd);
    r.Add<LoadGameCronePrime>("LoadGameCronePrime").Operation("PromoEnd", &LoadGameCronePrime::PromoEnd);
    RegisterMarkers();
    RegisterPlatformHiders();
}

}  // namespace game
