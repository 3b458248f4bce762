#pragma once

namespace game {

// Breakable and repairable obstacles, bolted covers and the debris they leave.
void RegisterWorldObstacles();

}  // namespace game
