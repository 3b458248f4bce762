#pragma once
// The level "Game0" loaded as the game loads it (bootstrap, cutscene skipped, player from its
// template) and its plan (Game0.plan.json, generated beside it), for the level's tests.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/app/Engine.h"
#include "engine/scene/GameObject.h"

namespace test {

struct ClearStep {
    std::string path;    // scene path of the door, lock or obstacle
    std::string action;  // "remove", "repair-gap" or "repair-ladder"
};

struct PlanPlace {
    std::string name;
    glm::vec3 place{0.0f};
    std::vector<ClearStep> clear;
};

struct LevelPlan {
    std::vector<PlanPlace> routes;
    std::vector<PlanPlace> stations;
    std::vector<std::string> ordinaryDoors;
    std::vector<PlanPlace> forbidden;
};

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
    // Opens, breaks or mends what stands at `step.path`, as the player would with the right tool.
    void Clear(const ClearStep& step);

    engine::Scene& scene() { return engine.scene(); }

    engine::Engine engine;
    LevelPlan plan;
};

}  // namespace test
