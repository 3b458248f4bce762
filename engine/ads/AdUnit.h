#pragma once
// One advertisement object of a simulated network: a banner, an interstitial or a rewarded ad.
// It loads (answering loaded or failed later), is shown once, and is destroyed. A shown
// full-screen ad pauses the application around itself, as a real SDK's activity does, and
// puts up a full-screen card drawn by the renderer (see AdCard). Callbacks run on the main
// thread on a frame; none runs after Destroy. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace engine::ads {

enum class AdNetwork { AdMob, Yandex };
enum class AdFormat { Banner, Interstitial, Rewarded };

std::string_view NetworkName(AdNetwork network);
std::string_view FormatName(AdFormat format);

// What a request carries to the network.
struct AdRequest {
    bool nonPersonalized = false;  // the player declined personalised ads
};

// Every event a format can raise; an unset handler is simply not called.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failedToLoad;
    std::function<void()> opened;  // full-screen content opened; "shown" for the Yandex network
    std::function<void()> closed;  // full-screen content closed; "dismissed" for the Yandex network
    std::function<void(const std::string& error)> failedToShow;
    std::function<void(const std::string& data)> impression;
    std::function<void()> clicked;
    std::function<void(std::int64_t micros, const std::string& currency)> paid;
    std::function<void(const std::string& reward)> earned;
    std::function<void()> returnedToApplication;
};

class AdUnit : public std::enable_shared_from_this<AdUnit> {
public:
    enum class State { Idle, Loading, Loaded, Failed, Showing, Shown, Destroyed };

    static std::shared_ptr<AdUnit> Create(AdNetwork network, AdFormat format, std::string unitId);

    AdEvents events;

    // Asks the network for an ad; loaded or failedToLoad follows after the load latency.
    // A destroyed or showing unit refuses (logged).
    void Load(const AdRequest& request);
    // Loaded, not yet shown and not destroyed.
    bool IsLoaded() const { return state_ == State::Loaded; }
    // Full-screen formats: opens the ad (failedToShow when not loaded). Banners: shows the strip.
    void Show();
    // Drops the ad, its pending callbacks and anything it shows; twice is harmless. An ad on
    // screen stays until the viewer closes it, raises its closing events, then goes.
    void Destroy();
    // The viewer's choice on a shown full-screen ad (the card calls it): `toTheEnd` false is an
    // early close, which never earns a reward.
    void FinishShow(bool toTheEnd);

    State state() const { return state_; }
    bool destroyed() const { return state_ == State::Destroyed; }
    AdNetwork network() const { return network_; }
    AdFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }
    bool lastRequestNonPersonalized() const { return lastRequest_.nonPersonalized; }
    // The network's description of the last answer, for logs.
    std::string ResponseInfo() const;

    AdUnit(AdNetwork network, AdFormat format, std::string unitId);

private:
    void Call(std::string_view what) const;
    void DeliverLoad(std::uint64_t loadId, bool filled, std::string error);
    void Open();
    void ShowBanner();
    bool FullScreen() const { return format_ != AdFormat::Banner; }

    AdNetwork network_;
    AdFormat format_;
    std::string unitId_;
    State state_ = State::Idle;
    AdRequest lastRequest_;
    std::uint64_t loadId_ = 0;  // a later load or a destroy outdates earlier answers
    std::string response_;
    Ref<GameObject> shownObject_;    // the card or the banner strip on screen
    bool destroyAfterShow_ = false;  // destroyed while on screen: goes once the viewer closes it
};

// Forgets the failure streaks and the fill-rate stream (tests start each case from nothing).
void ResetAdNetworksForTests();
// Loads asked of each network so far, for tests and figures.
int LoadsRequested(AdNetwork network, AdFormat format);

}  // namespace engine::ads
