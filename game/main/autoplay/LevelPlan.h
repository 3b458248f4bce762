#pragma once
// The level's plan (Game0.plan.json, written by the level generator beside the scene): what stands in
// the way of each escape and chain station, as uses of named objects or walks into trigger volumes.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

namespace game::autoplay {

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

    const PlanPlace* Route(const std::string& name) const;
    const PlanPlace* Station(const std::string& name) const;
};

// Reads the plan of `scene` from the generated scenes folder; none (after a log line) when it is
// missing or malformed.
std::optional<LevelPlan> LoadLevelPlan(const std::string& scene = "Game0");

}  // namespace game::autoplay
