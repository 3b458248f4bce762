#pragma once
// The advertising provider: one per ad wrapper, attached to the wrapper's object at run time
// and driving one network's SDK. The wrapper copies its four flags in before the provider
// starts. The base class shows nothing and is never ready.
#include "engine/scene/Behaviour.h"

namespace game {

class ADSclass : public engine::Behaviour {
public:
    bool showBanner = false;
    bool showInterstitial = false;
    bool showReward = false;
    // Load the next interstitial after one has been shown or has failed (read by ADSyandex).
    bool moreInterstitials = false;
    // Consecutive failures; how each provider counts them is its own rule.
    int _CathCountLoadReward = 0;
    int _CathCountLoadInter = 0;
    // A delayed reload after a show is pending.
    bool interstitialLoadCorutine = false;
    bool rewardedLoadCorutine = false;

    virtual void _ShowInter() {}
    virtual bool _GetStateInter() { return false; }
    virtual void _ShowReward() {}
    virtual bool _GetStateReward() { return false; }
    // Releases every ad object the provider holds.
    virtual void _OnDestroy() {}
    virtual void _Destroybanner() {}
};

}  // namespace game
