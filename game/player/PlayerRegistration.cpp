#include "game/player/PlayerRegistration.h"

#include "game/player/CanvasFPSController.h"
#include "game/player/CanvasMessage.h"
#include "game/player/DetectTextureForSounds.h"
#include "game/player/FPSController.h"
#include "game/player/ModelsSounds.h"
#include "game/player/UpDownPlayer.h"

namespace game {

void RegisterPlayer() {
    RegisterFPSController();
    RegisterUpDownPlayer();
    RegisterCanvasFPSController();
    RegisterCanvasMessage();
    RegisterModelsSounds();
    RegisterDetectTextureForSounds();
}

}  // namespace game
