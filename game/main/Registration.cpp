#include "game/main/GameApp.h"

#include "engine/audio/AudioComponents.h"
#include "game/core/CoreRegistration.h"
#include "game/story/PromoStart.h"

namespace game {

void RegisterAllClasses() {
    engine::RegisterAudioComponents();
    RegisterCore();
    RegisterPromoStart();
}

}  // namespace game
