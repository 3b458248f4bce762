// What a catch and a grenade death cost, the life-loss screen, the blood of the kill cutscenes, and
// when a wardrobe refuses the player.
#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Rigidbody.h"
#include "engine/render/scene/Camera.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventCallback.h"
#include "game/core/EventManager.h"
#include "game/core/VariblesGlobal.h"
#include "game/danger/CameraDead.h"
#include "game/danger/CanvasBlood.h"
#include "game/danger/CanvasLifeMinus.h"
#include "game/danger/Fades.h"
#include "game/danger/Hiding.h"
#include "game/enemy/BotController.h"
#include "game/enemy/LosingEnd.h"
#include "game/player/FPSController.h"
#include "tests/enemy/EnemyWorld.h"

namespace test {
namespace {

// Counts "ChangeLifes".
class LivesProbe : public engine::Behaviour {
public:
    int changes = 0;
    void Changed() { ++changes; }
};

class Danger : public EnemyWorld {
protected:
    Danger() {
        Player({0, 0, 0});
        probe = &scene().CreateObject("Probe").AddComponent<LivesProbe>();
        game::EventManager::Subscribe("ChangeLifes", game::EventCallback::Bind(*probe, &LivesProbe::Changed));
    }
    game::CanvasLifeMinus* Screen() { return scene().FindObjectOfType<game::CanvasLifeMinus>(); }
    LivesProbe* probe = nullptr;
};

struct LivesCase {
    int lives;
    bool lifeLossScreen;
    int livesAfter;
    const char* stateAfter;
};

// A catch by an enemy, through its kill cutscene to what comes after it.
TEST_F(Danger, ACatchLeadsToTheLifeLossScreenOrEndsTheRun) {
    const LivesCase cases[] = {{2, true, 1, "norm"}, {5, true, 4, "norm"}, {1, false, 1, "dead"}};
    for (const LivesCase& c : cases) {
        game::VariblesGlobal::_Lifes = c.lives;
        game::BotController& bot = Crone({10, 0, 10});
        bot._LoadDeadPromo();
        EXPECT_EQ(player->PlayerState, "dead");
        ASSERT_TRUE(bot._promoKill) << "no kill cutscene";
        const float length = bot._killsPromo[static_cast<std::size_t>(bot._IndexPromoKill)]._time;
        Seconds(length + 0.1f);
        EXPECT_FALSE(bot._promoKill) << c.lives;
        EXPECT_EQ(Screen() != nullptr, c.lifeLossScreen) << c.lives;
        EXPECT_EQ(player->PlayerState, c.stateAfter) << c.lives;
        Seconds(3.2f);
        EXPECT_EQ(game::VariblesGlobal::_Lifes, c.livesAfter) << c.lives;
        if (game::CanvasLifeMinus* screen = Screen()) screen->_Close();
        scene().Destroy(bot.gameObject());
        player->PlayerState = "norm";
        Frames(2);
    }
}

// The player's own grenade: a life goes through the life-loss screen, but the last one ends the
// run as a catch would; play never goes on with no lives.
TEST_F(Danger, AGrenadeDeathOnTheLastLifeEndsTheRun) {
    const LivesCase cases[] = {{2, true, 1, "norm"}, {1, false, 1, "dead"}};
    for (const LivesCase& c : cases) {
        game::VariblesGlobal::_Lifes = c.lives;
        player->PlayerState = "dead";
        engine::GameObject* camera =
            engine::Instantiate("E/FPSController/CameraDead", {0, 1.5f, 0}, glm::quat(1, 0, 0, 0));
        ASSERT_NE(camera, nullptr);
        camera->GetComponent<game::CameraDead>()->_Power = {0, 0, 500};
        Frames(2);
        EXPECT_NE(scene().FindObjectOfType<game::CanvasBlood>(), nullptr) << "no blood screen";
        Seconds(3.1f);
        EXPECT_EQ(scene().FindObjectOfType<game::CameraDead>(), nullptr) << "the death camera stays";
        EXPECT_EQ(scene().FindObjectOfType<game::CanvasBlood>(), nullptr) << "the blood stays";
        EXPECT_EQ(Screen() != nullptr, c.lifeLossScreen) << c.lives;
        EXPECT_EQ(player->PlayerState, c.stateAfter) << c.lives;
        Seconds(3.2f);
        EXPECT_EQ(game::VariblesGlobal::_Lifes, c.livesAfter) << c.lives;
        if (game::CanvasLifeMinus* screen = Screen()) screen->_Close();
        Frames(2);
    }
}

// The screen pauses the game, shakes the lives for 3 s, then takes the life, says so and lets the
// player close it.
TEST_F(Danger, TheLifeLossScreenTakesTheLifeAfterTheShake) {
    game::VariblesGlobal::_Lifes = 3;
    engine::GameObject* made = engine::Instantiate("E/UI/CanvasLifeMinus");
    ASSERT_NE(made, nullptr);
    // Closed in the very frame it appears, before it has hidden its button: nothing happens.
    made->GetComponent<game::CanvasLifeMinus>()->_Close();
    Frames(1);
    game::CanvasLifeMinus* screen = Screen();
    ASSERT_NE(screen, nullptr) << "closed before it had taken the life";
    EXPECT_TRUE(game::VariblesGlobal::_GamePause);
    EXPECT_FALSE(screen->_Button->activeSelf());
    EXPECT_EQ(screen->_Lifes->text, "3");
    EXPECT_EQ(screen->_TextButton->text, "Close");
    const glm::vec2 rest = glm::vec2(screen->originalPosition);
    float moved = 0;
    for (int i = 0; i < 170; ++i) {
        Frames(1);
        moved = std::max(moved, glm::distance(screen->_imgLifes->anchoredPosition, rest));
        ASSERT_LE(moved, 4.0f * 1.4143f) << "shakes farther than its intensity";
    }
    EXPECT_GT(moved, 0.5f) << "the lives picture does not shake";
    EXPECT_EQ(game::VariblesGlobal::_Lifes, 3);
    screen->_Close();
    Frames(1);
    EXPECT_NE(Screen(), nullptr) << "closed before the life was taken";
    Seconds(0.3f);
    EXPECT_EQ(game::VariblesGlobal::_Lifes, 2);
    EXPECT_EQ(probe->changes, 1);
    EXPECT_EQ(screen->_imgLifes->anchoredPosition, rest);
    EXPECT_TRUE(screen->_Button->activeSelf());
    EXPECT_EQ(screen->_Lifes->text, "2");
    screen->_Close();
    Frames(1);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_FALSE(game::VariblesGlobal::_GamePause);
}

// A kill cutscene adds its fading splashes in steps from its start time, none with a count of 0,
// and takes its blood screen with it however far it got.
TEST_F(Danger, KillCutsceneBloodFollowsItsCountAndGoesWithIt) {
    struct Case {
        int count;
        float after;
        int splashes;
    };
    for (const Case& c : {Case{0, 3.0f, 0}, Case{4, 1.05f, 1}, Case{4, 2.05f, 3}, Case{4, 3.0f, 4}}) {
        engine::GameObject& cutscene = scene().CreateObject("Cutscene");
        auto& blood = cutscene.AddComponent<game::KillsAddBlood>();
        blood._startTime = 1.0f;
        blood._endTime = 3.0f;
        blood._Count = c.count;
        Seconds(c.after);
        int fading = static_cast<int>(scene().FindObjectsOfType<game::BloodBlackWhite>().size());
        EXPECT_EQ(fading, c.splashes) << c.count << " splashes, " << c.after << " s";
        EXPECT_EQ(scene().FindObjectOfType<game::CanvasBlood>() != nullptr, c.splashes > 0);
        scene().Destroy(cutscene);
        Frames(2);
        EXPECT_EQ(scene().FindObjectOfType<game::CanvasBlood>(), nullptr)
            << "the blood outlived its cutscene";
    }
}

// Hiding is refused only while a sighting is recent; a flag left by an enemy knocked down right
// after seeing the player does not lock the wardrobes.
TEST_F(Danger, AWardrobeRefusesOnlyRightAfterASighting) {
    game::BotController& bot = Crone({20, 0, 20});
    struct Case {
        const char* name;
        bool flag;
        double secondsAgo;
        bool refused;
    };
    const Case cases[] = {
        {"just seen", true, 0.05, true},
        {"seen 0.2 s ago", true, 0.19, true},
        {"seen a while ago, flag left on", true, 5.0, false},
        {"never seen, flag left on", true, 1e9, false},
        {"seen just now but the flag is off", false, 0.0, false},
    };
    for (const Case& c : cases) {
        player->_EnemySeeYou = c.flag;
        bot._lastSightingTime = engine::Time::time() - c.secondsAgo;
        EXPECT_EQ(game::ShkaffHide::SeenTooRecently(), c.refused) << c.name;
        if (!c.refused) {
            EXPECT_FALSE(player->_EnemySeeYou) << c.name;
        }
    }
}

// The wardrobe: in and out, the refusal message shown once, the door's one swing.
TEST_F(Danger, HidingInAWardrobeAndComingOut) {
    engine::GameObject& wardrobe = Box("Wardrobe", {3, 1, 0}, {1, 2, 0.6f});
    engine::GameObject& door = scene().CreateObject("Door", &wardrobe.transform());
    engine::GameObject& inside = scene().CreateObject("Inside", &wardrobe.transform());
    auto& hide = wardrobe.AddComponent<game::ShkaffHide>();
    hide._DoorRotate = engine::Ref<engine::GameObject>(door);
    hide._Camera = engine::Ref<engine::Camera>(inside.AddComponent<engine::Camera>());
    Frames(1);
    EXPECT_FALSE(inside.activeSelf());
    game::BotController& bot = Crone({20, 0, 20});
    player->_EnemySeeYou = true;
    bot._lastSightingTime = engine::Time::time();
    hide._Action();
    hide._Action();
    Frames(1);
    EXPECT_EQ(player->PlayerState, "norm");
    EXPECT_TRUE(hide._message) << "no refusal message";
    bot._lastSightingTime = -1e9;
    hide._Action();
    EXPECT_EQ(player->PlayerState, "hide");
    EXPECT_TRUE(inside.activeSelf());
    EXPECT_TRUE(hide.isRotating);
    hide._Action();  // already hiding: nothing
    Seconds(0.4f);
    EXPECT_FALSE(hide.isRotating);
    EXPECT_LT(glm::length(glm::eulerAngles(door.transform().localRotation())), 1e-4f)
        << "the door stays open";
    auto* screen = scene().FindObjectOfType<game::CanvasHidePlayer>();
    ASSERT_NE(screen, nullptr);
    screen->_Show();
    Frames(1);
    EXPECT_EQ(player->PlayerState, "norm");
    EXPECT_FALSE(inside.activeSelf());
    EXPECT_EQ(scene().FindObjectOfType<game::CanvasHidePlayer>(), nullptr);
}

// In each enemy's second kill cutscene the camera is knocked over 2.4 s in: the Elder's falls back,
// the Crone's to the right.
TEST_F(Danger, TheSecondKillCutscenesKnockTheCameraOver) {
    struct Case {
        const char* path;
        glm::vec3 away;  // in the camera's own axes
    };
    for (const Case& c : {Case{"_CronePrime/Kills/ElderZombieKill1", {0, 0, -1}},
                          Case{"_CronePrime/Kills/CroneZombieKill1", {1, 0, 0}}}) {
        engine::GameObject* cutscene = engine::Instantiate(c.path, {0, 0, 10}, glm::quat(1, 0, 0, 0));
        ASSERT_NE(cutscene, nullptr) << c.path;
        engine::Transform& camera = *cutscene->transform().Find("Camera");
        const glm::vec3 start = camera.position();
        const glm::vec3 away = camera.rotation() * c.away;
        Seconds(2.3f);
        EXPECT_EQ(camera.gameObject().GetComponent<engine::Rigidbody>(), nullptr) << c.path << ": knocked early";
        Seconds(0.6f);
        EXPECT_NE(camera.gameObject().GetComponent<engine::Rigidbody>(), nullptr) << c.path;
        EXPECT_GT(glm::dot(camera.position() - start, away), 0.5f) << c.path << ": not knocked the right way";
        scene().Destroy(*cutscene);
        Frames(2);
    }
}

// The last life with a bad-ending cutscene missing from the data: the defeat screen goes up at once.
TEST_F(Danger, TheLosingEndPutsUpWhatExists) {
    EXPECT_EQ(game::StartLosingEnd("Promo/Scenes/Game0/NoSuchEnding"), "E/UI/CanvasBadWindows");
    EXPECT_EQ(game::StartLosingEnd("E/UI/CanvasBlood"), "E/UI/CanvasBlood");
}

}  // namespace
}  // namespace test
