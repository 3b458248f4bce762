#pragma once

namespace game {

// Menus, the settings screen, the result screen and the achievements screen.
void RegisterFrontend();

}  // namespace game
