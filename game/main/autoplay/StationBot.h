#pragma once
// The station bot: clears a chain's station the way a player does, by walking up to each object the
// plan names and pressing the use key with the plan's item in hand, and checks the use by its effect
// on the level (a lock or obstacle gone, a door open, a gap solid, a coil fitted, a machine running).
#include <functional>
#include <string>

#include "game/main/autoplay/LevelPlan.h"
#include "game/main/autoplay/Walker.h"

namespace game::autoplay {

class StationBot {
public:
    // Makes ready what a use needs (the item in hand, what goes into the backpack) before each use;
    // empty when ready, else why not.
    using Supply = std::function<std::string(const ClearStep& step)>;

    StationBot(engine::Scene& scene, Walker& walker, Supply supply)
        : scene_(scene), walker_(walker), supply_(std::move(supply)) {}

    // Picks up the backpack lying in the level, as a player would.
    std::string FetchBackpack();
    // True when nothing is left to do for the step: what it names is gone, has nothing usable left
    // under it (a hatch whose bolts are all out), or is a transformer already running.
    bool Done(const ClearStep& step) const { return UsesLeft(step) == 0; }
    // How many of the plan's repeats of the step still have work: a transformer takes one coil a
    // use, so the plan repeats its step once a missing coil, and a try made again after some were
    // fitted needs only the rest.
    int UsesLeft(const ClearStep& step) const;
    // Does one step of the plan; empty when every use had its effect, else what went wrong.
    std::string Do(const ClearStep& step);

private:
    std::string UseEach(const ClearStep& step);

    engine::Scene& scene_;
    Walker& walker_;
    Supply supply_;
};

}  // namespace game::autoplay
