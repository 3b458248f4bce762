/*
 * Gathers the registration calls of the engine's component modules and of the game's own modules
 * into one function. The work is done in the functions it calls, each declared in a header
 * included here; no result is kept or passed back.
 */
#include "game/main/GameSetup.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/scene/RegisterRenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "game/ads/AdsRegistration.h"
#include "game/core/level/CoreRegistration.h"
#include "game/danger/DangerRegistration.h"
#include "game/danger/DefenceRegistration.h"
#include "game/enemy/ZombieVariants.h"
#include "game/frontend/FrontendRegistration.h"
#include "game/items/IngredientManager.h"
#include "game/items/ItemsRegistration.h"
#include "game/player/PlayerRegistration.h"
#include "game/story/StoryRegistration.h"
#include "game/text/TextComponents.h"
#include "game/world/obstacles/ObstaclesRegistration.h"
#include "game/world/power/PowerPuzzle.h"
#include "game/world/props/PropsRegistration.h"
#include "game/world/ritual/RitualRegistration.h"

namespace game {

// A module does not announce itself here: a new one needs both its header and its call in this
// list.
void RegisterAllClasses() {
    engine::RegisterAnimationComponents();
    engine::RegisterAudioComponents();
    engine::RegisterPhysicsComponents();
    engine::RegisterNavigationComponents();
    engine::RegisterRenderComponents();
    engine::RegisterUiComponents();
    // The game's modules start here, after the engine's; a new call belongs in its own group.
    RegisterCore();
    RegisterPlayer();
    RegisterItems();
    RegisterIngredientManager();
    RegisterEnemies();
    RegisterDanger();
    RegisterDefences();
    RegisterFrontend();
    RegisterTextComponents();
    RegisterStory();
    RegisterRitual();
    RegisterProps();
    RegisterAds();
    RegisterWorldObstacles();
    RegisterPowerPuzzle();
}

}  // namespace game
