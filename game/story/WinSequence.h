#pragma once
// What every escape route does once its requirement is met, and the guard that keeps an
// ending from starting twice.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

struct WinEnding {
    std::string_view cutscene;      // under "Promo/Scenes/Game0/"
    std::int32_t achievement = -1;  // -1: the route marks none
    std::string_view analytics;     // "": the route reports none
};

// A route may fire only while the player lives in state "norm": after a win (or during a
// catch) using it again starts nothing, saves nothing and reports nothing.
bool PlayerMayEscape();

// Destroys the item in hand, fades, hides the HUD, silences the player, sets the state
// "win", starts the ending's cutscene, switches off `destroyObjects` (empty entries are
// skipped), marks and saves the achievement and reports the analytics event.
void PlayWinSequence(const WinEnding& ending,
                     const std::vector<engine::Ref<engine::GameObject>>& destroyObjects);

// Switches off every live object of the list; entries that name nothing are skipped.
void DeactivateAll(const std::vector<engine::Ref<engine::GameObject>>& objects);

}  // namespace game
