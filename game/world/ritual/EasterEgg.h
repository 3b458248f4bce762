#pragma once
// A hidden thing that completes an achievement when used, and says so each time.
#include "game/items/InteractableItem.h"

namespace game {

class EasterEgg : public InteractableItem {
public:
    int AchievementID = 0;  // the _ID of the achievement it completes

    void _Action() override;
};

void RegisterEasterEgg();

}  // namespace game
