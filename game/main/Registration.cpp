#include "game/main/GameApp.h"

#include "game/core/CoreRegistration.h"
#include "game/story/PromoStart.h"

namespace game {

void RegisterAllClasses() {
    RegisterCore();
    RegisterPromoStart();
}

}  // namespace game
