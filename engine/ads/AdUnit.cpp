/*
 * Simulates the life of one ad as a state machine whose answers arrive later through the callback
 * queue. Load picks the outcome at once and posts it to DeliverLoad, which moves the unit to
 * Loaded or Failed. Show on a loaded full-screen ad posts Open, which pauses the application and
 * puts up an AdCard; the card calls FinishShow, which queues the reward, the resume and the closed
 * event. Banners skip that path and only put up a strip. The load counts and the fill-rate
 * generator are shared by all units.
 */
#include "engine/ads/AdUnit.h"

#include <array>
#include <map>

#include "engine/ads/AdCard.h"
#include "engine/ads/AdSdkEvents.h"
#include "engine/ads/AdSimSettings.h"
#include "engine/app/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/Network.h"
#include "engine/scene/Scene.h"
#include "engine/time/SplitMix.h"

namespace engine::ads {
namespace {

struct NetworkState {
    std::map<std::pair<AdNetwork, AdFormat>, int> loads;  // loads asked, per network and format
    std::unique_ptr<SplitMix> fill;                       // seeded on first use
};

NetworkState& Networks() {
    static NetworkState state;
    return state;
}

// Whether this load brings an ad: offline never; the first `loadFailures` of a format fail;
// then the fill rate decides.
std::string LoadError(AdNetwork network, AdFormat format, const AdSimSettings& s) {
    NetworkState& n = Networks();
    // Counted before any check, so an offline load also uses up one of the forced failures. With
    // loadFailures 2, attempts 1 and 2 fail and attempt 3 is the first that can reach the draw.
    const int attempt = ++n.loads[{network, format}];
    if (!IsNetworkReachable()) return "Network error: no connection";
    if (attempt <= s.loadFailures) return "No fill: the network had no ad to serve";
    // One stream serves both networks and all formats, so the order of loads decides who gets
    // which draw. The seed is read only when the generator is made; a changed setting has no
    // effect until ResetAdNetworksForTests.
    if (!n.fill) n.fill = std::make_unique<SplitMix>(s.seed ^ 0xAD5EEDull);
    if (n.fill->Unit() >= s.fillRate) return "No fill: the network had no ad to serve";
    return {};
}

void NotifyPause(bool paused) {
    if (Engine* engine = Engine::current()) engine->NotifyApplicationPause(paused);
}

// Calls the handler in place, not a copy, so a handler that clears itself destroys its own closure
// while it runs and must first copy out what it still needs.
template <class Fn, class... Args>
void Raise(const Fn& handler, Args&&... args) {
    if (handler) handler(std::forward<Args>(args)...);
}

}  // namespace

std::string_view NetworkName(AdNetwork network) {
    return network == AdNetwork::AdMob ? "admob" : "yandex";
}

std::string_view FormatName(AdFormat format) {
    constexpr std::array<std::string_view, 3> names{"banner", "interstitial", "rewarded"};
    // Indexed by the enum's value, so the names must stay in AdFormat's order and a new format
    // needs an entry here.
    return names[static_cast<int>(format)];
}

AdUnit::AdUnit(AdNetwork network, AdFormat format, std::string unitId)
    : network_(network), format_(format), unitId_(std::move(unitId)) {}

std::shared_ptr<AdUnit> AdUnit::Create(AdNetwork network, AdFormat format, std::string unitId) {
    return std::make_shared<AdUnit>(network, format, std::move(unitId));
}

void AdUnit::Call(std::string_view what) const {
    LogNetworkCall(NetworkName(network_), fmt::format("{} {} {}", what, FormatName(format_), unitId_));
}

void AdUnit::Load(const AdRequest& request) {
    if (state_ == State::Destroyed || state_ == State::Showing) {
        LogWarning("AdSdk", "{} {} {}: load refused, the ad is {}", NetworkName(network_),
                   FormatName(format_), unitId_, state_ == State::Destroyed ? "destroyed" : "on screen");
        return;
    }
    lastRequest_ = request;
    Call(request.nonPersonalized ? "load (non-personalised)" : "load");
    const AdSimSettings settings = AdSimSettings::Current();
    // The outcome is fixed here, not at delivery: losing the connection or changing a setting
    // during the latency does not alter it.
    std::string error = LoadError(network_, format_, settings);
    state_ = State::Loading;
    const std::uint64_t id = ++loadId_;
    // The network holds the request until it answers, so an ad nobody else holds yet (an AdMob
    // load) still gets its answer.
    Post(settings.loadLatency, [unit = shared_from_this(), id, error = std::move(error)] {
        unit->DeliverLoad(id, error.empty(), error);
    });
}

void AdUnit::DeliverLoad(std::uint64_t loadId, bool filled, std::string error) {
    // Only the newest load may answer. After two quick loads the ids are 1 and 2, so answer 1 is
    // dropped here and answer 2 goes through.
    if (loadId != loadId_ || state_ != State::Loading) return;
    if (!filled) {
        state_ = State::Failed;
        response_ = error;
        Raise(events.failedToLoad, error);
        return;
    }
    state_ = State::Loaded;
    response_ = fmt::format("{} {} served for {}", NetworkName(network_), FormatName(format_), unitId_);
    Raise(events.loaded);
}

void AdUnit::Show() {
    if (state_ == State::Destroyed) return;
    Call("show");
    if (!FullScreen()) {
        ShowBanner();
        return;
    }
    // Held weakly, unlike in Load: if the game drops the ad before the posted callback runs,
    // nothing opens and the application is never paused.
    std::weak_ptr<AdUnit> self = weak_from_this();
    if (state_ != State::Loaded) {
        Post(0.0, [self] {
            if (auto unit = self.lock(); unit && !unit->destroyed())
                Raise(unit->events.failedToShow, "Ad is not ready");
        });
        return;
    }
    // Set before the card exists, so a second Show gets failedToShow and a Load is refused while
    // the opening is still queued.
    state_ = State::Showing;
    Post(0.0, [self] {
        if (auto unit = self.lock(); unit && unit->state_ == State::Showing) unit->Open();
    });
}

void AdUnit::Open() {
    NotifyPause(true);
    Raise(events.opened);
    Raise(events.impression,
          fmt::format("{{\"network\":\"{}\",\"unit\":\"{}\"}}", NetworkName(network_), unitId_));
    Raise(events.paid, std::int64_t{1200}, std::string("USD"));
    const AdSimSettings s = AdSimSettings::Current();
    AdCard& card =
        AdCard::Open(shared_from_this(), s.showSeconds, s.earlyClose ? s.earlyCloseAt : s.showSeconds);
    shownObject_ = Ref<GameObject>(card.gameObject());
}

void AdUnit::FinishShow(bool toTheEnd) {
    if (state_ != State::Showing) return;
    state_ = State::Shown;
    const bool pays = format_ == AdFormat::Rewarded && toTheEnd && AdSimSettings::Current().rewardEarned;
    // Queued, not posted: the card may be going down with its scene. The closing events come
    // even when the game no longer holds the ad (it dropped it while it was on screen).
    Enqueue(0.0, [unit = shared_from_this(), pays] {
        // The ad can be destroyed between FinishShow and this callback. Open paused the
        // application, so the resume must still happen although no event is raised.
        if (unit->destroyed()) {
            NotifyPause(false);
            return;
        }
        if (pays) Raise(unit->events.earned, std::string("reward"));
        NotifyPause(false);
        // A handler of the reward may have destroyed the ad: a destroyed ad raises nothing more.
        if (!unit->destroyed()) Raise(unit->events.closed);
        if (unit->destroyAfterShow_) unit->Destroy();
    });
}

void AdUnit::ShowBanner() {
    // A strip already up is kept, not doubled. The state stays Loaded after showing, so IsLoaded
    // remains true for a banner on screen.
    if (state_ != State::Loaded || shownObject_ || !Scene::active()) return;
    shownObject_ = Ref<GameObject>(AdCard::OpenBanner(std::string(AdSimSettings::Current().cardTitle)));
}

void AdUnit::Destroy() {
    if (state_ == State::Destroyed) return;
    if (state_ == State::Showing) {
        // What is on screen finishes first, as the real activity does.
        destroyAfterShow_ = true;
        return;
    }
    Call("destroy");
    ++loadId_;
    state_ = State::Destroyed;
    if (GameObject* shown = shownObject_.get()) {
        shown->SetActive(false);
        shown->scene().Destroy(*shown);
    }
    shownObject_ = nullptr;
}

std::string AdUnit::ResponseInfo() const {
    return response_;
}

void ResetAdNetworksForTests() {
    Networks() = NetworkState{};
    DropPendingForTests();
}

int LoadsRequested(AdNetwork network, AdFormat format) {
    auto& loads = Networks().loads;
    // Looked up with find so that asking about an unused pair does not add an entry. Loads that
    // AdUnit::Load refused are not in the count.
    auto it = loads.find({network, format});
    return it == loads.end() ? 0 : it->second;
}

}  // namespace engine::ads
