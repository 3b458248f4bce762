#pragma once
// Starts a level run: resets the run state for the mode, creates the level's template
// cache and event hub, builds the text tables, shows the fade and the start cutscene;
// when the cutscene ends it creates the HUD and the player. Any level uses it; the level's
// own set-up (LoadGameCronePrime) is started from here, so it always runs second.
#include "engine/scene/Behaviour.h"

namespace game {

class LoadGame : public engine::Behaviour {
public:
    // Applies the mode's lives and backpack slots and empties the hand.
    void _ResetVaribles();
    // The "PromoEnd" callback.
    void PromoEnd();

protected:
    void Start() override;

private:
    bool promoEnded_ = false;  // "PromoEnd" makes one player however often it is raised
};

}  // namespace game
