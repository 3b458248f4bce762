#pragma once
namespace game {
// Registers the player's and the HUD's behaviours.
void RegisterPlayer();
}  // namespace game
