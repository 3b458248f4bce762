/*
 * Reads project.json under the assets root and passes it to the layer table; an unreadable file is
 * logged and gives false.
 */
#include "engine/json/JsonText.h"
#include "engine/log/Log.h"
#include "engine/scene/Layers.h"
#include "game/main/GameSetup.h"

namespace game {

bool LoadProjectTables(const std::filesystem::path& assetsRoot) {
    std::string error;
    const auto project = engine::ReadJsonFile(assetsRoot / "project.json", error);
    if (!project) {
        engine::LogError("Game", "project table: {}", error);
        return false;
    }
    return engine::Layers::Load(*project);
}

}  // namespace game
