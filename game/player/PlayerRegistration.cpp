/*
 * Gathers the registration functions of the player and HUD modules, so that a caller needs only
 * one call.
 */
#include "game/player/PlayerRegistration.h"

#include "game/player/CanvasFPSController.h"
#include "game/player/CanvasMessage.h"
#include "game/player/FPSController.h"
#include "game/player/UpDownPlayer.h"

namespace game {

void RegisterPlayer() {
    RegisterFPSController();
    RegisterUpDownPlayer();
    RegisterCanvasFPSController();
    RegisterCanvasMessage();
}

}  // namespace game
