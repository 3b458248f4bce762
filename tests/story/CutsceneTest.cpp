// The cutscene behaviours: the cameras take over from the player, the bad ending marks its
// achievement and lights the candles, movers and timed states read their data safely.
#include "RouteWorld.h"
#include "engine/audio/AudioListener.h"
#include "engine/log/Log.h"
#include "engine/render/scene/Camera.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/ClassRegistry.h"
#include "game/story/PromoAnimation.h"
#include "game/story/PromoCameras.h"
#include "game/world/ritual/CandleRitual.h"

namespace {

// Gives each test a floor, a HUD and a player whose listener the tests can reach, so they can see
// a cutscene switch it off.
class Cutscenes : public test::RouteWorld {
protected:
    Cutscenes() {
        Floor();
        Hud();
        player = &Player();
        ears = &player->gameObject().AddComponent<engine::AudioListener>();
        // The player holds its listener by reference, so the component just added has to be handed
        // to it as well.
        player->_AudioListener = engine::Ref<engine::AudioListener>(*ears);
        Frames(2);
    }
    game::FPSController* player = nullptr;
    engine::AudioListener* ears = nullptr;
};

TEST_F(Cutscenes, EveryEndingSilencesThePlayerAndHidesFirstPersonObjectsAndEnemies) {
    const engine::LayerMask hidden = engine::Layers::GetMask({"FPS", "Enemy"});
    // An empty mask would let the later check of the culling bits pass for any camera.
    ASSERT_NE(hidden, 0u) << "the project's layer table names both layers";
    for (const char* name :
         {"PromoWinCar1", "PromoWinRope2", "PromoWinVorota3", "PromoWinBoltorez4", "PromoWinCave5",
          "PromoWinTnt6", "PromoWin2woods7", "PromoWinHell8", "BadPromo0", "BadPromo1"}) {
        SCOPED_TRACE(name);
        // The ending before this one switched the listener off; unless it is on again, the check
        // below would pass without this ending doing anything.
        ears->setEnabled(true);
        engine::GameObject* cutscene = engine::Instantiate(std::string("Promo/Scenes/Game0/") + name);
        ASSERT_NE(cutscene, nullptr);
        Frames(1);
        EXPECT_FALSE(ears->enabled());
        auto* camera = cutscene->transform().Find("Camera")->gameObject().GetComponent<engine::Camera>();
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->cullingMask.bits & hidden, 0u);
        // Rules out a camera that hides the two layers merely by drawing nothing at all.
        EXPECT_NE(camera->cullingMask.bits, 0u);
        scene().Destroy(*cutscene);
        Frames(1);
    }
}

TEST_F(Cutscenes, WinCutscenesEndOnOneVictoryScreenEvenWhenSkipped) {
    engine::GameObject* cutscene = engine::Instantiate("Promo/Scenes/Game0/PromoWinCave5");
    Frames(30);
    EXPECT_EQ(Live("CanvasWinWindows"), 0);
    ASSERT_TRUE(engine::ui::PressPath("PromoWinCave5/Overlay/Skip"));
    Frames(1);
    // Skipping brings the screen up; the long wait after it shows that the timeline's own end does
    // not add a second.
    EXPECT_EQ(Live("CanvasWinWindows"), 1);
    Frames(60 * 9);  // the timeline reaches its own end as well
    EXPECT_EQ(Live("CanvasWinWindows"), 1);
    EXPECT_NE(cutscene, nullptr);
}

TEST_F(Cutscenes, TheBadEndingMarksItsAchievementLightsTheCandlesAndSwitchesOffItsObjects) {
    engine::GameObject& candle = scene().CreateObject("Candle");
    engine::GameObject& flame = scene().CreateObject("Flame", &candle.transform());
    candle.AddComponent<game::CronePrimeCandle>()._Flame = engine::Ref<engine::GameObject>(flame);
    Frames(1);
    ASSERT_FALSE(flame.activeSelf()) << "the ritual's candles stand dark until lit";

    engine::GameObject* ending = engine::Instantiate("Promo/Scenes/Game0/BadPromo0");
    ASSERT_NE(ending, nullptr);
    auto* camera = ending->GetComponentInChildren<game::PromoBadCamera>();
    ASSERT_NE(camera, nullptr);
    engine::GameObject& level = scene().CreateObject("LevelPart");
    // The empty entry must be passed over without stopping the rest of the list.
    camera->_DestroyObjects = {engine::Ref<engine::GameObject>(level), nullptr};
    Frames(1);
    EXPECT_TRUE(Completed(2));
    EXPECT_TRUE(flame.activeSelf());
    // Wipes the records in memory, builds them anew and loads, in that order, so a completed mark
    // can only have come from the stored data.
    game::SaveLoad::ResetForTests();
    game::SetupGame::Reset();
    game::SetupGame::EnsureInitialized();
    game::SaveLoad::_LoadData();
    EXPECT_TRUE(Completed(2)) << "saved at once";

    camera->_ShowBadWindows();
    // Called again within the same frame, so the guard against a second window has to work before
    // a frame has passed.
    camera->_ShowBadWindows();
    Frames(1);
    EXPECT_EQ(Live("CanvasBadWindows"), 1);
    EXPECT_FALSE(level.activeSelf());
}

TEST_F(Cutscenes, MovementStopsOnItsTargetAndFollowsItWhenItMoves) {
    engine::GameObject& goal = scene().CreateObject("Goal");
    goal.transform().setPosition({3, 0, 0});
    engine::GameObject& walker = scene().CreateObject("Walker");
    auto& move = walker.AddComponent<game::PromoMovement>();
    move.target = engine::Ref<engine::GameObject>(goal);
    move.speed = 6.0f;
    Frames(15);  // 0.25 s: 1.5 of 3 units
    EXPECT_NEAR(walker.transform().position().x, 1.5f, 1e-3f);
    // Thirty frames at 6 units a second would cover 3 units, but only 1.5 remain. A mover that did
    // not stop would end at 4.5.
    Frames(30);
    // Compared without a tolerance, so the last step must land on the target's own coordinates.
    EXPECT_EQ(walker.transform().position(), goal.transform().position()) << "exactly on the target";
    Frames(10);
    EXPECT_EQ(walker.transform().position(), goal.transform().position());
    goal.transform().setPosition({3, 0, 2});
    // Two units take 20 frames at this speed, so 30 leave some to spare.
    Frames(30);
    EXPECT_EQ(walker.transform().position(), goal.transform().position());
}

TEST_F(Cutscenes, AStartListShorterThanTheNamesIsOneErrorNotAnOverrun) {
    engine::LogCapture log;
    engine::GameObject& figure = scene().CreateObject("Figure");
    auto& timed = figure.AddComponent<game::PromoAllAnimation>();
    timed.nameAnim = {"Idle", "Walk", "Fall"};
    // One start time for three names: the second and third have none to read.
    timed.startAnim = {0.0f};
    Frames(30);
    int errors = 0;
    // Each matching line adds one. A total of one after 30 frames means the error is not repeated
    // every frame.
    for (const std::string& line : log.messages()) errors += line.find("start times") != std::string::npos;
    EXPECT_EQ(errors, 1);
}

}  // namespace
