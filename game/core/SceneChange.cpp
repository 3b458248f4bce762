/*
 * Puts up the loading screen, suspends for one second, then passes the name to the engine's scene
 * loader.
 */
#include "game/core/SceneChange.h"

#include "engine/app/Engine.h"
#include "engine/resources/Instantiate.h"
#include "game/core/ResourcePaths.h"

namespace game {

// The name is taken by value, so the coroutine keeps its own copy across the wait.
engine::Routine ChangeScene(std::string sceneName) {
    engine::Instantiate(kLoadingScreen);
    co_await engine::WaitSeconds(1.0);
    engine::LoadScene(std::move(sceneName));
}

}  // namespace game
