#pragma once
// The Yandex advertising network's SDK as the game uses it: ad objects created first, their
// events subscribed, then loaded; no initialisation call. See AdUnit for the objects.
#include <memory>
#include <string>

#include "engine/ads/AdUnit.h"

namespace engine::ads {

struct StickyBannerSize {
    int widthDp = 0;
};

class YandexSdk {
public:
    // Screen pixels to density-independent pixels (the simulated screen has 160 dpi: 1 to 1
    // on a desktop; the setting "adsScreenDensity" scales it).
    static int ScreenPixelsToDp(int pixels);
    static StickyBannerSize StickySize(int widthDp);

    static std::shared_ptr<AdUnit> CreateBanner(const std::string& blockId, StickyBannerSize size);
    static std::shared_ptr<AdUnit> CreateInterstitial(const std::string& blockId);
    static std::shared_ptr<AdUnit> CreateRewarded(const std::string& blockId);
};

}  // namespace engine::ads
