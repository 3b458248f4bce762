#pragma once

namespace game {

// Timed objects, movers, item scatter, ambience and scare sounds, the tripwire line.
void RegisterProps();

}  // namespace game
