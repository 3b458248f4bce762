#pragma once

namespace game {

// The candle room, hidden object, easter eggs and lore notes.
void RegisterRitual();

}  // namespace game
