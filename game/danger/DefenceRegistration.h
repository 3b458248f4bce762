#pragma once

namespace game {

// The devices the player fights back with, and what they do to the enemies.
void RegisterDefences();

}  // namespace game
