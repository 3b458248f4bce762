#include "game/main/GameApp.h"

namespace game {

void RegisterAllClasses() {
    // Each subsystem adds its classes here as it lands.
}

}  // namespace game
