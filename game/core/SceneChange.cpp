#include "game/core/SceneChange.h"

#include "engine/app/Engine.h"
#include "engine/log/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/ResourcePaths.h"

namespace game {
namespace {

// Carries the change on the loading screen itself: the screen that asked for it may close during the
// wait (its routines stop with it), and the loading screen would then cover the scene for good.
class SceneChangeCarrier : public engine::Behaviour {};

engine::Routine LoadAfterTheWait(engine::GameObject& screen, std::string sceneName) {
    co_await engine::WaitSeconds(1.0);
    if (!engine::ResourceStore::SceneExists(sceneName)) {
        // Stay where the player is rather than under a loading screen that never goes.
        engine::LogError("Game", "there is no scene \"{}\" to change to; staying in this one", sceneName);
        screen.scene().Destroy(screen);
        co_return;
    }
    engine::LoadScene(std::move(sceneName));
}

}  // namespace

engine::Routine ChangeScene(std::string sceneName) {
    engine::GameObject* screen = engine::Instantiate(kLoadingScreen);
    if (!screen) {
        engine::LoadScene(std::move(sceneName));
        co_return;
    }
    auto& carrier = screen->AddComponent<SceneChangeCarrier>();
    carrier.StartRoutine(LoadAfterTheWait(*screen, std::move(sceneName)));
    co_return;
}

}  // namespace game
