#pragma once
// Game0 loaded headless as a run loads it, its start cutscene skipped, the player and both enemies
// in play; then both enemies set on the player for good, as after a sighting.
#include <vector>

#include "engine/app/Engine.h"

namespace game {
class BotController;
}

namespace bench {

struct Game0Play {
    explicit Game0Play(const char* mode);
    // Both enemies track the player (and re-plan the way to them every frame) for as long as it runs.
    void SetBothChasing();
    std::vector<game::BotController*> enemies();

    engine::Engine engine;
};

}  // namespace bench
