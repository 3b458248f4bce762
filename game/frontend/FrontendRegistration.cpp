/*
 * Calls the seven registration functions of the front end in turn; those of the two controllers
 * add their class and its button operations to the global ClassRegistry under string names.
 */
#include "game/frontend/CanvasComfort.h"
#include "game/frontend/CanvasKeys.h"
#include "game/frontend/FrontendRegistration.h"

#include "game/frontend/CanvasAchievements.h"
#include "game/frontend/CanvasSetup.h"
#include "game/frontend/CanvasWinWindows.h"
#include "game/frontend/ControllerGameMode.h"
#include "game/frontend/ControllerMainScene.h"

namespace game {

void RegisterFrontend() {
    RegisterCanvasSetup();
    RegisterCanvasComfort();
    RegisterCanvasKeys();
    RegisterControllerMainScene();
    RegisterControllerGameMode();
    RegisterCanvasWinWindows();
    RegisterCanvasAchievements();
}

}  // namespace game
