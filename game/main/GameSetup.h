#pragma once
// What every run of the game sets up before its first scene: the classes data can name, the
// project tables, the debug overlay's line sources. Tests and tools use the same calls.
#include <filesystem>

namespace game {

// Registers every engine component and game behaviour by class name (safe to call twice).
void RegisterAllClasses();

// Reads <assets>/project.json (the layer table and collision matrix); false (logged) if it is
// missing or malformed.
bool LoadProjectTables(const std::filesystem::path& assetsRoot);

// Gives the debug overlay the collider and navigation-mesh lines.
void RegisterDebugLineSources();

}  // namespace game
