#pragma once
// The set-up of the level "Game0": scatters its items over their spawn markers, and when
// the start cutscene ends creates the footstep-surface detector, the ingredient spawner
// and both enemies.
#include "game/core/level/LevelSetup.h"

namespace game {

class LoadGameCronePrime : public LevelSetup {
public:
    void PromoEnd();

protected:
    void OnLevelSetup() override;

private:
    // A skip in the same frame as the cutscene's own event raises "PromoEnd" twice: the
    // level's inhabitants are created once.
    bool promoEnded_ = false;
};

}  // namespace game
