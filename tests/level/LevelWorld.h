#pragma once
// The level "Game0" loaded as the game loads it (bootstrap, cutscene skipped, player from its
// template) and its plan (Game0.plan.json, generated beside it), for the level's tests.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/app/Engine.h"
#include "engine/scene/GameObject.h"

namespace test {

struct ClearStep {
    ClearStep(std::string p, std::string a, std::string i = "", std::vector<std::string> b = {})
        : path(std::move(p)), action(std::move(a)), item(std::move(i)), backpack(std::move(b)) {}

    std::string
        path;  // scene path of the door, lock, obstacle or machine; a group names each usable under it
    std::string action;  // "use" (with `item` in hand) or "enter" (walk into the trigger volume)
    std::string item;    // "" for an empty hand
    std::vector<std::string> backpack;  // what must be stored for the use
};

struct PlanPlace {
    std::string name;
    glm::vec3 place{0.0f};
    std::vector<ClearStep> clear;  // before the place can be reached
    std::vector<ClearStep> use;    // once there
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
    // For scenarios that only need a door out of the way: switches the object at `step.path` off (only
    // "remove"). The chains' stations are cleared by the station bot, never this way.
    void Clear(const ClearStep& step);
    // Test set-up: the player is handed `item` (it goes into the hand as if taken); "" empties the hand.
    void Hand(const std::string& item);
    // Test set-up: one of each is put into the backpack the player has found.
    void Store(const std::vector<std::string>& items);

    engine::Scene& scene() { return engine.scene(); }

    engine::Engine engine;
    LevelPlan plan;
};

}  // namespace test
