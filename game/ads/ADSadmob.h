#pragma once
// The AdMob network's provider: initialises the SDK once per run, loads the enabled formats,
// retries failed loads 10 s apart while the streak is short, reloads 2 s after each show.
#include <memory>
#include <optional>
#include <string>

#include "engine/ads/AdUnit.h"
#include "engine/scene/Routine.h"
#include "game/ads/ADSclass.h"

namespace game {

class ADSadmob : public ADSclass {
public:
    static inline bool InitAdmob = false;

    std::shared_ptr<engine::ads::AdUnit> bannerView;
    std::shared_ptr<engine::ads::AdUnit> interstitial;
    std::shared_ptr<engine::ads::AdUnit> rewardedAd;

    void RequestBanner();
    void RequestInterstitial();
    void RequestRewarded();

    void _ShowInter() override;
    bool _GetStateInter() override;
    void _ShowReward() override;
    bool _GetStateReward() override;
    void _OnDestroy() override;
    void _Destroybanner() override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void RequestEnabledFormats();
    void OnInterstitialLoaded(std::shared_ptr<engine::ads::AdUnit> ad, std::optional<std::string> error);
    void OnRewardedLoaded(std::shared_ptr<engine::ads::AdUnit> ad, std::optional<std::string> error);
    void SubscribeInterstitial(engine::ads::AdUnit& ad);
    void SubscribeRewarded(engine::ads::AdUnit& ad);
    void MarkInterstitialFailure();
    void MarkRewardedFailure();
    engine::Routine RetryInterstitialLoad();
    engine::Routine InterstitialLoadIE();
    engine::Routine RetryRewardLoad();
    engine::Routine RewardLoadIE();
};

}  // namespace game
