/*
 * Turns a scene's JSON plan into a LevelPlan and finds places in it by name. LoadLevelPlan opens
 * the file and passes each list of places to Places, which builds its entries through Vec and
 * Steps. These helpers let JSON errors pass through, and the one handler in LoadLevelPlan turns
 * them into a log line and an empty result, so a caller gets a whole plan or none.
 */
#include "game/main/autoplay/LevelPlan.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/resources/AssetsRoot.h"

namespace game::autoplay {
namespace {

glm::vec3 Vec(const nlohmann::json& v) {
    return {v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>()};
}

std::vector<ClearStep> Steps(const nlohmann::json& place, const char* list) {
    std::vector<ClearStep> steps;
    // A place without this list gets no steps, whereas a step without its path or action throws.
    for (const auto& c : place.value(list, nlohmann::json::array())) {
        steps.push_back({c.at("path").get<std::string>(), c.at("action").get<std::string>(),
                         c.value("item", ""), c.value("backpack", std::vector<std::string>{})});
    }
    return steps;
}

std::vector<PlanPlace> Places(const nlohmann::json& list) {
    std::vector<PlanPlace> out;
    for (const auto& p : list) {
        out.push_back(
            {p.at("name").get<std::string>(), Vec(p.at("place")), Steps(p, "clear"), Steps(p, "use")});
    }
    return out;
}

// The pointer leads into the plan's own vector, so it holds only while that plan lives and the
// vector is unchanged. The first of two equal names wins.
const PlanPlace* Named(const std::vector<PlanPlace>& places, const std::string& name) {
    for (const PlanPlace& p : places) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

}  // namespace

const PlanPlace* LevelPlan::Route(const std::string& name) const {
    return Named(routes, name);
}
const PlanPlace* LevelPlan::Station(const std::string& name) const {
    return Named(stations, name);
}

std::optional<LevelPlan> LoadLevelPlan(const std::string& scene) {
    const auto file = engine::GeneratedAssetsRoot() / "scenes" / (scene + ".plan.json");
    std::ifstream in(file);
    if (!in) {
        engine::LogError("Autoplay", "no level plan at {}", file.string());
        return std::nullopt;
    }
    try {
        const nlohmann::json j = nlohmann::json::parse(in);
        LevelPlan plan;
        plan.routes = Places(j.at("routes"));
        plan.stations = Places(j.at("stations"));
        plan.forbidden = Places(j.at("forbidden"));
        for (const auto& d : j.at("ordinaryDoors")) plan.ordinaryDoors.push_back(d.get<std::string>());
        return plan;
    } catch (const nlohmann::json::exception& e) {
        engine::LogError("Autoplay", "the level plan {} is malformed: {}", file.string(), e.what());
        return std::nullopt;
    }
}

}  // namespace game::autoplay
