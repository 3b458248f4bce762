/*
 * Brings a level from loading to play in two stages. Start resets the run, builds the services the
 * rest relies on, opens the cutscene under a fade and leaves the game paused; PromoEnd, reached
 * through the event hub, then creates the HUD and player and lifts the pause. The level's own
 * set-ups run at the end of Start.
 */
#include "game/core/level/LoadGame.h"

#include "engine/platform/Analytics.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/EventManager.h"
#include "game/core/GameConstants.h"
#include "game/core/LevelClock.h"
#include "game/core/ModalScreen.h"
#include "game/core/level/LevelSetup.h"
#include "game/core/PrefabManager.h"
#include "game/core/ResourcePaths.h"
#include "game/core/VariblesGlobal.h"
#include "game/frontend/SaveLoad.h"
#include "game/items/BackpackManager.h"
#include "game/items/Hand.h"
#include "game/text/TextTables.h"

namespace game {
namespace {

struct ModeNumbers {
    std::string_view mode;
    int backpackSlots;
    int lives;
};

constexpr ModeNumbers kModes[] = {
    {GameModeConst::Ghost, 3, 10}, {GameModeConst::Easy, 3, 10}, {GameModeConst::Norm, 4, 5}, {GameModeConst::Hard, 5, 1}};

}  // namespace

// A mode that matches no row keeps the slots and lives already in the globals; the hand is emptied
// either way. Hard, for example, gives 5 slots and 1 life.
void LoadGame::_ResetVaribles() {
    for (const ModeNumbers& m : kModes) {
        if (VariblesGlobal::_GameMode != m.mode) continue;
        BackpackManager::_MaxColsItemsInBackPack = m.backpackSlots;
        VariblesGlobal::_Lifes = m.lives;
    }
    Hand::Clear();
}

void LoadGame::Start() {
    LevelClock::MarkStart();
    _ResetVaribles();
    LockCursorForLooking();
    // Stays set through the cutscene; PromoEnd clears it once the player has been created.
    VariblesGlobal::_GamePause = true;
    PrefabManager::instance = engine::Ref<PrefabManager>(gameObject().AddComponent<PrefabManager>());
    gameObject().AddComponent<EventManager>()._Initialization();
    VariblesGlobalText::_Initialization();
    VariblesGlobalTextConst::_Initialization();
    SaveLoad::_LoadData();
    // Bound before the cutscene is created, so its end cannot be raised with nobody listening.
    EventManager::Subscribe("PromoEnd", EventCallback::Bind(*this, &LoadGame::PromoEnd));
    InstantiateCached(std::string(kFadeScreen));
    engine::Instantiate(CutscenePath(scene().name(), "PromoStart"));
    if (VariblesGlobal::_GameMode == GameModeConst::Ghost && VariblesGlobal::_Device == "mobile") {
        engine::Instantiate("E/UI/AdsGhost");
    }
    engine::Analytics::Report("StartGame");
    // The level's own set-up needs the hub: start it only now.
    for (LevelSetup* setup : gameObject().GetComponents<LevelSetup>()) setup->BeginLevelSetup();
}

void LoadGame::PromoEnd() {
    if (promoEnded_) return;
    promoEnded_ = true;
    InstantiateCached(std::string(kFadeScreen));
    engine::Instantiate("E/FPSController/CanvasFPSController");
    engine::Instantiate("E/FPSController/FPSController");
    VariblesGlobal::_GamePause = false;
}

}  // namespace game
