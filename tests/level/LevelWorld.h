#pragma once
// The level "Game0" loaded as the game loads it (bootstrap, cutscene skipped, player from its
// template) and its plan (Game0.plan.json, generated beside it), for the level's tests.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec3.hpp>

#include "engine/app/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/main/autoplay/LevelPlan.h"

namespace test {

using game::autoplay::ClearStep;
using game::autoplay::LevelPlan;
using game::autoplay::PlanPlace;

// The level's plan; a test failure when it cannot be read.
LevelPlan LoadLevelPlan();

class LevelWorld : public ::testing::Test {
public:
    LevelWorld();
    ~LevelWorld() override;

    // Runs the level's start and ends its cutscene the way the skip button does.
    void StartPlay();
    // Positions of every marker of `className` (e.g. "PointBot").
    std::vector<glm::vec3> MarkerPositions(const std::string& className);
    // Item marker families (class names ending in PointSpawn, PointSpawn2, PointSpawn3).
    std::vector<std::string> ItemMarkerFamilies();
    engine::GameObject& Object(const std::string& path);
    // Where the player stands once play has started.
    glm::vec3 PlayerStart();
    // For scenarios that only need a door out of the way: switches the object at `step.path` off (only
    // "remove"). The chains' stations are cleared by the station bot, never this way.
    void Clear(const ClearStep& step);
    // Test set-up: the player is handed `item` (it goes into the hand as if taken); "" empties the hand.
    void Hand(const std::string& item);
    // Test set-up: one of each is put into the backpack the player has found.
    void Store(const std::vector<std::string>& items);
    // The station bot's supply for tests: hands out what the step needs, as Hand and Store do.
    std::string HandOut(const ClearStep& step);

    engine::Scene& scene() { return engine.scene(); }

    engine::Engine engine;
    LevelPlan plan;
};

}  // namespace test
