// One sight test of an enemy on Game0: the Elder in the hall looking at the player in front of it,
// so every check down to the ray runs.
#include <benchmark/benchmark.h>
#include <glm/gtc/quaternion.hpp>

#include "bench/enemy/Game0Play.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Scene.h"
#include "game/core/VariblesGlobal.h"
#include "game/enemy/BotController.h"
#include "game/player/FPSController.h"

namespace {

void BM_SightTestThatSeesThePlayer(benchmark::State& state) {
    bench::Game0Play play("norm");
    game::BotController* elder = nullptr;
    for (game::BotController* bot : play.enemies())
        if (bot->_Name == "Elder") elder = bot;
    game::FPSController* player = game::FPSController::instance.get();
    if (!elder || !player) {
        state.SkipWithError("no Elder or player on Game0");
        return;
    }
    game::VariblesGlobal::_GamePause = true;  // both stand still
    elder->TeleportTo({0.3f, 0.3f, -1.0f});
    elder->transform().setRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    auto* controller = player->gameObject().GetComponent<engine::CharacterController>();
    controller->setEnabled(false);
    player->transform().setPosition({0.3f, 1.1f, -5.0f});
    controller->setEnabled(true);
    play.engine.Frame(1.0f / 60.0f);
    elder->setEnabled(false);  // only the benchmark runs its sight test
    if (elder->LookForPlayer() != game::Sighting::Seen) {
        state.SkipWithError("the Elder does not see the player");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(elder->LookForPlayer());
}
BENCHMARK(BM_SightTestThatSeesThePlayer);

}  // namespace
