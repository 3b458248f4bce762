#pragma once
// The three timers that close the wrapper's overlays (close: deactivate, then destroy).
#include "engine/scene/Behaviour.h"

namespace game {

// A message overlay: closes after _TimeLeft seconds.
class ADSDestroy : public engine::Behaviour {
public:
    float _TimeLeft = 3.0f;

protected:
    void Update() override;
};

// The loading overlay: closes once a provider reports its ad (ADSRavenfold::_LoadingDestroy),
// and never stays longer than _TimeLeft seconds.
class ADSloadingDestroy : public engine::Behaviour {
public:
    float _TimeLeft = 5.0f;

protected:
    void Update() override;
};

// The interstitial-wait overlay: up to _TimeLeft seconds, gone as soon as it has been up more
// than a second and an interstitial is ready.
class ADSDestroyWaitLoading : public engine::Behaviour {
public:
    float _TimeLeft = 10.0f;
    float _TimeLife = 0.0f;

protected:
    void Update() override;
};

void RegisterAdsOverlayTimers();

}  // namespace game
