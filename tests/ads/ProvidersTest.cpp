// Which network a run uses, and each provider's load, retry and give-up rules.
#include <string>
#include <vector>

#include "AdsWorld.h"
#include "engine/time/Time.h"
#include "game/ads/ADSyandex.h"

namespace {

using engine::ads::AdFormat;
using engine::ads::AdNetwork;
using engine::ads::LoadsRequested;

// Fixture for the two ad networks. Consent is granted and loads have no latency, so the times
// measured come from the providers' own delays. Tests build a wrapper, let frames run so that it
// picks a provider and asks for ads, then compare the networks' request counters with the expected
// schedule.
class Providers : public test::AdsWorld {
protected:
    Providers() {
        game::ConsertController::_StateAD = true;
        engine::Settings::Set("adsLoadLatency", 0.0);
    }
    // Seconds (from the first) at which loads of one format were asked, over `seconds` of play.
    std::vector<double> LoadTimes(AdNetwork network, AdFormat format, double seconds) {
        // The request counter is cumulative and counting starts from 0 here, so requests made
        // before the call would be taken for new ones in the first frame. Callers reset the
        // networks first.
        std::vector<double> times;
        int seen = 0;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Frames(1);
            // Adds one entry per request, so several loads asked within one frame all appear, with
            // the same time.
            for (int now = LoadsRequested(network, format); seen < now; ++seen)
                times.push_back(engine::Time::time());
        }
        // Times are shifted so that the first load is at 0, which takes out the start-up frames.
        // With no loads the result is empty.
        const double first = times.empty() ? 0.0 : times.front();
        for (double& t : times) t -= first;
        return times;
    }
    // The flags are set right after the wrapper is made and before the caller runs a frame, so
    // they are in place when it starts asking for ads.
    game::ADSRavenfold& WrapperFor(bool interstitial, bool reward, bool more = true) {
        auto& wrapper = Wrapper();
        wrapper.showInterstitial = interstitial;
        wrapper.showReward = reward;
        wrapper.moreInterstitials = more;
        return wrapper;
    }
};

TEST_F(Providers, TheNetworkFollowsTheSystemLanguageUnlessAdMobIsForced) {
    struct Case {
        const char* language;
        bool testAdmob;
        const char* provider;
    };
    // Yandex is chosen in one case: Russian without the flag. Any other row, "Unknown" included,
    // gives AdMob.
    const std::vector<Case> cases = {
        {"Russian", false, "ADSyandex"}, {"Russian", true, "ADSadmob"}, {"English", false, "ADSadmob"},
        {"English", true, "ADSadmob"},   {"German", false, "ADSadmob"}, {"Unknown", false, "ADSadmob"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.testAdmob ? " with testAdmob" : ""));
        engine.NewEmptyScene("Ads");
        UseLanguage(c.language);
        auto& wrapper = WrapperFor(false, false);
        // Has to be set before the next frame, in which the provider is picked.
        wrapper.testAdmob = c.testAdmob;
        Frames(1);
        ASSERT_TRUE(wrapper._ADSclass);
        EXPECT_EQ(wrapper._ADSclass->className(), c.provider);
        // A second start by hand must keep the existing provider, so the scene still holds exactly
        // one.
        wrapper._Start();
        EXPECT_EQ(scene().FindObjectsOfClass("ADSclass").size(), 1u) << "a wrapper picks its provider once";
    }
}

TEST_F(Providers, AdMobRetriesAFailedLoadTenSecondsLaterFourTimes) {
    struct Case {
        const char* name;
        AdFormat format;
        int failures;
        std::vector<double> loads;
    };
    // A load that fails is asked again after ten seconds, four times at most, which makes five
    // loads in all. With two failures, those at 0 and 10 fail and the one at 20 succeeds, so the
    // list ends there.
    const std::vector<Case> cases = {
        {"interstitial, no failure", AdFormat::Interstitial, 0, {0}},
        {"interstitial, two failures", AdFormat::Interstitial, 2, {0, 10, 20}},
        {"interstitial, failing for good", AdFormat::Interstitial, 100, {0, 10, 20, 30, 40}},
        {"rewarded, two failures", AdFormat::Rewarded, 2, {0, 10, 20}},
        {"rewarded, failing for good", AdFormat::Rewarded, 100, {0, 10, 20, 30, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.NewEmptyScene("Ads");
        // Clears the request counts of the previous case, which LoadTimes relies on. The failure
        // count is set after it.
        engine::ads::ResetAdNetworksForTests();
        engine::Settings::Set("adsLoadFailures", c.failures);
        // Turns on just the format being measured.
        WrapperFor(c.format == AdFormat::Interstitial, c.format == AdFormat::Rewarded);
        // A hundred seconds is far past the last retry at 40, so one retry too many, at 50, would
        // be counted.
        const std::vector<double> times = LoadTimes(AdNetwork::AdMob, c.format, 100);
        // Fatal, because the loop below indexes both lists with the same i.
        ASSERT_EQ(times.size(), c.loads.size());
        for (std::size_t i = 0; i < times.size(); ++i)
            EXPECT_NEAR(times[i], c.loads[i], 0.05) << "load " << i;
    }
}

TEST_F(Providers, AdMobLoadsTheNextRewardedAdTwoSecondsAfterAWatchedOne) {
    auto& wrapper = WrapperFor(false, true);
    Seconds(1);
    auto* admob = dynamic_cast<game::ADSadmob*>(wrapper._ADSclass.get());
    ASSERT_NE(admob, nullptr);
    // The ad must be loaded already, otherwise the show below would give the "not ready" message
    // and no reward.
    ASSERT_TRUE(admob->rewardedAd && admob->rewardedAd->IsLoaded());
    // A value other than 0 is planted so that the reset by the reward can be seen.
    admob->_CathCountLoadReward = 3;
    wrapper._ShowReward();
    Seconds(0.5 + 3.0);  // the wait before the show, then the whole ad
    EXPECT_EQ(admob->_CathCountLoadReward, 0) << "the reward resets the failure count";
    // Taken at the end of the ad. The count must be the same 1.5 seconds later and one higher
    // after 2.5, which brackets the two-second delay.
    const int before = LoadsRequested(AdNetwork::AdMob, AdFormat::Rewarded);
    Seconds(1.5);
    EXPECT_EQ(LoadsRequested(AdNetwork::AdMob, AdFormat::Rewarded), before);
    Seconds(1.0);
    EXPECT_EQ(LoadsRequested(AdNetwork::AdMob, AdFormat::Rewarded), before + 1);
}

TEST_F(Providers, YandexReloadsFailedInterstitialsAtOnceWhileAllowed) {
    struct Case {
        bool moreInterstitials;
        int failures;
        int loads;
    };
    // Without a success the attempts stop at seven. When more interstitials are not allowed, the
    // single first load is not repeated. With two failures the third load succeeds, giving three.
    for (const Case& c : {Case{true, 100, 7}, Case{false, 100, 1}, Case{true, 2, 3}}) {
        SCOPED_TRACE(std::string(c.moreInterstitials ? "more" : "no more") + ", failures " +
                     std::to_string(c.failures));
        engine.NewEmptyScene("Ads");
        engine::ads::ResetAdNetworksForTests();
        engine::Settings::Set("adsLoadFailures", c.failures);
        UseLanguage("Russian");
        WrapperFor(true, false, c.moreInterstitials);
        const std::vector<double> times = LoadTimes(AdNetwork::Yandex, AdFormat::Interstitial, 30);
        EXPECT_EQ(static_cast<int>(times.size()), c.loads);
        // Fatal, since calling back() on an empty vector is undefined.
        ASSERT_FALSE(times.empty());
        EXPECT_LT(times.back(), 0.5) << "no delay between the attempts";
    }
}

TEST_F(Providers, YandexCountsUnansweredRewardRequestsAndGivesUpAfterThree) {
    // More failures than the test can use up, so no load ever succeeds.
    engine::Settings::Set("adsLoadFailures", 100);
    UseLanguage("Russian");
    auto& wrapper = WrapperFor(false, true);
    // Leaves time for the load made at start-up to be asked and to fail before the first press.
    Seconds(1);
    auto* yandex = dynamic_cast<game::ADSyandex*>(wrapper._ADSclass.get());
    ASSERT_NE(yandex, nullptr);
    std::vector<std::string> messages;
    std::vector<int> loads;
    for (int press = 0; press < 6; ++press) {
        wrapper._ShowReward();
        // Read before any frame runs: the message must appear in the call itself.
        messages.push_back(OverlayText("RewardDontReady"));
        Seconds(3.5);  // the message goes; the load it started has failed
        loads.push_back(LoadsRequested(AdNetwork::Yandex, AdFormat::Rewarded));
    }
    EXPECT_EQ(messages, (std::vector<std::string>{"Reward not ready! (1)", "Reward not ready! (2)",
                                                  "Reward not ready! (3)", "Reward not ready! (4)",
                                                  "Reward not ready! (5)", "Reward not ready! (6)"}));
    // Totals, not loads per press. The start-up load is the first; presses one to three add one
    // each, giving 2, 3 and 4. Later presses add none, although the number in the message keeps
    // rising.
    EXPECT_EQ(loads, (std::vector<int>{2, 3, 4, 4, 4, 4}));
    EXPECT_EQ(yandex->rewardedAd, nullptr) << "the given-up object is released, not kept";
}

TEST_F(Providers, ReleasedAdsLeaveNothingBehind) {
    for (const char* language : {"English", "Russian"}) {
        SCOPED_TRACE(language);
        engine.NewEmptyScene("Ads");
        UseLanguage(language);
        auto& wrapper = Wrapper(true);
        Seconds(1);
        game::ADSclass* provider = wrapper._ADSclass.get();
        ASSERT_NE(provider, nullptr);
        EXPECT_EQ(Count("AdBanner"), 1);
        wrapper._ShowInter();
        Frames(1);
        EXPECT_EQ(Count("AdBanner"), 0) << "the first interstitial request takes the banner down";
        // The banner is already down and the provider is then released twice: each of these calls
        // has to cope with having nothing left to release.
        provider->_Destroybanner();
        provider->_OnDestroy();
        provider->_OnDestroy();
        // The language decides which provider this is, so the cast finds the type whose fields can
        // be checked.
        if (auto* admob = dynamic_cast<game::ADSadmob*>(provider)) {
            EXPECT_FALSE(admob->bannerView || admob->interstitial || admob->rewardedAd);
        } else if (auto* yandex = dynamic_cast<game::ADSyandex*>(provider)) {
            EXPECT_FALSE(yandex->banner || yandex->interstitial || yandex->rewardedAd);
        }
    }
}

TEST_F(Providers, EveryRequestCarriesThePlayersAnswerOnPersonalisedAds) {
    struct Case {
        const char* language;
        int npa;
        bool nonPersonalized;
    };
    // A value of 1 asks for non-personalised ads on both networks; 0 and -1 (no answer) do not.
    for (const Case& c : {Case{"English", 1, true}, Case{"English", 0, false}, Case{"Russian", 1, true},
                          Case{"Russian", -1, false}}) {
        SCOPED_TRACE(std::string(c.language) + " npa " + std::to_string(c.npa));
        engine.NewEmptyScene("Ads");
        UseLanguage(c.language);
        // Set before the wrapper exists, because the ads are requested during the second that
        // follows.
        game::VariblesGlobal::AdmobNPA = c.npa;
        auto& wrapper = WrapperFor(true, true);
        Seconds(1);
        std::vector<std::shared_ptr<engine::ads::AdUnit>> ads;
        // At most one of the two casts succeeds, so the list is filled once. With neither it stays
        // empty and the size check below fails.
        if (auto* admob = dynamic_cast<game::ADSadmob*>(wrapper._ADSclass.get()))
            ads = {admob->interstitial, admob->rewardedAd};
        if (auto* yandex = dynamic_cast<game::ADSyandex*>(wrapper._ADSclass.get()))
            ads = {yandex->interstitial, yandex->rewardedAd};
        ASSERT_EQ(ads.size(), 2u);
        for (const auto& ad : ads) {
            ASSERT_TRUE(ad);
            EXPECT_EQ(ad->lastRequestNonPersonalized(), c.nonPersonalized);
        }
    }
}

}  // namespace

namespace {

// The "####" lines of a run, in order.
std::vector<std::string> AdsLines(const engine::LogCapture& log) {
    std::vector<std::string> lines;
    for (const std::string& m : log.messages()) {
        if (!m.starts_with("####")) continue;
        // The SDK's own text after " : " varies; the line up to it is the game's.
        const std::size_t cut = m.find(" : ");
        // The three extra characters keep the " : " itself, so "#### A : text" becomes "#### A : "
        // and still differs from a line that has no such part.
        lines.push_back(cut == std::string::npos ? m : m.substr(0, cut + 3));
    }
    return lines;
}

TEST_F(Providers, AdMobReportsItsLoadsAndRetriesOnlyInDebugRuns) {
    // One failure makes a single run show both outcomes: a failed load, then a retry that
    // succeeds.
    engine::Settings::Set("adsLoadFailures", 1);
    for (bool debug : {true, false}) {
        SCOPED_TRACE(debug ? "debug" : "release");
        engine.NewEmptyScene("Ads");
        engine::ads::ResetAdNetworksForTests();
        // A static flag that outlives the scene. Clearing it makes each pass initialise the
        // network again, so the "Initialize" line can be expected.
        game::ADSadmob::InitAdmob = false;
        game::VariblesGlobal::_DEBUG = debug;
        // Created before the wrapper so that the first request is captured, and inside the loop so
        // that each pass starts with no lines.
        engine::LogCapture log;
        WrapperFor(true, false);
        // Long enough for the retry at ten seconds and its answer.
        Seconds(11);
        // The order is part of the check: the request is reported before the initialisation it
        // triggers, and the retry does not initialise again.
        const std::vector<std::string> expected = {
            "#### Admob RequestInterstitial()",
            "#### Admob Initialize",
            "#### Admob Interstitial ad failed to load an ad with error : ",
            "#### Admob RequestInterstitial()",
            "#### Admob Interstitial ad loaded with response : ",
        };
        EXPECT_EQ(AdsLines(log), debug ? expected : std::vector<std::string>{});
        // This line does not begin with "####", so AdsLines leaves it out. It is expected in
        // release runs too.
        EXPECT_TRUE(log.contains("admob: load interstitial ca-app-pub-")) << "each network call has its line";
    }
}

}  // namespace
