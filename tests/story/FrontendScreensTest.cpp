// The menus, the mode screen, the result screens and the achievements screen, played from
// their own data.
#include <cmath>
#include <functional>

#include "RouteWorld.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/render/Graphics.h"
#include "engine/resources/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/ADSRavenfold.h"
#include "game/core/LevelClock.h"
#include "game/frontend/CanvasAchievements.h"
#include "game/frontend/CanvasWinWindows.h"
#include "game/frontend/CanvasComfort.h"
#include "game/frontend/ControllerGameMode.h"
#include "game/frontend/ControllerMainScene.h"

namespace {

using game::VariblesGlobal;

TEST(FormatTime, HoursMinutesSecondsWithFractionsDropped) {
    struct Case {
        float seconds;
        const char* text;
    };
    // 425 is 7 * 60 + 5, and 3725.5 is one hour, two minutes and five seconds with the half
    // dropped. Hours may grow past two digits, while negative and NaN times read as zero.
    const Case cases[] = {
        {0, "00:00:00"},    {59.5f, "00:00:59"}, {60, "00:01:00"},      {425, "00:07:05"},
        {3599, "00:59:59"}, {3600, "01:00:00"},  {3725.5f, "01:02:05"}, {360000, "100:00:00"},
        {-5, "00:00:00"},   {NAN, "00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(game::FormatTime(c.seconds), c.text) << c.seconds;
}

// Adds scene loading to the shared world. Objects are looked up by path each time, since pointers
// taken before a load do not outlive the old scene.
class Screens : public test::RouteWorld {
protected:
    // Returns the result for the caller to assert on, because gtest's ASSERT macros work only in
    // functions that return void. The two frames let the new scene start before anything is read.
    bool Load(const char* sceneName) {
        const bool ok = engine.LoadSceneNow(sceneName);
        Frames(2);
        return ok;
    }
    engine::GameObject* Object(std::string_view path) { return scene().Find(path); }
};

// One way for a level to end: the screen shown, the lives left and the event it must report.
struct Ending {
    const char* screen;
    int lives;
    const char* event;
};

TEST_F(Screens, TheResultFollowsTheEndingAndTheLives) {
    // Lives matter only on the victory screen, where 0 turns a win into "Game Over". The bad
    // screen reports "Game Over" even with a life left.
    const Ending endings[] = {
        {"E/UI/CanvasWinWindows", 5, "Win"},       {"E/UI/CanvasWinWindows", 1, "Win"},
        {"E/UI/CanvasWinWindows", 0, "Game Over"}, {"E/UI/CanvasBadWindows", 1, "Game Over"},
        {"E/UI/CanvasBadWindows", 0, "Game Over"}, {"E/UI/CanvasBadWindows", -1, "Game Over"},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(std::string(e.screen) + " lives " + std::to_string(e.lives));
        VariblesGlobal::_Lifes = e.lives;
        // Several rows report the same event, so each looks at the growth of the total and not at
        // the total itself.
        const int before = Reported(e.event);
        engine::GameObject* screen = engine::Instantiate(e.screen);
        ASSERT_NE(screen, nullptr);
        Frames(1);
        EXPECT_EQ(Reported(e.event), before + 1);
        scene().Destroy(*screen);
        Frames(1);
    }
}

TEST_F(Screens, TheVictoryScreenCountsLevelTimeAndAchievementsAndRevealsContinueAfterThreeSeconds) {
    // Moves the level's start back by 425 seconds, which reads as 00:07:05. The frame that runs
    // before the check adds only a fraction, which is dropped.
    game::LevelClock::startedAt = engine::Time::time() - 425.0;
    game::SetupGame::_Achievements[0]._Completed = true;
    engine::GameObject* screen = engine::Instantiate("E/UI/CanvasWinWindows");
    Frames(1);
    auto& result = *screen->GetComponent<game::CanvasWinWindows>();
    EXPECT_EQ(result.textTime->text, "Game Time 00:07:05");
    EXPECT_EQ(result.textAchivements->text, "Achievements 1/12");
    EXPECT_FALSE(result._Button->activeSelf());
    // With the frame above this makes 171 frames, about 2.85 seconds, so the button must still be
    // hidden. Twenty more make 191, just past three seconds.
    Frames(60 * 2 + 50);
    EXPECT_FALSE(result._Button->activeSelf());
    Frames(20);
    EXPECT_TRUE(result._Button->activeSelf());
}

// Mode and quality buttons share one table; quality tells them apart and picks which check mark
// and which setting are looked at.
struct ModeButton {
    const char* path;
    const char* mode;  // "" for a quality button
    int quality;       // -1 for a mode button
};

TEST_F(Screens, ModeAndQualityButtonsSetTheChoiceApplyItAndMoveTheirCheckMark) {
    ASSERT_TRUE(Load("GameMode"));
    EXPECT_EQ(VariblesGlobal::_GameMode, "norm");
    // Norm comes after Hard because the screen opens on "norm"; pressed first, it would change
    // nothing and prove nothing.
    const ModeButton buttons[] = {
        {"Mode/Ghost", "ghost", -1}, {"Mode/Easy", "easy", -1}, {"Mode/Hard", "hard", -1},
        {"Mode/Norm", "norm", -1},   {"Mode/Low", "", 0},       {"Mode/High", "", 4},
        {"Mode/NormQuality", "", 2},
    };
    for (const ModeButton& b : buttons) {
        SCOPED_TRACE(b.path);
        ASSERT_TRUE(engine::ui::PressPath(b.path));
        Frames(1);
        // Each group has its own mark, so a press must move the mark of its own group onto the
        // button.
        const char* check = b.quality < 0 ? "Mode/CheckMode" : "Mode/CheckQuality";
        EXPECT_EQ(Object(check)->GetComponent<engine::RectTransform>()->anchoredPosition,
                  Object(b.path)->GetComponent<engine::RectTransform>()->anchoredPosition);
        if (b.quality < 0) {
            EXPECT_EQ(VariblesGlobal::_GameMode, b.mode);
        } else {
            EXPECT_EQ(VariblesGlobal::QualitySettings, b.quality);
            EXPECT_EQ(engine::Graphics::qualityLevel(), b.quality);
            game::SaveLoad::ResetForTests();
            // No button gives -7, so the value seen after loading must come from the save. The
            // reset has to come first and the load last.
            VariblesGlobal::QualitySettings = -7;
            game::SaveLoad::_LoadData();
            EXPECT_EQ(VariblesGlobal::QualitySettings, b.quality) << "saved at once";
        }
    }
}

// The comfort settings (brightness, volumes, field of view...) are reached from the graphics
// settings of the mode screen as from the settings screen in play.
TEST_F(Screens, TheModeScreensMoreButtonOpensTheComfortPage) {
    ASSERT_TRUE(Load("GameMode"));
    ASSERT_TRUE(engine::ui::PressPath("Mode/More"));
    Frames(2);
    // The page is recognised by its static instance, which must be set within the two frames after
    // the press.
    EXPECT_NE(game::CanvasComfort::instance.get(), nullptr);
}

TEST_F(Screens, OpeningTheModeScreenReappliesAStoredQualityOfZeroTwoOrFour) {
    struct Stored {
        int value;
        int applied;  // the engine level after the screen opened (5 was set before)
    };
    // 1 and 3 have no button on this screen, so they are not applied and the level stays at 5.
    const Stored cases[] = {{0, 0}, {2, 2}, {4, 4}, {1, 5}, {3, 5}};
    for (const Stored& c : cases) {
        SCOPED_TRACE(c.value);
        // Starts from another mode, so that the return to "norm" can be seen.
        VariblesGlobal::_GameMode = "hard";
        VariblesGlobal::QualitySettings = c.value;
        // None of the stored values is 5, so finding 5 afterwards means that the level was left
        // alone.
        engine::Graphics::SetQualityLevel(5);
        ASSERT_TRUE(Load("GameMode"));
        EXPECT_EQ(engine::Graphics::qualityLevel(), c.applied);
        EXPECT_EQ(VariblesGlobal::_GameMode, "norm") << "every visit starts on norm";
    }
}

// One button that leads out of a scene, with the scene it must lead to.
struct Leaving {
    const char* scene;   // where the button is
    const char* screen;  // a screen put up first, or ""
    const char* button;
    const char* next;
};

TEST_F(Screens, EveryButtonThatLeavesAScreenLoadsTheNextSceneOnceHoweverOftenItIsTapped) {
    const Leaving cases[] = {
        {"Main", "", "Menu/Play", "GameMode"},
        {"GameMode", "", "Mode/Play", "Game0"},
        {"Main", "E/UI/CanvasWinWindows", "CanvasWinWindows/Panel/Continue", "Main"},
    };
    for (const Leaving& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(Load(c.scene));
        if (c.screen[0]) {
            engine::Instantiate(c.screen);
            Frames(60 * 3 + 5);  // the continue button shows after three seconds
        }
        // Taps in one frame, before the loading screen covers the button.
        engine::GameObject* button = Object(c.button);
        ASSERT_NE(button, nullptr);
        // Clicks the component directly, three times with no frame between, so the button has to
        // remember the first click at once.
        for (int tap = 0; tap < 3; ++tap) button->GetComponent<engine::Button>()->Click();
        Frames(1);
        ASSERT_TRUE(engine::ui::PressPath(c.button));  // and a tap on the loading screen after
        Frames(1);
        EXPECT_EQ(Live("CanvasLoading"), 1);
        // The old scene is still there two frames after the taps; the change comes about a second
        // later, behind the loading screen.
        EXPECT_EQ(scene().name(), c.scene);
        Frames(62);
        // The victory screen leads from Main to Main, so for that row the name proves nothing; the
        // loading screen being gone at the end shows that a load took place.
        EXPECT_EQ(scene().name(), c.next);
        scene().CreateObject("Marker");  // a second load would take it away
        // Longer than the wait before the first load, so a second one queued by the extra taps
        // would have happened by now and removed the marker.
        Frames(90);
        EXPECT_EQ(Live("Marker"), 1) << "no second load follows";
        EXPECT_EQ(Live("CanvasLoading"), 0) << "the loading screen went with the scene it covered";
    }
}

TEST_F(Screens, TheMainMenuAndTheVictoryScreenAskTheScenesAdWrapperForAnInterstitial) {
    // An action and the delay after which its request for an advert is due.
    struct Case {
        const char* what;
        std::function<void()> act;
        float secondsBefore;  // when the request is due
    };
    const Case cases[] = {
        {"Play on the main menu", [] { engine::ui::PressPath("Menu/Play"); }, 0.0f},
        {"the victory screen", [] { engine::Instantiate("E/UI/CanvasWinWindows"); }, 1.0f},
    };
    VariblesGlobal::_DEBUG = true;  // the wrapper says in the log what it was asked
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Load("Main"));
        // Added after the load, since the wrapper has to live in the scene that is now current.
        scene().CreateObject("Ads").AddComponent<game::ADSRavenfold>();
        Frames(2);
        // Made anew for each row and after the load, so the count starts at zero for the action
        // below.
        engine::LogCapture log;
        const auto asked = [&] {
            int count = 0;
            for (const std::string& line : log.messages())
                count += line.find("#### ADS ShowInter") != std::string::npos;
            return count;
        };
        c.act();
        // For the victory screen this is 58 frames, just short of its second, and no request may
        // be logged yet. The four frames further down carry it past the 60th.
        Frames(static_cast<int>(c.secondsBefore * 60) - 2);
        EXPECT_EQ(asked(), c.secondsBefore > 0 ? 0 : 1);
        Frames(4);
        // Still exactly one for the menu row too, so the extra frames must not repeat the request.
        EXPECT_EQ(asked(), 1);
    }
}

TEST_F(Screens, TheMainMenuKeepsTheScreenAwake) {
    // Turned off first, so that finding it on can only be the menu's doing.
    engine::Screen::SetKeepAwake(false);
    ASSERT_TRUE(Load("Main"));
    EXPECT_TRUE(engine::Screen::keepAwake());
}

TEST_F(Screens, TheAchievementsScreenListsEveryRecordInOrderWithItsCheckMark) {
    // One record from the middle and the last of the twelve, so a list that is shifted or cut
    // short shows up.
    game::SetupGame::_Achievements[3]._Completed = true;
    game::SetupGame::_Achievements[11]._Completed = true;
    ASSERT_TRUE(Load("Main"));
    ASSERT_TRUE(engine::ui::PressPath("Menu/Achievements"));
    Frames(2);
    engine::GameObject* content = Object("CanvasAchievements/Panel/Viewport/Content");
    ASSERT_NE(content, nullptr);
    const auto rows = content->transform().children();
    // Must hold before the loop, which uses one index for both the rows and the records.
    ASSERT_EQ(rows.size(), game::SetupGame::_Achievements.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& record = game::SetupGame::_Achievements[i];
        auto* item = rows[i]->gameObject().GetComponent<game::CanvasAchievementsItem>();
        EXPECT_EQ(item->_Check->activeSelf(), record._Completed) << i;
        // The text is looked up by the record's own translation number, which need not equal its
        // place in the list.
        EXPECT_EQ(item->text->text, game::VariblesGlobalText::Row(record._ID_translate)) << i;
    }
    // A second screen closes itself at once; after closing, the screen opens again.
    engine::Instantiate("E/UI/CanvasAchievements");
    Frames(2);
    EXPECT_EQ(Live("CanvasAchievements"), 1);
    ASSERT_TRUE(engine::ui::PressPath("CanvasAchievements/Panel/Close"));
    Frames(2);
    EXPECT_EQ(Live("CanvasAchievements"), 0);
    // Closing has to clear whatever turned the second screen away, or this press would leave none
    // open.
    ASSERT_TRUE(engine::ui::PressPath("Menu/Achievements"));
    Frames(2);
    EXPECT_EQ(Live("CanvasAchievements"), 1);
}

}  // namespace
