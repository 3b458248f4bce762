/*
 * Maps each kind of Yandex ad object onto an AdUnit with the matching network and format, and
 * converts screen pixels to the dp widths that sticky banners use.
 */
#include "engine/ads/YandexSdk.h"

#include <algorithm>
#include <cmath>

#include "engine/ads/AdSdkEvents.h"
#include "engine/app/Settings.h"
#include "engine/log/Log.h"

namespace engine::ads {

int YandexSdk::ScreenPixelsToDp(int pixels) {
    // The floor of 0.1 keeps a zero or negative setting from reaching the division. With density
    // 2.5, 1080 pixels give 432 dp.
    const float density = std::max(0.1f, Settings::Get<float>("adsScreenDensity", 1.0f));
    return static_cast<int>(std::lround(pixels / density));
}

StickyBannerSize YandexSdk::StickySize(int widthDp) {
    return StickyBannerSize{widthDp};
}

std::shared_ptr<AdUnit> YandexSdk::CreateBanner(const std::string& blockId, StickyBannerSize size) {
    LogNetworkCall("yandex", fmt::format("create banner {} sticky {} dp", blockId, size.widthDp));
    return AdUnit::Create(AdNetwork::Yandex, AdFormat::Banner, blockId);
}

std::shared_ptr<AdUnit> YandexSdk::CreateInterstitial(const std::string& blockId) {
    return AdUnit::Create(AdNetwork::Yandex, AdFormat::Interstitial, blockId);
}

std::shared_ptr<AdUnit> YandexSdk::CreateRewarded(const std::string& blockId) {
    return AdUnit::Create(AdNetwork::Yandex, AdFormat::Rewarded, blockId);
}

}  // namespace engine::ads
