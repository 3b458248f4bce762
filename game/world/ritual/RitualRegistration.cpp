/*
 * Forwards one call to the registration functions of this folder, so a caller adds these classes
 * without including their headers.
 */
#include "game/world/ritual/RitualRegistration.h"

#include "game/world/ritual/CandleRitual.h"
#include "game/world/ritual/EasterEgg.h"
#include "game/world/ritual/HiddenObject.h"
#include "game/world/ritual/LoreNote.h"

namespace game {

void RegisterRitual() {
    RegisterCandleRitual();
    RegisterHiddenObject();
    RegisterEasterEgg();
    RegisterLoreNote();
}

}  // namespace game
