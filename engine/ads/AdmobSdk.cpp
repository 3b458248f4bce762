#include "engine/ads/AdmobSdk.h"

#include "engine/ads/AdSdkEvents.h"

namespace engine::ads {
namespace {

bool mainThreadEvents = false;

// The unit owns its load handlers and they own the unit until the one answer, so nothing else
// needs to hold it while it loads; the answer breaks the cycle before handing the ad over.
void LoadFullScreen(AdFormat format, const std::string& unitId, const AdRequest& request,
                    AdmobSdk::LoadCallback callback) {
    auto ad = AdUnit::Create(AdNetwork::AdMob, format, unitId);
    auto answer = [ad, callback = std::move(callback)](bool filled, const std::string& error) mutable {
        std::shared_ptr<AdUnit> unit = std::move(ad);
        AdmobSdk::LoadCallback handOver = std::move(callback);
        unit->events.loaded = nullptr;
        unit->events.failedToLoad = nullptr;
        if (filled) {
            handOver(unit, std::nullopt);
        } else {
            handOver(nullptr, error);
        }
    };
    auto shared = std::make_shared<decltype(answer)>(std::move(answer));
    ad->events.loaded = [shared] {
        auto keep = shared;  // clearing the handlers inside drops the closure's own copy
        (*keep)(true, {});
    };
    ad->events.failedToLoad = [shared](const std::string& error) {
        auto keep = shared;
        (*keep)(false, std::string(error));
    };
    ad->Load(request);
}

}  // namespace

void AdmobSdk::Initialize(std::function<void()> completion) {
    LogNetworkCall("admob", "initialize");
    Post(0.2, std::move(completion));
}

void AdmobSdk::SetDefaultRequestConfiguration() {
    LogNetworkCall("admob", "set request configuration (default)");
}

void AdmobSdk::SetRaiseAdEventsOnUnityMainThread(bool onMainThread) {
    mainThreadEvents = onMainThread;
}
bool AdmobSdk::raisesEventsOnMainThread() {
    return mainThreadEvents;
}

std::shared_ptr<AdUnit> AdmobSdk::CreateBanner(const std::string& unitId) {
    return AdUnit::Create(AdNetwork::AdMob, AdFormat::Banner, unitId);
}

void AdmobSdk::LoadInterstitial(const std::string& unitId, const AdRequest& request, LoadCallback callback) {
    LoadFullScreen(AdFormat::Interstitial, unitId, request, std::move(callback));
}

void AdmobSdk::LoadRewarded(const std::string& unitId, const AdRequest& request, LoadCallback callback) {
    LoadFullScreen(AdFormat::Rewarded, unitId, request, std::move(callback));
}

void AdmobSdk::ResetForTests() {
    mainThreadEvents = false;
}

}  // namespace engine::ads
