#pragma once
// SDL's physical key positions to the engine's keys: W, A, S, D stay where they are on any layout.
#include <SDL2/SDL_scancode.h>

#include "engine/input/Key.h"

namespace engine {

// Key::Unknown for keys the game has no use for.
Key KeyFromScancode(SDL_Scancode scancode);

}  // namespace engine
