/*
 * Defines the player's input actions, then calls the Register function of each player and HUD
 * behaviour in turn.
 */
#include "game/player/PlayerRegistration.h"
#include "game/core/PlayerActions.h"
#include "game/player/Captions.h"
#include "game/player/KeyGlyph.h"
#include "game/player/TouchSchemeHint.h"

#include "game/player/CanvasFPSController.h"
#include "game/player/CanvasMessage.h"
#include "game/player/DetectTextureForSounds.h"
#include "game/player/FPSController.h"
#include "game/player/ModelsSounds.h"
#include "game/player/UpDownPlayer.h"

namespace game {

void RegisterPlayer() {
    // The keys and pad buttons the player's classes listen to, at their defaults.
    actions::DefinePlayerActions();
    // Also registers FPSHand, which therefore has no call of its own here.
    RegisterFPSController();
    RegisterUpDownPlayer();
    RegisterCanvasFPSController();
    RegisterKeyGlyph();
    RegisterCaptions();
    RegisterTouchSchemeHint();
    RegisterCanvasMessage();
    RegisterModelsSounds();
    RegisterDetectTextureForSounds();
}

}  // namespace game
