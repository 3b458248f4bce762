#pragma once
// The station bot: clears a chain's station the way a player does, by walking up to each object the
// plan names and pressing the use key with the plan's item in hand, and checks the use by its effect
// on the level (a lock or obstacle gone, a door open, a gap solid, a coil fitted, a machine running).
#include <string>

#include "tests/level/LevelWorld.h"
#include "tests/level/Walker.h"

namespace test {

class StationBot {
public:
    StationBot(LevelWorld& level, Walker& walker) : level_(level), walker_(walker) {}

    // Picks up the backpack lying in the level, as a player would.
    std::string FetchBackpack();
    // Does one step of the plan; empty when every use had its effect, else what went wrong.
    std::string Do(const ClearStep& step);

private:
    std::string UseEach(const ClearStep& step);

    LevelWorld& level_;
    Walker& walker_;
};

}  // namespace test
