#pragma once
// The Yandex advertising network's provider: ad objects are created before they load, so they
// exist while loading. Interstitials reload at once after a failure while the streak is short;
// rewarded ads reload after each reward or dismissal, and the readiness query itself reloads a
// few times before it gives up for the scene.
#include <memory>

#include "engine/ads/AdUnit.h"
#include "game/ads/ADSclass.h"

namespace game {

class ADSyandex : public ADSclass {
public:
    std::shared_ptr<engine::ads::AdUnit> banner;
    std::shared_ptr<engine::ads::AdUnit> interstitial;
    std::shared_ptr<engine::ads::AdUnit> rewardedAd;

    int GetScreenWidthDp() const;
    void RequestBanner();
    void RequestInterstitial();
    void RequestRewardedAd();

    void _ShowInter() override;
    bool _GetStateInter() override;
    void _ShowReward() override;
    bool _GetStateReward() override;
    void _OnDestroy() override;
    void _Destroybanner() override;

protected:
    void Start() override;

private:
    void SubscribeInterstitial(engine::ads::AdUnit& ad);
    void SubscribeRewarded(engine::ads::AdUnit& ad);

    // The readiness query gave up on rewarded ads: the object is gone, the count goes on.
    bool rewardedGivenUp_ = false;
};

}  // namespace game
