#pragma once
// Screens that stop play while open (backpack, crafting, notes, offers, the life-loss screen):
// every frame they free and show the cursor and hold the pause; once they go, play resumes and,
// off touch devices, the cursor is locked and hidden again for looking round.
#include "engine/input/Input.h"
#include "game/core/VariblesGlobal.h"

namespace game {

inline void FreeCursor() {
    engine::Input::SetCursorLocked(false);
    engine::Input::SetCursorVisible(true);
}

// Called every frame while the screen is open.
inline void HoldModalPause() {
    FreeCursor();
    VariblesGlobal::_GamePause = true;
}

// Back to looking round with the mouse; touch devices keep the cursor as it is.
inline void LockCursorForLooking() {
    if (VariblesGlobal::_Device == "mobile") return;
    engine::Input::SetCursorLocked(true);
    engine::Input::SetCursorVisible(false);
}

}  // namespace game
