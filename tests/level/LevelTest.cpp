// The level "Game0": its markers, the enemies' navigation and a walk of the real player controller
// from the spawn point to every marker family, waypoint, chain station and escape place.
#include <algorithm>
#include <cstdio>
#include <set>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/Scene.h"
#include "game/player/FPSController.h"
#include "tests/level/LevelWorld.h"
#include "game/main/autoplay/StationBot.h"
#include "game/main/autoplay/Walker.h"

namespace test {
namespace {

using Level = LevelWorld;
using game::autoplay::StationBot;
using game::autoplay::Walker;

// The families the level set-up draws item places from.
const std::set<std::string> kItemFamilies = {"AxePointSpawn",
                                             "CrowbarPointSpawn",
                                             "ElectrokatushkaPointSpawn",
                                             "ElectrokatushkaPointSpawn2",
                                             "ElectrokatushkaPointSpawn3",
                                             "HammerSmallPointSpawn",
                                             "JerrycanPointSpawn",
                                             "KeyBluePointSpawn",
                                             "KeyYellowPointSpawn",
                                             "LighterPointSpawn",
                                             "mapOldKeyPointSpawn",
                                             "MediKitPointSpawn",
                                             "MediKitPointSpawn2",
                                             "MediKitPointSpawn3",
                                             "NagelsPointSpawn",
                                             "RopePointSpawn",
                                             "SafeCode2PointSpawn",
                                             "SafeCodePointSpawn",
                                             "ShovelPointSpawn",
                                             "WoodPointSpawn",
                                             "WoodPointSpawn2",
                                             "WrenchPointSpawn"};

// `points` must not be empty, as the result of the search is dereferenced unchecked. Of two points
// equally near, the first is returned.
glm::vec3 Nearest(const std::vector<glm::vec3>& points, glm::vec3 to) {
    return *std::min_element(points.begin(), points.end(), [&](glm::vec3 a, glm::vec3 b) {
        return glm::distance(a, to) < glm::distance(b, to);
    });
}

TEST_F(Level, EveryItemFamilyHasTwoToFourPlacesAndTheOtherMarkersAreThere) {
    const std::vector<std::string> families = ItemMarkerFamilies();
    // Comparing as sets ignores order but fails on a missing family and on an extra one, so a new
    // family in the level has to be added to kItemFamilies as well.
    EXPECT_EQ(std::set<std::string>(families.begin(), families.end()), kItemFamilies);
    for (const std::string& family : families) {
        const std::size_t count = MarkerPositions(family).size();
        EXPECT_TRUE(count >= 2 && count <= 4) << family << " has " << count << " places";
    }
    EXPECT_EQ(MarkerPositions("SpawnPlayer").size(), 1u);
    EXPECT_EQ(MarkerPositions("SpawnCrone").size(), 1u);
    EXPECT_EQ(MarkerPositions("SpawnElder").size(), 1u);
    EXPECT_GE(MarkerPositions("PointBot").size(), 20u);
    EXPECT_GE(MarkerPositions("HiddenObjectPointSpawn").size(), 2u);
}

// A re-created ingredient goes to a marker at least 40 units from the player: wherever the player
// stands, one must exist.
TEST_F(Level, SomeIngredientMarkerIsFortyUnitsFromAnyPlace) {
    const std::vector<glm::vec3> spots = MarkerPositions("IngredientManagerSpawn");
    EXPECT_GE(spots.size(), 20u);
    // Samples 23 by 18 places at four heights, 1656 in all, including places where the player
    // could not stand. The z loop ends at 45, the last step of five below its limit.
    for (float x = -50; x <= 60; x += 5) {
        for (float z = -40; z <= 49; z += 5) {
            for (float y : {-3.0f, 0.0f, 3.5f, 6.7f}) {
                const glm::vec3 p(x, y, z);
                float farthest = 0.0f;
                // If the farthest marker is at least 40 away, some marker is, so the others need
                // no check. The distance includes height.
                for (glm::vec3 s : spots) farthest = std::max(farthest, glm::distance(s, p));
                EXPECT_GE(farthest, 40.0f)
                    << "no far ingredient marker from (" << x << ", " << y << ", " << z << ")";
            }
        }
    }
}

TEST_F(Level, EnemiesReachEveryWaypointButNeverTheLoftOrTheCliff) {
    auto& navigation = scene().system<engine::NavigationSystem>();
    // Has to succeed before anything else here, because the query further down dereferences the
    // baked mesh.
    ASSERT_TRUE(navigation.Bake());
    const glm::vec3 elder = MarkerPositions("SpawnElder").front();
    std::vector<glm::vec3> goals = MarkerPositions("PointBot");
    goals.push_back(MarkerPositions("SpawnCrone").front());
    for (glm::vec3 goal : goals) {
        // Only a complete path passes; one that stops short of the goal does not count. As the
        // crone's spawn is among the goals, this also shows that both enemies start on connected
        // ground.
        EXPECT_EQ(navigation.CalculatePath(elder, goal).status, engine::NavPathStatus::Complete)
            << "enemies cannot walk to (" << goal.x << ", " << goal.y << ", " << goal.z << ")";
    }
    engine::NavQuery query(*navigation.mesh());
    for (const PlanPlace& place : plan.forbidden) {
        // Asks for any polygon within 0.6 units sideways and 0.8 up or down, not for a path. An
        // island of mesh that no enemy could walk to would fail too.
        EXPECT_FALSE(query.nearestPoint(place.place, {0.6f, 0.8f, 0.6f}).has_value())
            << "the enemies' mesh reaches " << place.name;
    }
}

// Clears what the plan says stands in the way, after checking that it really does.
void OpenTheWay(Walker& walker, StationBot& bot, const PlanPlace& place) {
    if (place.clear.empty()) return;
    // Guards the plan itself: if the place could already be reached, its clearing steps would
    // prove nothing.
    EXPECT_FALSE(walker.Reaches(place.place)) << place.name << " is reachable without clearing its way";
    for (const ClearStep& step : place.clear) {
        std::printf("[bot] %s: %s %s%s\n", place.name.c_str(), step.action.c_str(), step.path.c_str(),
                    step.item.empty() ? "" : (" with " + step.item).c_str());
        EXPECT_EQ(bot.Do(step), "") << "clearing the way to " << place.name;
        // Done after each step rather than once at the end, since the next step may lie behind
        // what this one has just opened.
        walker.Rebake();
    }
}

// Carries out a place's own steps once the player stands there. Unlike OpenTheWay it asks for no
// rebake, so the steps here are for using a place and those that open a way belong in `clear`.
void UseThere(StationBot& bot, const PlanPlace& place) {
    for (const ClearStep& step : place.use) {
        std::printf("[bot] at %s: %s with %s\n", place.name.c_str(), step.path.c_str(), step.item.c_str());
        EXPECT_EQ(bot.Do(step), "") << "at " << place.name;
    }
}

// Runs in three stages that share one world: reach checks with nothing cleared yet, a tour of the
// markers, then the plan's stations and routes. Whatever a station opens stays open for the places
// after it, so the stages cannot be swapped freely.
TEST_F(Level, TheRealPlayerWalksToEveryMarkerFamilyWaypointAndClearsEveryStation) {
    StartPlay();
    game::FPSController* player = game::FPSController::instance.get();
    ASSERT_NE(player, nullptr);
    // The candle room's trap is played in its own scenario; here its door must not drop
    // behind a walker that only checks the room can be reached.
    Object("CandleRoom/Candles").SetActive(false);
    // One frame passes with the candles switched off before the walker bakes its first mesh.
    engine.Frame(Walker::kFrame);
    Walker walker(engine, *player);
    walker.Rebake();
    // The bot gets the items its steps call for through the fixture's HandOut, so the test does
    // not depend on where they were placed at random.
    StationBot bot(scene(), walker, [this](const ClearStep& step) { return HandOut(step); });
    const glm::vec3 spawn = walker.feet();

    // No item may be placed where it cannot be fetched with only the unlocked doors open.
    std::vector<std::string> families = ItemMarkerFamilies();
    // These two families are missing from ItemMarkerFamilies, yet items are placed at them as
    // well, so they need the same reach check.
    families.push_back("IngredientManagerSpawn");
    families.push_back("HiddenObjectPointSpawn");
    std::vector<std::pair<std::string, glm::vec3>> tour;
    for (const std::string& family : families) {
        const std::vector<glm::vec3> places = MarkerPositions(family);
        // Each marker gets the cheap path check, but only the one nearest the spawn in each family
        // joins the tour, which keeps the number of played frames down.
        for (glm::vec3 p : places) EXPECT_TRUE(walker.Reaches(p)) << family << " marker out of reach";
        tour.emplace_back(family, Nearest(places, spawn));
    }
    // Waypoints are all walked to, not just the nearest one.
    for (glm::vec3 p : MarkerPositions("PointBot")) tour.emplace_back("PointBot", p);

    ASSERT_EQ(bot.FetchBackpack(), "");
    // Visit them nearest first.
    while (!tour.empty()) {
        const glm::vec3 at = walker.feet();
        // The nearest is chosen again from where the player now stands, in a straight line through
        // walls and floors. This shortens the tour but does not make it the shortest.
        auto next = std::min_element(tour.begin(), tour.end(), [&](const auto& a, const auto& b) {
            return glm::distance(a.second, at) < glm::distance(b.second, at);
        });
        EXPECT_EQ(walker.WalkTo(next->second), "")
            << "walking to " << next->first << " at (" << next->second.x << ", " << next->second.y << ", "
            << next->second.z << ")";
        // Removed even when the walk failed, so the loop ends and one bad marker does not hide the
        // results of the others. `next` is used in the message above and is invalid from here on.
        tour.erase(next);
    }

    // Order matters within and across the lists: OpenTheWay expects a place with clearing steps to
    // be still shut, so an earlier place that opens its way makes that check fail.
    for (const auto* list : {&plan.stations, &plan.routes}) {
        for (const PlanPlace& place : *list) {
            OpenTheWay(walker, bot, place);
            EXPECT_EQ(walker.WalkTo(place.place), "") << "walking to " << place.name;
            UseThere(bot, place);
        }
    }
    std::printf("[walker] %ld frames, %.0f m walked\n", walker.framesWalked(), walker.metresWalked());
}

}  // namespace
}  // namespace test
