/*
 * Loads, shows and replaces the banner, interstitial and rewarded ads of the Admob SDK. Start
 * initializes the SDK if that has not been done, then requests the enabled formats. Full-screen
 * ads are loaded ahead, shown on demand and replaced 2 seconds after they close or fail to show;
 * failed loads are retried after 10 seconds until a counter stops them. SDK callbacks can arrive
 * after the provider is gone, so they hold a Ref and test it. Results reach the wrapper through
 * the static _LoadingDestroy and RewardEarned.
 */
#include "game/ads/ADSadmob.h"

#include "engine/ads/AdmobSdk.h"
#include "engine/scene/Ref.h"
#include "game/ads/ADSRavenfold.h"
#include "game/ads/AdsLog.h"
#include "game/core/SetupGame.h"

namespace game {
namespace {

using engine::ads::AdmobSdk;
using engine::ads::AdUnit;

// Built anew for each load, so a changed answer from NonPersonalizedAds applies from the next
// request on.
engine::ads::AdRequest NewRequest() {
    return engine::ads::AdRequest{NonPersonalizedAds()};
}

// Releases an SDK object and empties the field that held it, so it is neither used nor
// destroyed again.
void Release(std::shared_ptr<AdUnit>& held) {
    if (!held) return;
    held->Destroy();
    held.reset();
}

// An empty field and an ad that is still loading both count as not ready.
bool CanShow(const std::shared_ptr<AdUnit>& ad) {
    return ad && ad->IsLoaded();
}

}  // namespace

void ADSadmob::Start() {
    if (!InitAdmob) {
        AdmobSdk::Initialize([self = engine::Ref<ADSadmob>(*this)] {
            // The flag is static and is set even if this provider has gone, so a later provider
            // skips initialization and goes straight to its requests.
            InitAdmob = true;
            if (ADSadmob* provider = self.get()) provider->RequestEnabledFormats();
            AdsLog("#### Admob Initialize");
        });
        return;
    }
    AdsLog("#### Admob 2 Initialize");
    RequestEnabledFormats();
}

// A reload routine stopped during its wait never reaches the line that clears its guard. Left at
// true, the guard would make each later reload return at once.
void ADSadmob::OnDisable() {
    // Routines stop with the provider; their guards go with them.
    interstitialLoadCorutine = false;
    rewardedLoadCorutine = false;
}

void ADSadmob::RequestEnabledFormats() {
    if (showBanner) RequestBanner();
    if (showInterstitial) RequestInterstitial();
    if (showReward) RequestRewarded();
}

void ADSadmob::RequestBanner() {
    Release(bannerView);
    bannerView = AdmobSdk::CreateBanner(SetupGame::ADbanner);
    // The handler is stored inside the ad itself, so a shared pointer captured there would form a
    // cycle and keep the ad alive. The weak one also covers a banner released before it loads.
    std::weak_ptr<AdUnit> banner = bannerView;
    auto& e = bannerView->events;
    e.loaded = [banner] {
        auto ad = banner.lock();
        AdsLog("#### Admob Banner view loaded an ad with response : " + (ad ? ad->ResponseInfo() : ""));
        if (ad) ad->Show();
    };
    e.failedToLoad = [](const std::string& error) {
        AdsLog("#### Admob Banner view failed to load an ad with error : " + error);
    };
    e.paid = [](std::int64_t value, const std::string& currency) {
        AdsLog(fmt::format("#### Admob Banner view paid {0} {1}.", value, currency));
    };
    e.impression = [](const std::string&) { AdsLog("#### Admob Banner view recorded an impression."); };
    e.clicked = [] { AdsLog("#### Admob Banner view was clicked."); };
    e.opened = [] { AdsLog("#### Admob Banner view full screen content opened."); };
    e.closed = [] { AdsLog("#### Admob Banner view full screen content closed."); };
    // Comes last, so the handlers are in place before the load can report a result.
    bannerView->Load(NewRequest());
}

void ADSadmob::RequestInterstitial() {
    AdsLog("#### Admob RequestInterstitial()");
    // The old ad goes before the new one is asked for, so _GetStateInter answers false until the
    // load succeeds.
    Release(interstitial);
    AdmobSdk::LoadInterstitial(
        SetupGame::ADinter, NewRequest(),
        [self = engine::Ref<ADSadmob>(*this)](std::shared_ptr<AdUnit> ad, std::optional<std::string> error) {
            if (ADSadmob* provider = self.get()) {
                provider->OnInterstitialLoaded(std::move(ad), std::move(error));
            } else if (ad) {
                ad->Destroy();  // the provider went while the ad loaded
            }
        });
}

// Takes ownership of the loaded ad. An error or a null ad counts as a failure and schedules a
// retry; success sets the failure count back to 0.
void ADSadmob::OnInterstitialLoaded(std::shared_ptr<AdUnit> ad, std::optional<std::string> error) {
    if (error) {
        MarkInterstitialFailure();
        AdsLog("#### Admob Interstitial ad failed to load an ad with error : " + *error);
        return;
    }
    if (!ad) {
        MarkInterstitialFailure();
        AdsLog("#### Admob Unexpected error: Interstitial load event fired with null ad and null error.");
        return;
    }
    _CathCountLoadInter = 0;
    AdsLog("#### Admob Interstitial ad loaded with response : " + ad->ResponseInfo());
    // A retry and a reload can be under way together, so another ad may have arrived since the
    // request; it is destroyed before this one takes its place.
    Release(interstitial);
    interstitial = std::move(ad);
    SubscribeInterstitial(*interstitial);
}

void ADSadmob::SubscribeInterstitial(AdUnit& ad) {
    auto& e = ad.events;
    e.paid = [](std::int64_t value, const std::string& currency) {
        AdsLog(fmt::format("#### Admob Interstitial ad paid {0} {1}.", value, currency));
    };
    e.impression = [](const std::string&) { AdsLog("#### Admob Interstitial ad recorded an impression."); };
    e.clicked = [] { AdsLog("#### Admob Interstitial ad was clicked."); };
    e.opened = [] { AdsLog("#### Admob Interstitial ad full screen content opened."); };
    // Captured by value in the handlers below, which live in the ad and may run after this
    // provider has been destroyed.
    const engine::Ref<ADSadmob> self(*this);
    e.closed = [self] {
        AdsLog("#### Admob Interstitial ad full screen content closed.");
        ADSRavenfold::_LoadingDestroy = true;
        // The handler only schedules the reload. RequestInterstitial releases the finished ad 2
        // seconds later, so the ad is not destroyed from inside its own event.
        if (ADSadmob* provider = self.get()) provider->StartRoutine(provider->InterstitialLoadIE());
    };
    e.failedToShow = [self](const std::string& error) {
        AdsLogError("#### Admob Interstitial ad failed to open full screen content with error : " + error);
        ADSRavenfold::_LoadingDestroy = true;
        if (ADSadmob* provider = self.get()) provider->StartRoutine(provider->InterstitialLoadIE());
    };
}

void ADSadmob::MarkInterstitialFailure() {
    // Closes a loading overlay that may be open, since this load has brought no ad to show.
    ADSRavenfold::_LoadingDestroy = true;
    ++_CathCountLoadInter;
    StartRoutine(RetryInterstitialLoad());
}

engine::Routine ADSadmob::RetryInterstitialLoad() {
    co_await engine::WaitSeconds(10.0);
    // The count is read after the wait. Failures 1 to 4 in a row each lead to another request; the
    // fifth makes it 5 and the retries end.
    if (_CathCountLoadInter <= 4) RequestInterstitial();
}

engine::Routine ADSadmob::InterstitialLoadIE() {
    // While one reload is waiting, a second call returns here, so two events close together cause
    // one request.
    if (interstitialLoadCorutine) co_return;
    interstitialLoadCorutine = true;
    co_await engine::WaitSeconds(2.0);
    // Cleared before the request, so the next ad to close can schedule its own reload.
    interstitialLoadCorutine = false;
    RequestInterstitial();
}

void ADSadmob::_ShowInter() {
    AdsLog("#### Admob _ShowInter()");
    if (CanShow(interstitial)) {
        interstitial->Show();
    } else {
        AdsLog("#### Admob Inter Not Ready");
    }
}

bool ADSadmob::_GetStateInter() {
    AdsLog("#### Admob _GetStateInter()");
    return CanShow(interstitial);
}

void ADSadmob::RequestRewarded() {
    AdsLog("#### Admob RequestRewarded()");
    Release(rewardedAd);
    // RewardLoadIE has no limit of its own, so this one also covers reloads: with 8 or more
    // failures counted, nothing is requested and the field stays empty.
    if (_CathCountLoadReward > 7) return;
    AdmobSdk::LoadRewarded(
        SetupGame::ADrewad, NewRequest(),
        [self = engine::Ref<ADSadmob>(*this)](std::shared_ptr<AdUnit> ad, std::optional<std::string> error) {
            if (ADSadmob* provider = self.get()) {
                provider->OnRewardedLoaded(std::move(ad), std::move(error));
            } else if (ad) {
                // With the provider gone nobody would hold this ad, so it is destroyed here.
                ad->Destroy();
            }
        });
}

void ADSadmob::OnRewardedLoaded(std::shared_ptr<AdUnit> ad, std::optional<std::string> error) {
    if (error) {
        MarkRewardedFailure();
        AdsLog("#### Admob Rewarded ad failed to load an ad with error : " + *error);
        return;
    }
    if (!ad) {
        MarkRewardedFailure();
        AdsLog("#### Admob Unexpected error: Rewarded load event fired with null ad and null error.");
        return;
    }
    _CathCountLoadReward = 0;
    AdsLog("#### Admob Rewarded ad loaded with response : " + ad->ResponseInfo());
    // As with interstitials, an ad from an overlapping load is destroyed before it is replaced.
    Release(rewardedAd);
    rewardedAd = std::move(ad);
    SubscribeRewarded(*rewardedAd);
}

void ADSadmob::SubscribeRewarded(AdUnit& ad) {
    auto& e = ad.events;
    e.paid = [](std::int64_t, const std::string&) { AdsLog("#### Admob rewardedAd.OnAdPaid"); };
    e.impression = [](const std::string&) { AdsLog("#### Admob rewardedAd.OnAdImpressionRecorded"); };
    e.clicked = [] { AdsLog("#### Admob rewardedAd.OnAdClicked"); };
    e.opened = [] { AdsLog("#### Admob rewardedAd.OnAdFullScreenContentOpened"); };
    const engine::Ref<ADSadmob> self(*this);
    e.closed = [self] {
        AdsLog("#### Admob rewardedAd.OnAdFullScreenContentClosed");
        if (ADSadmob* provider = self.get()) provider->StartRoutine(provider->RewardLoadIE());
    };
    e.failedToShow = [self](const std::string&) {
        AdsLog("#### Admob rewardedAd.OnAdFullScreenContentFailed");
        // As after closing, the failed ad stays in its field until RequestRewarded releases it.
        if (ADSadmob* provider = self.get()) provider->StartRoutine(provider->RewardLoadIE());
    };
}

void ADSadmob::MarkRewardedFailure() {
    ++_CathCountLoadReward;
    StartRoutine(RetryRewardLoad());
}

engine::Routine ADSadmob::RetryRewardLoad() {
    co_await engine::WaitSeconds(10.0);
    // Same limit as for interstitials: the fourth failure in a row is still retried, the fifth is
    // not.
    if (_CathCountLoadReward <= 4) RequestRewarded();
}

engine::Routine ADSadmob::RewardLoadIE() {
    if (rewardedLoadCorutine) co_return;
    rewardedLoadCorutine = true;
    co_await engine::WaitSeconds(2.0);
    rewardedLoadCorutine = false;
    RequestRewarded();
}

void ADSadmob::_ShowReward() {
    if (!CanShow(rewardedAd)) return;
    AdsLog("#### Admob _ShowReward");
    const engine::Ref<ADSadmob> self(*this);
    // Attached before Show, so it is in place when the reward arrives. The reward is reported even
    // if the provider has gone, because RewardEarned is static; only the counter reset needs the
    // provider.
    rewardedAd->events.earned = [self](const std::string&) {
        AdsLog("#### Admob _GetReward");
        if (ADSadmob* provider = self.get()) provider->_CathCountLoadReward = 0;
        ADSRavenfold::_LoadingDestroy = true;
        ADSRavenfold::RewardEarned();
    };
    rewardedAd->Show();
}

bool ADSadmob::_GetStateReward() {
    AdsLog("#### Admob _GetStateReward()");
    const bool ready = CanShow(rewardedAd);
    AdsLog(ready ? "#### Admob State Reward = true" : "#### Admob State Reward = false");
    return ready;
}

void ADSadmob::_Destroybanner() {
    // Leaves the field empty, so calling this again does nothing. A banner returns only through
    // RequestBanner.
    Release(bannerView);
}

// The wrapper calls this from its own OnDestroy. Dropping the pointers would not call Destroy on
// the ads, so each one goes through Release.
void ADSadmob::_OnDestroy() {
    Release(bannerView);
    Release(interstitial);
    Release(rewardedAd);
}

}  // namespace game
