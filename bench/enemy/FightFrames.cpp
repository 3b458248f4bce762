// Whole Game0 frames while the player fights back: three grenade blasts going off near the enemies,
// a fire and a smoke debuff on them, and the nineteen scattered ingredients still settling, timed
// as the game's --stats times them; prints the same JSON line. Run it on one core:
//   taskset -c 2 build/bench/enemy/enemy_fight_frames [seconds of game time, default 10]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <glm/gtc/quaternion.hpp>

#include "bench/enemy/Game0Play.h"
#include "engine/app/RunStats.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/Scene.h"
#include "game/enemy/BotController.h"
#include "game/enemy/BotDebuffs.h"
#include "game/items/IngredientManager.h"

namespace {

// A grenade held where it lands beside `bot`, so its blast goes off there.
void GrenadeBeside(game::BotController& bot, glm::vec3 offset) {
    const glm::vec3 at = bot.transform().position() + offset + glm::vec3(0, 0.3f, 0);
    engine::GameObject* drop = engine::Instantiate("E/Objects/GrenadeDrop", at, glm::quat(1, 0, 0, 0));
    if (auto* rb = drop ? drop->GetComponent<engine::Rigidbody>() : nullptr) rb->setIsKinematic(true);
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    // "ghost": the enemies walk their patrol rather than end the run by a catch.
    bench::Game0Play play("ghost");
    const auto enemies = play.enemies();
    if (enemies.size() != 2) return 1;
    enemies[0]->gameObject().AddComponent<game::BuffDownBotFire>();
    enemies[1]->gameObject().AddComponent<game::BuffDownBotSmoke>();
    GrenadeBeside(*enemies[0], {1.5f, 0, 0});
    GrenadeBeside(*enemies[0], {-1.5f, 0, 0.5f});
    GrenadeBeside(*enemies[1], {0, 0, 1.5f});
    engine::RunStats stats;
    const float dt = 1.0f / 60.0f;
    int mostDown = 0;
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
        const auto begin = std::chrono::steady_clock::now();
        play.engine.Frame(dt);
        stats.FrameDone(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count(), dt);
        int down = 0;
        for (auto* bot : enemies) down += bot->_botState == "dead" ? 1 : 0;
        mostDown = std::max(mostDown, down);
    }
    const auto& scene = play.engine.scene();
    std::printf("ingredients scattered: %zu, enemies knocked down at once: %d of 2\n",
                scene.FindObjectsOfType<game::IngredientDestroy>().size(), mostDown);
    std::printf("%s\n", stats.ToJsonLine(scene.objectCount(), scene.StateHash()).c_str());
    return 0;
}
