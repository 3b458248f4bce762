#pragma once
#include "engine/app/CommandLine.h"

namespace game {

// Set-up and frame loop of one run; returns the process exit code.
int RunGame(const engine::AppOptions& options);

}  // namespace game
