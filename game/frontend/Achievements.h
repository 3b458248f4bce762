#pragma once
// Completing an achievement, as every ending and find does it.
#include <cstdint>

namespace game {

// Marks the first record of SetupGame::_Achievements with this id completed and saves;
// false (and one log line) when the list has no such record, and nothing is saved then.
bool CompleteAchievement(std::int32_t id);
// Records completed / records listed.
int CompletedAchievementCount();

}  // namespace game
