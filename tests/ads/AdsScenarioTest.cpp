// The level Game0 as the game runs it: the ghost-mode countdowns on a touch device, and a
// rewarded offer taken from the backpack, watched to the end or closed early.
#include <string>
#include <vector>

#include "AdsWorld.h"
#include "engine/time/Time.h"
#include "engine/ui/UiTesting.h"
#include "game/ads/AdsGhost.h"
#include "game/ads/CanvasBackPackReward.h"
#include "game/ads/CanvasInfoboxReward.h"
#include "game/player/CanvasFPSController.h"
#include "tests/level/LevelWorld.h"

namespace {

// Builds on the level fixture and borrows only the static helpers of AdsWorld, so the advertising
// state is reset in the same way while the real level runs.
class AdsInTheLevel : public test::LevelWorld {
protected:
    AdsInTheLevel() {
        // Set before the reset, which deletes a key from the shared preferences; that must happen
        // in this process's own folder.
        engine::SetXdgRootForTests(test::AdsWorld::ProcessFolder());
        test::AdsWorld::ResetProcessState();
        engine::Settings::Set("adsLoadLatency", 0.5);
        engine::Settings::Set("adsShowSeconds", 3.0);
        engine::Settings::Set("adsShowBanner", false);
        // Must follow the reset, which puts it back to false.
        game::ConsertController::_StateAD = true;
    }
    ~AdsInTheLevel() override {
        engine::SetInterfacesReachableForTests(std::nullopt);
        engine::SetSystemLanguageOverride("");
        engine::ads::ResetAdNetworksForTests();
        engine::Preferences::ResetSharedForTests();
        engine::SetXdgRootForTests({});
        std::error_code ignored;
        // Done last, after the preferences and the root have let go of the folder. The error code
        // overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(test::AdsWorld::ProcessFolder(), ignored);
    }
    void Restart(const std::string& device) {
        // Device and mode are set before the load, so the level's start code already sees them.
        game::VariblesGlobal::_Device = device;
        game::VariblesGlobal::_GameMode = "ghost";
        ASSERT_TRUE(engine.LoadSceneNow("Game0"));
        StartPlay();
    }
    void Run(double seconds, float dt = 1.0f / 30.0f) {
        // Adding 0.5 rounds to the nearest frame: 0.2 s at 1/30 gives 6, where plain truncation
        // could give 5.
        for (int i = 0; i < static_cast<int>(seconds / dt + 0.5); ++i) engine.Frame(dt);
    }
    int Live(const std::string& name) {
        int n = 0;
        for (engine::GameObject* o : scene().rootObjects())
            n += o->name() == name && o->activeInHierarchy() && !o->destroyRequested();
        // Only root objects are counted, and one whose destruction has been requested no longer
        // counts.
        return n;
    }
    std::string HudLives() { return game::CanvasFPSController::instance->_Lifes->text; }
};

TEST_F(AdsInTheLevel, GhostModeOnTouchCountsDownToAnInterstitialThreeTimes) {
    Restart("mobile");
    const double start = engine::Time::time();
    ASSERT_NE(scene().FindObjectOfType<game::AdsGhost>(), nullptr);
    std::vector<double> countdowns;
    std::vector<double> adsShown;
    bool countdownUp = false;
    bool adUp = false;
    const float dt = 0.1f;
    // 960 s leaves almost a minute after the third countdown at 900 s, enough to see that no
    // fourth follows and that the scheduler is gone.
    for (int frame = 0; frame < static_cast<int>(960 / dt); ++frame) {
        engine.Frame(dt);
        const bool countdown = Live("CanvasAdsGhost") > 0;
        const bool ad = Live("AdCard") > 0;
        // Only the change from absent to present is recorded, since each object stays up for many
        // frames and would otherwise be counted in each.
        if (countdown && !countdownUp) countdowns.push_back(engine::Time::time());
        if (ad && !adUp) adsShown.push_back(engine::Time::time());
        countdownUp = countdown;
        adUp = ad;
    }
    // An assertion and not an expectation, because the loop below indexes three entries.
    ASSERT_EQ(countdowns.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(countdowns[i] - start, 300.0 * (i + 1), 1.0) << "countdown " << i;
    ASSERT_EQ(adsShown.size(), 3u) << "each countdown ends in an interstitial";
    // The ad is due about 5.1 s after its countdown appears, so the first is expected near 305 s.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(adsShown[i] - countdowns[i], 5.1, 0.5);
    EXPECT_EQ(scene().FindObjectOfType<game::AdsGhost>(), nullptr) << "the scheduler removed itself";
}

// The mode is the same as in the touch test, so only the device can account for the absent
// scheduler.
TEST_F(AdsInTheLevel, GhostModeOnADesktopHasNoCountdowns) {
    Restart("desktop");
    Run(1);
    EXPECT_EQ(scene().FindObjectOfType<game::AdsGhost>(), nullptr);
}

// Each case reloads the level and starts from 10 lives. Watching to the end gives 11 and an info
// box; closing early leaves 10 and shows no box.
TEST_F(AdsInTheLevel, ALifeFromTheBackpackOffersReachesTheHud) {
    struct Case {
        bool earlyClose;
        int livesAfter;
        bool infoBox;
    };
    for (const Case& c : {Case{false, 11, true}, Case{true, 10, false}}) {
        SCOPED_TRACE(c.earlyClose ? "closed early" : "watched to the end");
        engine::Settings::Set("adsEarlyClose", c.earlyClose);
        Restart("desktop");
        Run(2);  // the wrapper's provider has its rewarded ad by now
        ASSERT_EQ(HudLives(), "10");
        game::CanvasFPSController::instance->_ShowBackPackIco();
        game::CanvasFPSController::instance->_ClickBackPack();
        Run(0.2);
        ASSERT_TRUE(engine::ui::PressPath("CanvasBackPack/Panel/Reward"));
        Run(0.2);
        ASSERT_TRUE(engine::ui::PressPath("CanvasBackPackReward/Panel/Life"));
        // Long enough for the 3.0 s show and for the reward to arrive after it.
        Run(5);
        // The label and the stored count are checked separately, as either could change without
        // the other.
        EXPECT_EQ(HudLives(), std::to_string(c.livesAfter));
        EXPECT_EQ(game::VariblesGlobal::_Lifes, c.livesAfter);
        EXPECT_EQ(scene().FindObjectOfType<game::CanvasInfoboxReward>() != nullptr, c.infoBox);
        EXPECT_EQ(game::CanvasBackPackReward::instance.get() != nullptr, true)
            << "the offers stay open until the box is closed";
        if (c.infoBox) {
            ASSERT_TRUE(engine::ui::PressPath("CanvasInfoboxReward/Panel/Ok"));
            Run(0.2);
            EXPECT_FALSE(game::VariblesGlobal::_GamePause) << "back in the game";
        }
    }
}

}  // namespace
