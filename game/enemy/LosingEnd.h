#pragma once
// How a run ends when the last life is lost: a bad-ending cutscene, which puts up the losing
// result screen. Levels or builds without that cutscene go straight to the result screen; with
// neither, the player simply stays dead and a line in the log says why.
#include <string>

namespace game {

// Returns what was put up: the cutscene path, the result screen path, or "" for nothing.
std::string StartLosingEnd(const std::string& badEndingPath);

inline constexpr const char* kLosingResultScreen = "E/UI/CanvasBadWindows";

}  // namespace game
