/*
 * Tries the bad-ending cutscene first and the losing result screen second, stopping at the first
 * that can be put up.
 */
#include "game/enemy/LosingEnd.h"

#include "engine/log/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/ResourceStore.h"

namespace game {

std::string StartLosingEnd(const std::string& badEndingPath) {
    for (const std::string& path : {badEndingPath, std::string(kLosingResultScreen)}) {
        // A template that exists but fails to instantiate also falls through to the next path.
        if (engine::ResourceStore::Global().TemplateExists(path) && engine::Instantiate(path)) return path;
    }
    engine::LogWarning("Enemy", "the last life is lost but neither {} nor {} exists: the player stays dead",
                       badEndingPath, kLosingResultScreen);
    return "";
}

}  // namespace game
