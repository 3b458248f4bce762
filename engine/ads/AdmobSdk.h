#pragma once
// The AdMob network's advertising SDK as the game uses it: initialise once, then banners
// created and loaded in place, interstitials and rewarded ads that arrive through a load
// callback as (ad, error). See AdUnit for the objects themselves.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ads/AdUnit.h"

namespace engine::ads {

class AdmobSdk {
public:
    using LoadCallback = std::function<void(std::shared_ptr<AdUnit> ad, std::optional<std::string> error)>;

    // The completion runs once, on a later frame.
    static void Initialize(std::function<void()> completion);
    // A request configuration with no options (kept for the next requests).
    static void SetDefaultRequestConfiguration();
    // Ad events are raised on the main thread from now on (the simulation always does so).
    static void SetRaiseAdEventsOnUnityMainThread(bool onMainThread);
    static bool raisesEventsOnMainThread();

    // A banner of the standard size at the bottom of the screen; load it with AdUnit::Load.
    static std::shared_ptr<AdUnit> CreateBanner(const std::string& unitId);
    // Exactly one callback call: an ad, or an error.
    static void LoadInterstitial(const std::string& unitId, const AdRequest& request, LoadCallback callback);
    static void LoadRewarded(const std::string& unitId, const AdRequest& request, LoadCallback callback);

    static void ResetForTests();
};

}  // namespace engine::ads
