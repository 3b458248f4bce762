#pragma once
// What both network providers do with the simulated SDK's objects: every request carries the
// player's answer to personalised ads, and a destroyed ad leaves no field holding it.
#include <memory>

#include "engine/ads/AdUnit.h"
#include "game/ads/AdsLog.h"

namespace game {

inline engine::ads::AdRequest NewAdRequest() {
    return engine::ads::AdRequest{NonPersonalizedAds()};
}

// Destroys the SDK object and empties the field that held it, so it is neither used nor
// destroyed again.
inline void ReleaseAd(std::shared_ptr<engine::ads::AdUnit>& held) {
    if (!held) return;
    held->Destroy();
    held.reset();
}

}  // namespace game
