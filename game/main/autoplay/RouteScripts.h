#pragma once
// What the autoplayer does for each escape route, beyond what the level plan lists: the chain
// stations it clears first, the items it takes before anything asks for them (a clue that reveals
// another), and the uses or the walk that end the run at the escape.
#include <string>
#include <vector>

#include "game/main/autoplay/LevelPlan.h"

namespace game::autoplay {

struct RouteScript {
    std::string name;                    // the plan's route name, the --autoplay argument
    std::vector<std::string> takeFirst;  // items taken before anything else
    std::vector<std::string> stations;   // plan stations cleared, in order, before the route's own way
    std::vector<ClearStep> finish;       // at the escape, once its way is clear
    int achievement;                     // the achievement record the escape marks, or -1
};

const std::vector<RouteScript>& RouteScripts();
// None for a name that is no route.
const RouteScript* FindRouteScript(const std::string& name);
// "Car, Rope, ...": for messages.
std::string RouteNameList();

}  // namespace game::autoplay
