/*
 * Parses project.json and passes it to engine::Layers; an unreadable or malformed file is logged,
 * and the result of Layers::Load is returned as it is.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/scene/Layers.h"
#include "game/main/GameSetup.h"

namespace game {

bool LoadProjectTables(const std::filesystem::path& assetsRoot) {
    const auto file = assetsRoot / "project.json";
    std::ifstream in(file);
    if (!in) {
        engine::LogError("Game", "no project table at {}", file.string());
        return false;
    }
    // The false argument turns parse exceptions off; bad input gives a discarded value instead.
    const nlohmann::json project = nlohmann::json::parse(in, nullptr, false);
    if (project.is_discarded()) {
        engine::LogError("Game", "{} is not valid JSON", file.string());
        return false;
    }
    return engine::Layers::Load(project);
}

}  // namespace game
