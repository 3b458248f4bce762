#pragma once
// Base of a level's own set-up behaviour (LoadGameCronePrime for "Game0"). The common
// bootstrap calls BeginLevelSetup once the event hub exists; the set-up never starts itself.
#include "engine/scene/Behaviour.h"

namespace game {

class LevelSetup : public engine::Behaviour {
public:
    void BeginLevelSetup() {
        if (begun_) return;
        begun_ = true;
        OnLevelSetup();
    }

protected:
    virtual void OnLevelSetup() = 0;

private:
    bool begun_ = false;
};

}  // namespace game
