#pragma once
// The ad wrapper: the one door gameplay uses for advertising. It allows ads only after consent
// and while the network is reachable, picks and attaches one provider, covers the screen with
// its own black overlays while an ad comes up or when none is available, starts a background
// consent pass while consent is missing, and hands an earned reward on once the application
// has resumed from the ad.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace game {

class ADSclass;

class ADSRavenfold : public engine::Behaviour {
public:
    static inline engine::Ref<ADSRavenfold> instance;
    static inline bool _StateInternet = true;
    // The bonus the next rewarded ad grants (see ADSRewardGift).
    static inline int _RewardNumber = 0;
    // A provider reports that its full-screen ad took over, ended or failed: the loading
    // overlay closes.
    static inline bool _LoadingDestroy = false;

    // Scene data; the defaults are the build settings' "ads…" flags.
    bool showBanner;
    bool showInterstitial;
    bool showReward;
    bool moreInterstitials;
    bool waitInterstitial;
    bool testAdmob;

    engine::Ref<ADSclass> _ADSclass;
    engine::Ref<engine::GameObject> _Loading;
    bool _ApplicationPause = false;
    bool _Initialization = false;
    engine::Ref<engine::GameObject> _ConsertController;

    ADSRavenfold();

    void _ShowInter();
    void _ShowReward();
    bool _GetStateInter();
    void _Destroybanner();
    void _GetReward();
    void CheckInternet();
    void Initialization();
    void ConsertControllerVoid();
    void WaitLoadingInterstitial();
    void _CreateLoadingAD();
    void _RewardDontReady();
    void _NoInternet();
    // The start steps; a finished background consent pass runs them again.
    void _Start();

    // A provider's network reported the reward earned. The reward is the one of the ad that was
    // on screen, and it waits here until a wrapper hands it on, even if this wrapper goes.
    static void RewardEarned();
    // Rewards earned and not yet granted, oldest first.
    static const std::vector<int>& pendingRewards() { return pendingRewards_; }
    static void ResetForTests();

protected:
    void Start() override { _Start(); }
    void OnApplicationPause(bool paused) override { _ApplicationPause = paused; }
    void OnDestroy() override;

private:
    engine::Routine ShowInterLater();
    engine::Routine ShowRewardLater(int reward);
    engine::Routine _ShowMessageReward();
    void HandOnRewards();

    static inline std::vector<int> pendingRewards_;
    // The reward of the rewarded ad now on screen.
    static inline int rewardOnScreen_ = 0;
};

void RegisterADSRavenfold();

}  // namespace game
