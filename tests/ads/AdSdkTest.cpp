// The simulated ad networks: what a load brings, the order of a show's events around the
// application pause, and nothing from a destroyed ad.
#include <memory>
#include <string>
#include <vector>

#include "AdsWorld.h"
#include "engine/ads/AdCard.h"

namespace {

using engine::ads::AdFormat;
using engine::ads::AdNetwork;
using engine::ads::AdUnit;

// Records the application pause notifications the scene receives.
class PauseProbe : public engine::Behaviour {
public:
    // Not owned: it points at the fixture's log, so pauses and ad events land in one ordered list.
    // It must be set before the first pause notification.
    std::vector<std::string>* log = nullptr;

protected:
    void OnApplicationPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
};

// Turns an ad's callbacks into words in one log, so a test can compare the order of events with a
// plain list.
class AdSdk : public test::AdsWorld {
protected:
    // The callbacks capture the fixture and not the ad, so the ad is not kept alive by its own
    // events.
    std::shared_ptr<AdUnit> Rewarded() {
        auto ad =
            AdUnit::Create(AdNetwork::AdMob, AdFormat::Rewarded, "ca-app-pub-0000000000000000/0000000000");
        auto& e = ad->events;
        e.loaded = [this] { log.push_back("loaded"); };
        e.failedToLoad = [this](const std::string&) { log.push_back("failed"); };
        e.opened = [this] { log.push_back("opened"); };
        e.earned = [this](const std::string&) { log.push_back("earned"); };
        e.closed = [this] { log.push_back("closed"); };
        e.failedToShow = [this](const std::string&) { log.push_back("failedToShow"); };
        return ad;
    }
    std::vector<std::string> log;
};

// The failure streak is spent load by load: with 2 failures set, loads one and two fail and the
// next two succeed.
TEST_F(AdSdk, WhatEachLoadBrings) {
    struct Case {
        const char* name;
        int failures;
        double fillRate;
        bool offline;
        std::vector<std::string> outcomes;  // of four loads in a row
    };
    const std::vector<Case> cases = {
        {"full fill", 0, 1.0, false, {"loaded", "loaded", "loaded", "loaded"}},
        {"a failure streak first", 2, 1.0, false, {"failed", "failed", "loaded", "loaded"}},
        {"no fill at all", 0, 0.0, false, {"failed", "failed", "failed", "failed"}},
        {"offline", 0, 1.0, true, {"failed", "failed", "failed", "failed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from reset networks, so nothing used up or left pending by the case
        // before counts.
        engine::ads::ResetAdNetworksForTests();
        engine::Settings::Set("adsLoadFailures", c.failures);
        engine::Settings::Set("adsFillRate", c.fillRate);
        engine::SetOfflineMode(c.offline);
        log.clear();
        auto ad = Rewarded();
        for (int i = 0; i < 4; ++i) {
            ad->Load({});
            // Before load i is answered the log holds the i words of the earlier loads; an answer
            // given inside Load would make it i + 1.
            EXPECT_EQ(log.size(), static_cast<std::size_t>(i)) << "answers come on a later frame";
            // 36 frames of 1/60 s, just past the load latency of 0.5 s.
            Seconds(0.6);
        }
        EXPECT_EQ(log, c.outcomes);
    }
}

TEST_F(AdSdk, FillIsTheSameForTheSameSeed) {
    engine::Settings::Set("adsFillRate", 0.5);
    engine::Settings::Set("adsSeed", 7);
    std::vector<std::string> runs[2];
    for (auto& run : runs) {
        engine::ads::ResetAdNetworksForTests();
        log.clear();
        auto ad = Rewarded();
        for (int i = 0; i < 12; ++i) {
            ad->Load({});
            Seconds(0.6);
        }
        run = log;
    }
    EXPECT_EQ(runs[0], runs[1]);
    // Equal runs alone would also pass if each load ended the same way, so both outcomes must
    // occur at a fill rate of 0.5.
    EXPECT_NE(std::count(runs[0].begin(), runs[0].end(), "loaded"), 0);
    EXPECT_NE(std::count(runs[0].begin(), runs[0].end(), "failed"), 0);
}

// The pause must come before the opened event and the resume before the closed one. A reward is
// logged only when the ad is watched to the end and the network pays.
TEST_F(AdSdk, AShownAdPausesTheApplicationAroundItself) {
    struct Case {
        const char* name;
        bool earlyClose;
        bool rewardEarned;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {
        {"watched to the end", false, true, {"loaded", "pause", "opened", "earned", "resume", "closed"}},
        {"closed early", true, true, {"loaded", "pause", "opened", "resume", "closed"}},
        {"the network pays nothing", false, false, {"loaded", "pause", "opened", "resume", "closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene drops the probe of the case before, which would otherwise log each pause a
        // second time.
        engine.NewEmptyScene("Ads");
        scene().CreateObject("Probe").AddComponent<PauseProbe>().log = &log;
        engine::Settings::Set("adsEarlyClose", c.earlyClose);
        engine::Settings::Set("adsRewardEarned", c.rewardEarned);
        log.clear();
        auto ad = Rewarded();
        ad->Load({});
        Seconds(0.6);
        ad->Show();
        Frames(2);
        EXPECT_EQ(Count("AdCard"), 1) << "the card is on screen";
        // Together with the two frames above this outlasts the 3.0 s show, so the card has closed
        // by itself.
        Seconds(3.5);
        EXPECT_EQ(Count("AdCard"), 0);
        EXPECT_EQ(log, c.events);
        EXPECT_FALSE(ad->IsLoaded()) << "an ad is shown once";
    }
}

TEST_F(AdSdk, TheCardCountsDownAndItsCloseButtonClosesEarly) {
    engine::Settings::Set("adsShowSeconds", 5.0);
    auto ad = Rewarded();
    ad->Load({});
    Seconds(0.6);
    ad->Show();
    Seconds(2.1);
    auto* card = scene().FindObjectOfType<engine::ads::AdCard>();
    ASSERT_NE(card, nullptr);
    // 2.1 s is 126 frames, which leaves 5.0 - 2.1 = 2.9; the tolerance is three frames. The label
    // shows this as a whole 3.
    EXPECT_NEAR(card->secondsLeft(), 2.9f, 0.05f);
    EXPECT_EQ(scene().FindObjectByName("Countdown")->GetComponent<engine::Text>()->text, "Ad  3");
    card->Close();
    Frames(2);
    // Closed before its end, the ad earns nothing. No pause words appear because this scene has no
    // probe.
    EXPECT_EQ(log, (std::vector<std::string>{"loaded", "opened", "closed"}));
}

// The ad is destroyed while its load is still pending. The second Destroy must change nothing, and
// the wait of 1.0 s is longer than the latency, so a late answer would show up in the log.
TEST_F(AdSdk, ADestroyedAdAnswersNothingAndRefusesLoads) {
    auto ad = Rewarded();
    ad->Load({});
    ad->Destroy();
    ad->Destroy();
    Seconds(1.0);
    ad->Load({});
    // Even a refused show stays silent here: failedToShow would add a word to the log.
    ad->Show();
    Seconds(1.0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(engine::ads::PendingCount(), 0u);
}

// Unlike an ad destroyed before its show, this one keeps its card and still reports the close; the
// destruction is complete only afterwards.
TEST_F(AdSdk, ADestroyedAdOnScreenFinishesItsShowFirst) {
    auto ad = Rewarded();
    ad->Load({});
    Seconds(0.6);
    ad->Show();
    Frames(2);
    ad->Destroy();
    EXPECT_EQ(Count("AdCard"), 1);
    Seconds(3.5);
    EXPECT_TRUE(ad->destroyed());
    EXPECT_EQ(log.back(), "closed");
}

}  // namespace
