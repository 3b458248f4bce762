/*
 * Runs the banner, interstitial and rewarded ads of the Yandex SDK for one provider. Start
 * requests the formats whose flags are set; a request destroys the ad held for that format,
 * creates a new one, subscribes to its events and only then loads it. After that the SDK's
 * callbacks drive the flow: they log, keep the counts and request the next ad, and some raise
 * ADSRavenfold::_LoadingDestroy, which the loading overlay waits for. The show and readiness
 * methods work on whichever ad is held at that moment.
 */
#include "game/ads/ADSyandex.h"

#include "engine/ads/YandexSdk.h"
#include "engine/input/Screen.h"
#include "engine/scene/Ref.h"
#include "game/ads/ADSRavenfold.h"
#include "game/ads/AdsLog.h"
#include "game/core/SetupGame.h"

namespace game {
namespace {

using engine::ads::AdUnit;
using engine::ads::YandexSdk;

engine::ads::AdRequest NewRequest() {
    return engine::ads::AdRequest{NonPersonalizedAds()};
}

// Takes the field by reference so that the caller's pointer ends up empty too. An empty field is
// left alone, so _OnDestroy may follow _Destroybanner or a rewarded give-up.
void Release(std::shared_ptr<AdUnit>& held) {
    if (!held) return;
    held->Destroy();
    held.reset();
}

void SubscribeCommon(engine::ads::AdEvents& e) {
    e.returnedToApplication = [] { AdsLog("HandleReturnedToApplication event received"); };
    e.clicked = [] { AdsLog("HandleAdClicked event received"); };
}

}  // namespace

void ADSyandex::Start() {
    if (showBanner) RequestBanner();
    if (showInterstitial) RequestInterstitial();
    if (showReward) RequestRewardedAd();
}

int ADSyandex::GetScreenWidthDp() const {
    return YandexSdk::ScreenPixelsToDp(static_cast<int>(engine::Screen::width()));
}

void ADSyandex::RequestBanner() {
    Release(banner);
    banner = YandexSdk::CreateBanner(SetupGame::ADbannerYandex, YandexSdk::StickySize(GetScreenWidthDp()));
    auto& e = banner->events;
    // The handler is stored inside the ad itself, so a shared_ptr captured here would form a cycle
    // and keep the ad alive after Release. The weak pointer avoids that.
    e.loaded = [weak = std::weak_ptr<AdUnit>(banner)] {
        AdsLog("HandleAdLoaded event received");
        if (auto ad = weak.lock()) ad->Show();
    };
    e.failedToLoad = [](const std::string& message) {
        AdsLog("HandleAdFailedToLoad event received with message: " + message);
    };
    SubscribeCommon(e);
    e.impression = [](const std::string& data) {
        AdsLog("HandleImpression event received with data: " + data);
    };
    banner->Load(NewRequest());
}

void ADSyandex::RequestInterstitial() {
    AdsLog("#### Yandex RequestInterstitial");
    Release(interstitial);
    interstitial = YandexSdk::CreateInterstitial(SetupGame::ADinterYandex);
    SubscribeInterstitial(*interstitial);
    interstitial->Load(NewRequest());
}

void ADSyandex::SubscribeInterstitial(AdUnit& ad) {
    auto& e = ad.events;
    // A callback can arrive after the provider is gone, so the handlers hold a Ref and test what
    // get() returns instead of capturing this.
    const engine::Ref<ADSyandex> self(*this);
    e.loaded = [] { AdsLog("HandleInterstitialLoaded event received"); };
    e.failedToLoad = [self](const std::string&) {
        ADSyandex* p = self.get();
        // Starting from 0, failures one to six raise the count to 6 and each may reload; the
        // seventh finds 6 > 5 and stops the chain. An ad that opens or fails to show resets the
        // count.
        if (!p || p->_CathCountLoadInter > 5) return;
        ++p->_CathCountLoadInter;
        if (p->moreInterstitials) p->RequestInterstitial();
    };
    SubscribeCommon(e);
    // Opening the ad is the SDK's "shown": the next one loads while this one is on screen.
    e.opened = [self] {
        // Raised before the provider is checked, so the loading overlay closes even when the
        // provider no longer exists.
        ADSRavenfold::_LoadingDestroy = true;
        ADSyandex* p = self.get();
        if (!p) return;
        p->_CathCountLoadInter = 0;
        if (p->moreInterstitials) p->RequestInterstitial();
    };
    e.closed = [] { AdsLog("HandleInterstitialDismissed event received"); };
    e.impression = [](const std::string& data) {
        AdsLog("HandleImpression event received with data: " + data);
    };
    e.failedToShow = [self](const std::string&) {
        ADSRavenfold::_LoadingDestroy = true;
        ADSyandex* p = self.get();
        if (!p) return;
        p->_CathCountLoadInter = 0;
        if (p->moreInterstitials) p->RequestInterstitial();
    };
}

void ADSyandex::_ShowInter() {
    if (interstitial && interstitial->IsLoaded()) {
        AdsLog("#### Yandex ShowInter");
        interstitial->Show();
    } else {
        AdsLog("#### Yandex Inter Not Ready");
    }
}

bool ADSyandex::_GetStateInter() {
    return interstitial && interstitial->IsLoaded();
}

void ADSyandex::RequestRewardedAd() {
    Release(rewardedAd);
    // A new request ends the given-up state but leaves _CathCountLoadReward alone; resetting it
    // here would keep _GetStateReward from ever reaching its limit.
    rewardedGivenUp_ = false;
    rewardedAd = YandexSdk::CreateRewarded(SetupGame::ADrewadYandex);
    SubscribeRewarded(*rewardedAd);
    rewardedAd->Load(NewRequest());
}

void ADSyandex::SubscribeRewarded(AdUnit& ad) {
    auto& e = ad.events;
    const engine::Ref<ADSyandex> self(*this);
    e.loaded = [] { AdsLog("HandleRewardedAdLoaded event received"); };
    // Only logs: the retry after a failed rewarded load comes from the next _GetStateReward call.
    e.failedToLoad = [](const std::string& message) {
        AdsLog("HandleRewardedAdFailedToLoad event received with message: " + message);
    };
    SubscribeCommon(e);
    e.closed = [self] {
        ADSRavenfold::_LoadingDestroy = true;
        if (ADSyandex* p = self.get()) {
            p->_CathCountLoadReward = 0;
            p->RequestRewardedAd();
        }
    };
    e.impression = [](const std::string&) { ADSRavenfold::_LoadingDestroy = true; };
    e.earned = [self](const std::string&) {
        ADSRavenfold::_LoadingDestroy = true;
        ADSRavenfold::RewardEarned();
        if (ADSyandex* p = self.get()) {
            p->_CathCountLoadReward = 0;
            p->RequestRewardedAd();
        }
    };
    e.failedToShow = [](const std::string& message) {
        AdsLog("HandleRewardedAdFailedToShow event received with message: " + message);
    };
}

void ADSyandex::_ShowReward() {
    if (rewardedAd && rewardedAd->IsLoaded()) rewardedAd->Show();
}

bool ADSyandex::_GetStateReward() {
    // Nothing was ever requested, for instance because showReward is off, so the query must not
    // start a load.
    if (!rewardedAd && !rewardedGivenUp_) return false;
    if (rewardedAd && rewardedAd->IsLoaded()) return true;
    // Asking has side effects: each query that finds no loaded ad counts and replaces the held ad,
    // even one still loading. With the count at 0, queries one to three request again and the
    // fourth releases the ad and gives up.
    ++_CathCountLoadReward;
    if (_CathCountLoadReward > 3) {
        Release(rewardedAd);
        rewardedGivenUp_ = true;
        return false;
    }
    RequestRewardedAd();
    return false;
}

void ADSyandex::_Destroybanner() {
    Release(banner);
}

void ADSyandex::_OnDestroy() {
    Release(banner);
    Release(interstitial);
    Release(rewardedAd);
}

}  // namespace game
