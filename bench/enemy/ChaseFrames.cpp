// Whole Game0 frames with both enemies chasing the player, timed as the game's --stats times them;
// prints the same JSON line. Run it on one core:  taskset -c 2 build/bench/enemy/enemy_chase_frames
//   enemy_chase_frames [seconds of game time, default 60]
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "bench/enemy/Game0Play.h"
#include "engine/app/RunStats.h"
#include "engine/scene/Scene.h"
#include "game/enemy/BotController.h"

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 60.0;
    // "ghost": they chase for the whole run instead of catching the player in the first seconds.
    bench::Game0Play play("ghost");
    play.SetBothChasing();
    engine::RunStats stats;
    const float dt = 1.0f / 60.0f;
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
        const auto begin = std::chrono::steady_clock::now();
        play.engine.Frame(dt);
        stats.FrameDone(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count(), dt);
    }
    int chasing = 0;
    for (auto* bot : play.enemies()) chasing += bot->_isPlayerVisible ? 1 : 0;
    std::printf("enemies chasing at the end: %d\n", chasing);
    std::printf("%s\n", stats.ToJsonLine(play.engine.scene().objectCount(), play.engine.scene().StateHash()).c_str());
    return chasing == 2 ? 0 : 1;
}
