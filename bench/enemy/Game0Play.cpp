/*
 * Brings a level to the point where play is under way: settings, tables and class registration
 * first, then the scene, then frames to settle it. The promo's end event fires after one frame has
 * run, and sixty more give its effects a simulated second. The bots handed out are found in this
 * object's own scene, so use them only while it lives.
 */
#include "bench/enemy/Game0Play.h"

#include <cstdio>

#include "engine/app/Settings.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/scene/Scene.h"
#include "game/core/EventManager.h"
#include "game/core/SetupGame.h"
#include "game/core/VariblesGlobal.h"
#include "game/enemy/BotController.h"
#include "game/main/GameSetup.h"

namespace bench {

Game0Play::Game0Play(const char* mode) {
    // Goes first, because the settings and tables below are looked up through AssetsRoot().
    engine::SetAssetsRoot(HM_BENCH_ASSETS_DIR);
    engine::Settings::LoadFile(engine::AssetsRoot() / "settings.json");
    game::LoadProjectTables(engine::AssetsRoot());
    game::SetupGame::EnsureInitialized();
    game::RegisterAllClasses();
    engine::NavigationSystem::SetCacheDir({});
    game::VariblesGlobal::_Device = "desktop";
    game::VariblesGlobal::_GameMode = mode;
    if (!engine.LoadSceneNow("Game0")) std::fprintf(stderr, "enemy bench: no scene Game0\n");
    engine.Frame(1.0f / 60.0f);
    game::EventManager::TriggerEvent("PromoEnd");
    for (int i = 0; i < 60; ++i) engine.Frame(1.0f / 60.0f);
}

std::vector<game::BotController*> Game0Play::enemies() {
    return engine.scene().FindObjectsOfType<game::BotController>();
}

void Game0Play::SetBothChasing() {
    for (game::BotController* bot : enemies()) {
        bot->_isPlayerVisible = true;
        bot->_playerVisibilityTimer = 0.0f;
        bot->_playerVisibilityThreshold = 1e9f;
    }
}

}  // namespace bench
