/*
 * Offers the AdMob-style calls on top of AdUnit. Banners are handed out at once for the caller to
 * load, while interstitials and rewarded ads are created and loaded here and reach the caller
 * through a callback. LoadFullScreen turns the unit's loaded and failedToLoad events into that
 * single (ad, error) answer.
 */
#include "engine/ads/AdmobSdk.h"

#include "engine/ads/AdSdkEvents.h"

namespace engine::ads {
namespace {

bool mainThreadEvents = false;

// The pending answer holds the unit while it loads (see AdUnit::Load); the handlers only look
// it up, so nothing keeps it alive once the answer is handed over or dropped.
void LoadFullScreen(AdFormat format, const std::string& unitId, const AdRequest& request,
                    AdmobSdk::LoadCallback callback) {
    auto ad = AdUnit::Create(AdNetwork::AdMob, format, unitId);
    // Shared because both handlers need the same callback, and whichever runs must keep it alive
    // after the other is cleared.
    auto handOver = std::make_shared<AdmobSdk::LoadCallback>(std::move(callback));
    const std::weak_ptr<AdUnit> weak = ad;
    ad->events.loaded = [weak, handOver] {
        if (auto unit = weak.lock()) {
            const auto answer = handOver;  // clearing the handlers drops this closure
            // Both handlers are emptied before the answer goes out, so any handlers the game sets
            // on the unit inside its callback are not wiped afterwards.
            unit->events.loaded = nullptr;
            unit->events.failedToLoad = nullptr;
            (*answer)(unit, std::nullopt);
        }
    };
    ad->events.failedToLoad = [weak, handOver](const std::string& error) {
        const auto answer = handOver;
        const std::string text = error;
        // The callback and the text are already in locals here, because clearing failedToLoad
        // destroys this closure and its captures must not be used after that.
        if (auto unit = weak.lock()) {
            unit->events.loaded = nullptr;
            unit->events.failedToLoad = nullptr;
        }
        (*answer)(nullptr, text);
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
