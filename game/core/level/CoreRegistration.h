#pragma once
namespace game {
// Registers the game core's behaviours (hub, cache, bootstrap, markers, platform hiders).
void RegisterCore();
}  // namespace game
