/*
 * Works directly on the shared list in SetupGame: one function flags a record by its id and saves,
 * the other counts the flagged records.
 */
#include "game/frontend/Achievements.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "game/core/SetupGame.h"
#include "game/frontend/SaveLoad.h"

namespace game {

bool CompleteAchievement(std::int32_t id) {
    auto& list = SetupGame::_Achievements;
    auto record =
        std::find_if(list.begin(), list.end(), [id](const AchievementClass& a) { return a._ID == id; });
    if (record == list.end()) {
        engine::LogWarning("Game", "no achievement has the id {}", id);
        return false;
    }
    record->_Completed = true;
    // Runs even if the record was already completed, so a repeated call saves again and still
    // returns true.
    SaveLoad::_SaveData();
    return true;
}

int CompletedAchievementCount() {
    const auto& list = SetupGame::_Achievements;
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const AchievementClass& a) { return a._Completed; }));
}

}  // namespace game
