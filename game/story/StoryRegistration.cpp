/*
 * Registers the cutscene behaviours and the escape routes by calling each group's own registration
 * function in turn.
 */
#include "game/story/StoryRegistration.h"

#include "game/story/EscapeRoutes.h"
#include "game/story/PromoAnimation.h"
#include "game/story/PromoCameras.h"
#include "game/story/PromoStart.h"

namespace game {

void RegisterStory() {
    RegisterPromoStart();
    RegisterPromoCameras();
    RegisterPromoAnimation();
    RegisterEscapeRoutes();
}

}  // namespace game
