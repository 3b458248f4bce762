/*
 * Holds the ending shared by the escape routes. The guard and the sequence are linked by the
 * player's state: a route asks the guard first, and the sequence then changes the state so that
 * the guard refuses from there on. The sequence itself does not check the guard, so its caller
 * must.
 */
#include "game/story/WinSequence.h"

#include "engine/audio/AudioListener.h"
#include "engine/platform/Analytics.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameConstants.h"
#include "game/core/PrefabManager.h"
#include "game/core/ResourcePaths.h"
#include "game/frontend/Achievements.h"
#include "game/items/InteractableItem.h"
#include "game/player/CanvasFPSController.h"
#include "game/player/FPSController.h"

namespace game {

bool PlayerMayEscape() {
    const FPSController* player = FPSController::instance.get();
    // No player counts as not allowed, so a route cannot fire before one exists or after it is
    // gone.
    return player && player->PlayerState == PlayerStateConstants::Norm;
}

void DeactivateAll(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    for (const auto& object : objects) {
        if (engine::GameObject* target = object.get()) target->SetActive(false);
    }
}

void PlayWinSequence(const WinEnding& ending,
                     const std::vector<engine::Ref<engine::GameObject>>& destroyObjects) {
    InteractableItem::_DestroyObjectFromHand();
    InstantiateCached(std::string(kFadeScreen));
    if (CanvasFPSController* hud = CanvasFPSController::instance.get()) hud->hideControll();
    if (FPSController* player = FPSController::instance.get()) {
        if (engine::AudioListener* ears = player->_AudioListener.get()) ears->setEnabled(false);
        // This closes the guard, and it does so before the cutscene is created.
        player->PlayerState = std::string(PlayerStateConstants::Win);
    }
    engine::Instantiate(CutscenePath("Game0", ending.cutscene));
    DeactivateAll(destroyObjects);
    // Achievement 0 is a real number here; only a negative value, such as the default -1, skips
    // the call.
    if (ending.achievement >= 0) CompleteAchievement(ending.achievement);
    if (!ending.analytics.empty()) engine::Analytics::Report(ending.analytics);
}

}  // namespace game
