/*
 * Creates the fade screen, hides the HUD's controls if there is a HUD, then starts the chosen
 * bad-ending cutscene.
 */
#include "game/story/BadEnding.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/resources/Instantiate.h"
#include "game/core/PrefabManager.h"
#include "game/core/ResourcePaths.h"
#include "game/player/CanvasFPSController.h"

namespace game {

engine::GameObject* PlayBadEnding(int index) {
    // With two endings, 0 and 1 pass; -1 or 2 becomes 0 and plays BadPromo0.
    if (index < 0 || index >= kBadEndingCount) {
        engine::LogWarning("Game", "there is no bad ending {}; playing the first", index);
        index = 0;
    }
    InstantiateCached(std::string(kFadeScreen));
    if (CanvasFPSController* hud = CanvasFPSController::instance.get()) hud->hideControll();
    return engine::Instantiate(CutscenePath("Game0", "BadPromo" + std::to_string(index)));
}

}  // namespace game
