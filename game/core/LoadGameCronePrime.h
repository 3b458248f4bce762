#pragma once
// The set-up of the level "Game0": scatters its items over their spawn markers, and when
// the start cutscene ends creates the footstep-surface detector, the ingredient spawner
// and both enemies.
#include "game/core/LevelSetup.h"

namespace game {

class LoadGameCronePrime : public LevelSetup {
public:
    void PromoEnd();

protected:
    void OnLevelSetup() override;

private:
    bool promoEnded_ = false;  // a skip and the cutscene's own end may both raise "PromoEnd"
};

}  // namespace game
