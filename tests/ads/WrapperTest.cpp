// The ad wrapper's entry points, its overlays, and the hand-off of an earned reward.
#include <string>
#include <vector>

#include "AdsWorld.h"
#include "game/ads/CanvasInfoboxReward.h"
#include "game/items/BackpackManager.h"

namespace {

using game::ADSRavenfold;

// Fixture for the wrapper's public calls. Started() builds a scene in which network, consent,
// language and ad readiness are fixed in advance, and Shown() reduces the screen to one string
// that a table can hold. The tests then press, let time run and follow an ad from the overlay to
// the reward it grants.
class AdWrapper : public test::AdsWorld {
protected:
    // A wrapper with a provider (when consent and network allow) whose ads are ready or not.
    ADSRavenfold& Started(bool online, bool consent, const char* language, bool ready) {
        engine.NewEmptyScene("Ads");
        engine::ads::ResetAdNetworksForTests();
        UseLanguage(language);
        engine::SetInterfacesReachableForTests(online);
        game::ConsertController::_StateAD = consent;
        // A hundred failures outlast any retries in these tests, so "not ready" stays that way.
        engine::Settings::Set("adsLoadFailures", ready ? 0 : 100);
        // A background consent pass that started stays open: the verdict does not change mid-case.
        engine::Settings::Set("consentUpdate", "never");
        ADSRavenfold& wrapper = Wrapper();
        // Gives the wrapper time to pick a provider and have its first loads answered. All
        // settings above must be made before this.
        Seconds(1);
        return wrapper;
    }
    // What a call put on screen: the loading overlay, a message's text, or "" for nothing.
    std::string Shown() {
        // The loading overlay is looked for first, so it wins if a message is on screen as well.
        if (Count("LoadingAD")) return "LoadingAD";
        return OverlayText("RewardDontReady");
    }
};

TEST_F(AdWrapper, EntryPointsShowAnOverlayAMessageOrNothing) {
    struct Case {
        bool online;
        bool consent;
        bool ready;
        std::string inter;
        std::string reward;
        bool consentPass;
    };
    // An interstitial that cannot be shown stays silent, while a reward that cannot be shown says
    // why. Being offline is checked before consent: the last row gives the offline message and
    // starts no consent pass. Online without consent, nothing is shown and a pass starts instead.
    const std::vector<Case> cases = {
        {true, true, true, "LoadingAD", "LoadingAD", false},
        {true, true, false, "", "Reward not ready! (1)", false},
        {true, false, true, "", "", true},
        {false, true, true, "", "No Internet! Reward not ready!", false},
        {false, false, true, "", "No Internet! Reward not ready!", false},
    };
    for (const char* language : {"English", "Russian"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(language) + (c.online ? " online" : " offline") +
                         (c.consent ? " consent" : " no consent") + (c.ready ? " ready" : " not ready"));
            ADSRavenfold& wrapper = Started(c.online, c.consent, language, c.ready);
            wrapper._ShowInter();
            EXPECT_EQ(Shown(), c.inter) << "interstitial";
            EXPECT_EQ(Count("ConsertController"), c.consentPass ? 1 : 0);
            // Longer than the five seconds a loading overlay can last, so what is read next
            // belongs to the reward call and not to the interstitial.
            Seconds(6);
            wrapper._ShowReward();
            EXPECT_EQ(Shown(), c.reward) << "rewarded";
        }
    }
}

TEST_F(AdWrapper, TwoQuickInterstitialRequestsMakeOneLoadingOverlay) {
    ADSRavenfold& wrapper = Started(true, true, "English", true);
    wrapper._ShowInter();
    wrapper._ShowInter();
    Frames(1);
    EXPECT_EQ(Count("LoadingAD"), 1);
    Frames(10);
    EXPECT_EQ(Count("AdCard"), 1) << "one ad on screen";
}

TEST_F(AdWrapper, TheLoadingOverlayGoesWhenTheAdReportsOrAfterFiveSeconds) {
    struct Case {
        bool earlyClose;
        double goneBy;
    };
    // The overlay is checked 0.2 seconds before the given time and 0.05 after it. A watched ad has
    // it present at 3.25 and gone at 3.5; an ad closed early has it present at 4.85 and gone at
    // 5.1, where the five-second limit ends it.
    for (const Case& c : {Case{false, 3.45}, Case{true, 5.05}}) {
        SCOPED_TRACE(c.earlyClose ? "closed early: nothing reports" : "watched: the reward reports");
        engine::Settings::Set("adsEarlyClose", c.earlyClose);
        ADSRavenfold& wrapper = Started(true, true, "English", true);
        wrapper._ShowReward();
        Seconds(c.goneBy - 0.2);
        EXPECT_EQ(Count("LoadingAD"), 1);
        Seconds(0.25);
        EXPECT_EQ(Count("LoadingAD"), 0);
    }
}

TEST_F(AdWrapper, TheInterstitialWaitOverlayGoesOnceAnAdIsReadyAfterASecond) {
    // The ad is ready after a tenth of a second, so it is the minimum display time that keeps the
    // overlay up.
    engine::Settings::Set("adsLoadLatency", 0.1);
    game::ConsertController::_StateAD = true;
    ADSRavenfold& wrapper = Wrapper();
    wrapper.waitInterstitial = true;
    Frames(1);
    EXPECT_EQ(Count("WaitLoadingADS"), 1);
    EXPECT_EQ(OverlayText("WaitLoadingADS"), "- Loading -");
    // With the frame above this is about 0.97 seconds, and the next step reaches about 1.07, so
    // the two checks lie on either side of the one-second mark.
    Seconds(0.95);
    EXPECT_EQ(Count("WaitLoadingADS"), 1) << "it stays for more than a second";
    Seconds(0.1);
    EXPECT_EQ(Count("WaitLoadingADS"), 0);
}

TEST_F(AdWrapper, AConsentPassThatSucceedsLaterStartsTheAdsThen) {
    // Outside the consent area no form is needed, so the pass can succeed without an answer from
    // the player.
    engine::Settings::Set("consentGeography", "other");
    ADSRavenfold& wrapper = Wrapper();
    wrapper.waitInterstitial = true;
    Seconds(1);
    EXPECT_EQ(Count("WaitLoadingADS"), 0) << "no consent yet: no overlay";
    EXPECT_FALSE(wrapper._ADSclass);
    // Without consent this call shows no ad; it starts the consent pass, whose success then brings
    // up the provider and the overlay.
    wrapper._ShowInter();
    Seconds(1);
    EXPECT_TRUE(game::ConsertController::_StateAD);
    EXPECT_TRUE(wrapper._ADSclass) << "the pass restarted the wrapper";
    EXPECT_EQ(Count("WaitLoadingADS"), 1);
    EXPECT_EQ(Count("ConsertController"), 0) << "the pass removed itself";
}

TEST_F(AdWrapper, ARewardIsGrantedOnlyAfterTheApplicationResumes) {
    ADSRavenfold& wrapper = Started(true, true, "English", true);
    // Kept as the starting point, so the test checks the growth by one and not a fixed number of
    // slots.
    const int slots = game::BackpackManager::_MaxColsItemsInBackPack;
    ADSRavenfold::_RewardNumber = 2;
    wrapper._ShowReward();
    bool sawPendingWhilePaused = false;
    // Stops as soon as the slot is granted, or after 300 frames, so a reward that never comes
    // fails the checks below instead of hanging.
    for (int frame = 0; frame < 5 * 60 && game::BackpackManager::_MaxColsItemsInBackPack == slots; ++frame) {
        Frames(1);
        // A reward in this list has been earned but not yet granted. Seeing it at the end of at
        // least one frame proves the two steps are separate.
        if (!ADSRavenfold::pendingRewards().empty()) {
            EXPECT_FALSE(wrapper._ApplicationPause &&
                         game::BackpackManager::_MaxColsItemsInBackPack != slots);
            sawPendingWhilePaused = true;
        }
    }
    EXPECT_TRUE(sawPendingWhilePaused) << "the reward waited a frame for the resume";
    EXPECT_FALSE(wrapper._ApplicationPause);
    EXPECT_EQ(game::BackpackManager::_MaxColsItemsInBackPack, slots + 1);
    // The info box needs one more frame after the grant.
    Frames(1);
    auto* box = scene().FindObjectOfType<game::CanvasInfoboxReward>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text->text, "+1 Backpack Slot");
}

TEST_F(AdWrapper, ALateRewardGrantsTheOfferThatWasWatched) {
    ADSRavenfold& wrapper = Started(true, true, "English", true);
    const int slots = game::BackpackManager::_MaxColsItemsInBackPack;
    ADSRavenfold::_RewardNumber = 2;
    wrapper._ShowReward();
    Seconds(1);
    ADSRavenfold::_RewardNumber = 4;  // another offer pressed while the ad runs
    // Five seconds in all, enough for the half-second wait and the three-second ad. The extra slot
    // is the bonus of reward 2, so the number was fixed when the ad was requested.
    Seconds(4);
    EXPECT_EQ(game::BackpackManager::_MaxColsItemsInBackPack, slots + 1);
}

TEST_F(AdWrapper, AnEarnedRewardOutlivesTheWrapper) {
    ADSRavenfold& wrapper = Started(true, true, "English", true);
    const int slots = game::BackpackManager::_MaxColsItemsInBackPack;
    ADSRavenfold::_RewardNumber = 2;
    wrapper._ShowReward();
    Seconds(1);
    // Destroyed one second in, while the ad is still running, so the reward is earned with no
    // wrapper left to grant it.
    scene().Destroy(wrapper.gameObject());
    Seconds(4);
    // The list is static and holds reward numbers, which is how it outlives the object: the 2 is
    // the offer, not a count.
    EXPECT_EQ(ADSRavenfold::pendingRewards(), std::vector<int>{2}) << "kept, not dropped";
    EXPECT_EQ(game::BackpackManager::_MaxColsItemsInBackPack, slots);
    // A new wrapper takes over the waiting reward: within two frames the list is empty and the
    // slot is granted once.
    Wrapper();
    Frames(2);
    EXPECT_TRUE(ADSRavenfold::pendingRewards().empty());
    EXPECT_EQ(game::BackpackManager::_MaxColsItemsInBackPack, slots + 1);
}

}  // namespace
