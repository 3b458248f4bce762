// One whole run as a player lives it: the main menu, the mode screen, the level, an escape
// by car with the real player controller, the victory screen, back to the main menu. A
// second process then starts from the save alone and finds the escape on the achievements
// screen.
#include <cstdlib>

#include "RouteWorld.h"
#include "engine/app/Settings.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/resources/Instantiate.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/EventManager.h"
#include "game/frontend/CanvasAchievements.h"
#include "game/items/InteractableItem.h"

namespace {

constexpr const char* kChildFlag = "HOLLOWMERE_FULL_FLOW_SECOND_RUN";
// Both processes play with the same home folder: the second finds the first one's save.
constexpr const char* kHome = "FullFlow";

class FullFlow : public test::RouteWorld {
protected:
    FullFlow() {
        engine::Settings::LoadFile(std::string(HM_TEST_ASSETS_DIR) + "/settings.json");
        engine::NavigationSystem::SetCacheDir({});
    }
    // Frames until `scene` runs; false after `seconds` of game time.
    bool RunUntilScene(std::string_view sceneName, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && scene().name() != sceneName; ++i) Frames(1);
        Frames(2);
        return scene().name() == sceneName;
    }
    bool Press(const char* path) {
        const bool pressed = engine::ui::PressPath(path);
        Frames(1);
        return pressed;
    }
    // Frames until nothing covers the button at `path`; false after `seconds`.
    bool WaitUntilPressable(const char* path, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            engine::GameObject* button = scene().Find(path);
            const auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
            const engine::Graphic* top =
                rect ? scene().system<engine::UiSystem>().Raycast(rect->screenRect().center()) : nullptr;
            if (top && &top->gameObject() == button) return true;
            Frames(1);
        }
        return false;
    }
    // Turns the player until the car is in front and uses it with E.
    bool UseCarWithTheKey() {
        game::FPSController* player = game::FPSController::instance.get();
        if (!player) return false;
        player->transform().setPosition({16.6f, 0.25f, -1.2f});
        for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
            player->bodyRotationX = yaw;
            player->camRotationY = -10.0f;
            Frames(3);
            GameWorld::Press(engine::Key::E);
            if (Live("PromoWinCar1")) return true;
        }
        return false;
    }
};

TEST_F(FullFlow, MainModeLevelEscapeResultAndBackToMain) {
    if (std::getenv(kChildFlag)) GTEST_SKIP() << "the second process runs only the second half";
    ClearHome(kHome);
    UseHome(kHome);

    ASSERT_TRUE(engine.LoadSceneNow("Main"));
    Frames(2);
    ASSERT_TRUE(Press("Menu/Play"));
    ASSERT_TRUE(RunUntilScene("GameMode", 2));
    ASSERT_TRUE(Press("Mode/Ghost"));
    ASSERT_TRUE(Press("Mode/Play"));
    ASSERT_TRUE(RunUntilScene("Game0", 2));
    ASSERT_NE(scene().Find("Escapes/Car"), nullptr) << "the generated level, with its car";
    ASSERT_TRUE(Press("PromoStart/Overlay/Skip"));
    Frames(5);
    ASSERT_NE(game::FPSController::instance.get(), nullptr);

    engine::GameObject* key = engine::Instantiate("E/Objects/KeyCar", {0, -50, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(key, nullptr);
    key->GetComponent<game::InteractableItem>()->_Action();
    ASSERT_EQ(game::VariblesGlobal::_ItemInHand, "KeyCar");
    ASSERT_TRUE(UseCarWithTheKey()) << "the car never answered the use key";
    EXPECT_EQ(game::FPSController::instance->PlayerState, "win");

    for (int i = 0; i < 60 * 10 && !Live("CanvasWinWindows"); ++i) Frames(1);
    ASSERT_EQ(Live("CanvasWinWindows"), 1);
    Frames(60 * 3 + 5);
    // The advertising asked for one second in (a consent form on this fresh device, an
    // interstitial) covers the screen for a while: the player waits until the button shows.
    ASSERT_TRUE(WaitUntilPressable("CanvasWinWindows/Panel/Continue", 15));
    ASSERT_TRUE(Press("CanvasWinWindows/Panel/Continue"));
    ASSERT_TRUE(RunUntilScene("Main", 2));

    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    const std::string command = std::string(kChildFlag) + "=1 " + self +
                                " --gtest_filter=FullFlow.ASecondRunFindsTheEscapeOnTheAchievementsScreen";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

TEST_F(FullFlow, ASecondRunFindsTheEscapeOnTheAchievementsScreen) {
    if (!std::getenv(kChildFlag)) GTEST_SKIP() << "runs as the second process of the whole run";
    UseHome(kHome);
    ASSERT_TRUE(engine.LoadSceneNow("Main"));
    Frames(2);
    ASSERT_TRUE(Press("Menu/Achievements"));
    Frames(2);
    engine::GameObject* content = scene().Find("CanvasAchievements/Panel/Viewport/Content");
    ASSERT_NE(content, nullptr);
    int checked = 0;
    for (engine::Transform* row : content->transform().children()) {
        checked += row->gameObject().GetComponent<game::CanvasAchievementsItem>()->_Check->activeSelf();
    }
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE(content->transform()
                    .children()[0]
                    ->gameObject()
                    .GetComponent<game::CanvasAchievementsItem>()
                    ->_Check->activeSelf());
}

}  // namespace
