#pragma once
// The autoplayer: a player that plays one escape route of Game0 from a fresh start with the enemies
// live, using only what a player has (walking, turning, the use key, the backpack screen, dropping),
// and reports how the run ended.
#include <cstdint>
#include <optional>
#include <string>

#include "game/main/autoplay/LevelPlan.h"
#include "game/main/autoplay/RouteScripts.h"

namespace game::autoplay {

// Game time after which a run that has not ended is given up as "out of time".
inline constexpr double kGameSecondsBudget = 1200.0;

struct AutoplayResult {
    std::string route;
    std::string mode;
    std::uint64_t seed = 0;
    std::string outcome;  // "win", "bad ending", "out of time", or why the player could go no further
    double gameSeconds = 0.0;
    std::uint64_t frames = 0;
    // After a win of a route that marks an achievement: whether the save file on disk holds it.
    std::optional<bool> achievementSaved;

    std::string ToJsonLine() const;
};

// Plays `script` once from a fresh load of Game0 in `mode` with the random source seeded by `seed`.
AutoplayResult PlayRoute(const RouteScript& script, const LevelPlan& plan, const std::string& mode,
                         std::uint64_t seed);

// `route` is a route name or "all" (each route from a fresh start in turn); prints one JSON line per
// route played. Returns 0 when every route played was won, 1 when one was not, 2 for an unknown route.
int RunAutoplay(const std::string& route, const std::string& mode, std::uint64_t seed);

}  // namespace game::autoplay
