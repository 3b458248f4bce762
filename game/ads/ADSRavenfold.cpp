/*
 * Gates each ad on consent, network and a loaded ad, then shows it from a short routine so that
 * the loading overlay comes first. _Start attaches one provider, and the show calls reach it
 * through a reference that they test each time. Earned rewards take a separate path: the provider
 * calls the static RewardEarned, which queues the number of the ad on screen, and HandOnRewards
 * later feeds the queue to ADSRewardGift through _RewardNumber. The queue is static, so a reward
 * outlives the wrapper that showed its ad.
 */
#include "game/ads/ADSRavenfold.h"

#include "engine/app/Settings.h"
#include "engine/platform/Network.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "game/ads/ADSRewardGift.h"
#include "game/ads/ADSadmob.h"
#include "game/ads/ADSyandex.h"
#include "game/ads/AdsLog.h"
#include "game/ads/AdsOverlays.h"
#include "game/ads/ConsertController.h"

namespace game {

ADSRavenfold::ADSRavenfold()
    : showBanner(engine::Settings::Get<bool>("adsShowBanner", true)),
      showInterstitial(engine::Settings::Get<bool>("adsShowInterstitial", true)),
      showReward(engine::Settings::Get<bool>("adsShowReward", true)),
      moreInterstitials(engine::Settings::Get<bool>("adsMoreInterstitials", true)),
      waitInterstitial(engine::Settings::Get<bool>("adsWaitInterstitial", false)),
      testAdmob(engine::Settings::Get<bool>("adsTestAdmob", false)) {}

void ADSRavenfold::_Start() {
    instance = engine::Ref<ADSRavenfold>(*this);
    if (!ADSRewardGift::instance) gameObject().AddComponent<ADSRewardGift>();
    // A reward earned under an earlier wrapper is still owed.
    if (!pendingRewards_.empty()) StartRoutine(_ShowMessageReward());
    // The steps from here on need consent. The gift component and the owed rewards come before
    // this test, so an earned reward is paid out even while ads are not allowed.
    if (!ConsertController::_StateAD) return;
    CheckInternet();
    if (_StateInternet) Initialization();
    if (waitInterstitial) WaitLoadingInterstitial();
}

void ADSRavenfold::OnDestroy() {
    // A newer wrapper may already have put itself in the static, and then it has to stay there.
    if (instance.get() == this) instance = nullptr;
    if (ADSclass* provider = _ADSclass.get()) provider->_OnDestroy();
}

void ADSRavenfold::CheckInternet() {
    _StateInternet = engine::IsNetworkReachable();
}

void ADSRavenfold::Initialization() {
    if (_Initialization) return;
    // Set before the provider is attached, so running _Start again never adds a second provider
    // component.
    _Initialization = true;
    // The test flag wins over the language: a Russian system gets Yandex, but with testAdmob set
    // it gets Admob like the others.
    const bool yandex = !testAdmob && engine::SystemLanguage() == "Russian";
    ADSclass& provider = yandex ? static_cast<ADSclass&>(gameObject().AddComponent<ADSyandex>())
                                : static_cast<ADSclass&>(gameObject().AddComponent<ADSadmob>());
    _ADSclass = engine::Ref<ADSclass>(provider);
    // ADSadmob reads these flags when it requests its formats, so they must be in place before its
    // Start runs.
    provider.showBanner = showBanner;
    provider.showInterstitial = showInterstitial;
    provider.showReward = showReward;
    provider.moreInterstitials = moreInterstitials;
}

void ADSRavenfold::ConsertControllerVoid() {
    if (_ConsertController || !engine::IsNetworkReachable()) return;
    engine::GameObject& pass = scene().CreateObject("ConsertController");
    pass.AddComponent<ConsertController>();
    _ConsertController = engine::Ref<engine::GameObject>(pass);
}

void ADSRavenfold::WaitLoadingInterstitial() {
    if (!_StateInternet) return;
    BuildWaitLoadingOverlay(scene());
}

void ADSRavenfold::_ShowInter() {
    CheckInternet();
    AdsLog("#### ADS ShowInter");
    if (!ConsertController::_StateAD) ConsertControllerVoid();
    ADSclass* provider = _ADSclass.get();
    if (!_StateInternet || !provider) return;
    // The banner goes before the readiness test, so it is removed even when no interstitial is
    // loaded.
    provider->_Destroybanner();
    if (!provider->_GetStateInter()) return;
    AdsLog("#### ADS 2 ShowInter");
    _CreateLoadingAD();
    StartRoutine(ShowInterLater());
}

engine::Routine ADSRavenfold::ShowInterLater() {
    // Gives the loading overlay a moment on screen. The provider is fetched again afterwards
    // because it may be gone by then.
    co_await engine::WaitSeconds(0.1);
    if (ADSclass* provider = _ADSclass.get()) provider->_ShowInter();
}

void ADSRavenfold::_ShowReward() {
    CheckInternet();
    if (!_StateInternet) {
        _NoInternet();
        return;
    }
    AdsLog("#### Show Reward");
    if (!ConsertController::_StateAD) ConsertControllerVoid();
    ADSclass* provider = _ADSclass.get();
    if (!provider) return;
    if (!provider->_GetStateReward()) {
        _RewardDontReady();
        return;
    }
    AdsLog("#### Show 2 Reward");
    _CreateLoadingAD();
    // The number is passed by value because HandOnRewards can overwrite _RewardNumber during the
    // wait: an ad started for 2 still grants 2 if an older reward sets the static to 4 meanwhile.
    StartRoutine(ShowRewardLater(_RewardNumber));
}

engine::Routine ADSRavenfold::ShowRewardLater(int reward) {
    co_await engine::WaitSeconds(0.3);
    ADSclass* provider = _ADSclass.get();
    if (!provider) co_return;
    // Must be set before the ad shows, since RewardEarned takes no argument and queues this value.
    rewardOnScreen_ = reward;
    provider->_ShowReward();
}

bool ADSRavenfold::_GetStateInter() {
    CheckInternet();
    ADSclass* provider = _ADSclass.get();
    return _StateInternet && provider && provider->_GetStateInter();
}

void ADSRavenfold::_Destroybanner() {
    if (ADSclass* provider = _ADSclass.get(); _StateInternet && provider) provider->_Destroybanner();
}

void ADSRavenfold::RewardEarned() {
    // Queued before a wrapper is looked up: with none alive, the reward stays in the list until
    // the next wrapper's _Start finds it.
    pendingRewards_.push_back(rewardOnScreen_);
    if (ADSRavenfold* wrapper = instance.get()) wrapper->_GetReward();
}

void ADSRavenfold::_GetReward() {
    CheckInternet();
    AdsLog("#### ADS _GetReward");
    StartRoutine(_ShowMessageReward());
}

// Checks once a frame until the application is no longer paused. Several of these may wait
// together; the first to go on drains the queue and the others find it empty.
engine::Routine ADSRavenfold::_ShowMessageReward() {
    while (_ApplicationPause) co_await engine::NextFrame();
    AdsLog("#### ADS _GetReward C");
    HandOnRewards();
    co_await engine::NextFrame();
}

void ADSRavenfold::HandOnRewards() {
    // Each reward leaves the list only when the granter takes it.
    while (!pendingRewards_.empty()) {
        ADSRewardGift* gift = ADSRewardGift::instance.get();
        if (!gift) return;
        // The gift reads its bonus from _RewardNumber, so that is set before the call. A queue of
        // 2, 5 grants 2, then 5, and leaves the static at 5.
        _RewardNumber = pendingRewards_.front();
        pendingRewards_.erase(pendingRewards_.begin());
        gift->_GetReward();
    }
}

void ADSRavenfold::_CreateLoadingAD() {
    if (_Loading || !_StateInternet || !_ADSclass) return;
    // Cleared before the overlay is built, so a true left over from an earlier ad does not close
    // the new overlay at once.
    _LoadingDestroy = false;
    _Loading = engine::Ref<engine::GameObject>(BuildLoadingOverlay(scene()));
}

void ADSRavenfold::_RewardDontReady() {
    const ADSclass* provider = _ADSclass.get();
    // The number shown is the provider's count of failed rewarded loads, or 0 when there is no
    // provider.
    BuildMessageOverlay(
        scene(), "Reward not ready! (" + std::to_string(provider ? provider->_CathCountLoadReward : 0) + ")");
}

void ADSRavenfold::_NoInternet() {
    BuildMessageOverlay(scene(), "No Internet! Reward not ready!");
}

void ADSRavenfold::ResetForTests() {
    instance = nullptr;
    _StateInternet = true;
    _RewardNumber = 0;
    _LoadingDestroy = false;
    pendingRewards_.clear();
    rewardOnScreen_ = 0;
    ADSadmob::InitAdmob = false;
}

void RegisterADSRavenfold() {
    engine::ClassRegistry::Global()
        .Add<ADSRavenfold>("ADSRavenfold")
        .Field("showBanner", &ADSRavenfold::showBanner)
        .Field("showInterstitial", &ADSRavenfold::showInterstitial)
        .Field("showReward", &ADSRavenfold::showReward)
        .Field("moreInterstitials", &ADSRavenfold::moreInterstitials)
        .Field("waitInterstitial", &ADSRavenfold::waitInterstitial)
        .Field("testAdmob", &ADSRavenfold::testAdmob)
        .Operation("_ShowInter", &ADSRavenfold::_ShowInter)
        .Operation("_ShowReward", &ADSRavenfold::_ShowReward)
        .Operation("_Destroybanner", &ADSRavenfold::_Destroybanner);
}

}  // namespace game
