// The autoplayer's route scripts against the level as generated: a route, station or escape object
// renamed in the level generator, or an achievement id that is no record, shows here rather than as
// a lost run in the win table.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/core/GameConstants.h"
#include "game/core/SetupGame.h"
#include "game/main/autoplay/RouteScripts.h"
#include "tests/level/LevelWorld.h"

namespace test {
namespace {

using RouteScripts = LevelWorld;

bool IsItem(const std::string& name) {
    return std::find(game::kItemNames.begin(), game::kItemNames.end(), name) != game::kItemNames.end();
}

TEST_F(RouteScripts, EveryRouteOfThePlanHasAScriptWhoseStationsItemsAndEscapeTheLevelHas) {
    std::set<std::string> planned;
    for (const PlanPlace& route : plan.routes) planned.insert(route.name);
    std::set<std::string> scripted;
    game::SetupGame::EnsureInitialized();
    for (const game::autoplay::RouteScript& script : game::autoplay::RouteScripts()) {
        SCOPED_TRACE(script.name);
        scripted.insert(script.name);
        EXPECT_NE(plan.Route(script.name), nullptr);
        for (const std::string& station : script.stations)
            EXPECT_NE(plan.Station(station), nullptr) << station;
        for (const std::string& item : script.takeFirst) EXPECT_TRUE(IsItem(item)) << item;
        ASSERT_FALSE(script.finish.empty());
        for (const ClearStep& step : script.finish) {
            EXPECT_NE(scene().Find(step.path), nullptr) << step.path;
            EXPECT_TRUE(step.item.empty() || IsItem(step.item)) << step.item;
        }
        if (script.achievement < 0) continue;
        const auto& records = game::SetupGame::_Achievements;
        EXPECT_TRUE(std::any_of(records.begin(), records.end(),
                                [&](const auto& r) { return r._ID == script.achievement; }))
            << "no achievement record " << script.achievement;
    }
    EXPECT_EQ(scripted, planned);
}

}  // namespace
}  // namespace test
