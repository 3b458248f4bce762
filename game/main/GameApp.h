#pragma once
#include "engine/app/CommandLine.h"

namespace game {

// Set-up and frame loop of one run; returns the process exit code.
int RunGame(const engine::AppOptions& options);

// Registers every engine component and game behaviour by class name (safe to call twice).
void RegisterAllClasses();

// Gives the debug overlay the collider and navigation-mesh lines.
void RegisterDebugLineSources();

}  // namespace game
