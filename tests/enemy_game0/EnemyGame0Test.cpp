// The two enemies on Game0 with their real agents and the real player controller.
#include <cstdio>
#include <set>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/input/Input.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Scene.h"
#include "game/core/EventManager.h"
#include "game/core/Markers.h"
#include "game/core/VariblesGlobal.h"
#include "game/danger/CanvasLifeMinus.h"
#include "game/danger/Hiding.h"
#include "game/enemy/BotController.h"
#include "game/enemy/BotHelper.h"
#include "game/player/FPSController.h"
#include "tests/level/LevelWorld.h"

namespace test {
namespace {

class EnemiesOnGame0 : public LevelWorld {
protected:
    std::vector<game::BotController*> Enemies() {
        return scene().FindObjectsOfType<game::BotController>(true);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(1.0f / 30.0f);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 30.0f + 0.5f)); }
    game::BotController& Enemy(const std::string& name) {
        for (game::BotController* bot : Enemies())
            if (bot->_Name == name) return *bot;
        ADD_FAILURE() << "no enemy " << name;
        return *Enemies().front();
    }
    game::FPSController& Player() { return *game::FPSController::instance.get(); }
    void PlacePlayer(glm::vec3 feet) {
        auto* controller = Player().gameObject().GetComponent<engine::CharacterController>();
        controller->setEnabled(false);
        Player().transform().setPosition(feet + glm::vec3(0, 0.8f, 0));
        controller->setEnabled(true);
    }
    // Turns the enemy towards the player, as if it had just looked round.
    void FacePlayer(game::BotController& bot) {
        glm::vec3 d = Player().transform().position() - bot.transform().position();
        bot.transform().setRotation(glm::angleAxis(std::atan2(d.x, d.z), glm::vec3(0, 1, 0)));
    }
    // Runs frames until `done` or `seconds` have passed; the seconds it took, or -1.
    template <class F>
    float Until(float seconds, F&& done) {
        for (int frame = 0; frame < static_cast<int>(seconds * 30.0f); ++frame) {
            if (done()) return frame / 30.0f;
            engine.Frame(1.0f / 30.0f);
        }
        return done() ? seconds : -1.0f;
    }
    template <class T>
    T* Find() {
        return scene().FindObjectOfType<T>();
    }
};

// A skip in the same frame as the cutscene's own end raises "PromoEnd" twice.
TEST_F(EnemiesOnGame0, TwoRaisesOfTheCutscenesEndMakeOnePlayerAndTwoEnemies) {
    engine.Frame(1.0f / 30.0f);
    game::EventManager::TriggerEvent("PromoEnd");
    game::EventManager::TriggerEvent("PromoEnd");
    Frames(3);
    EXPECT_EQ(scene().FindObjectsOfType<game::FPSController>().size(), 1u);
    ASSERT_EQ(Enemies().size(), 2u);
    EXPECT_EQ(scene().FindObjectsOfType<game::BotHelper>().size(), 1u);
    std::set<std::string> names;
    for (auto* bot : Enemies()) names.insert(bot->_Name);
    EXPECT_EQ(names, (std::set<std::string>{"Crone", "Elder"}));
}

// Patrol in "ghost": between them the two enemies stand at every waypoint, and the player standing
// in the open is never caught. Waypoints are drawn uniformly at random, one walk at a time, and the
// house has 28 of them: ten minutes leave some unvisited on most seeds, so the run goes on (up to
// half an hour) until every one was visited, and prints how long that took.
TEST_F(EnemiesOnGame0, GhostPatrolVisitsEveryWaypointAndCatchesNobody) {
    StartPlay();
    const std::vector<glm::vec3> waypoints = MarkerPositions("PointBot");
    std::vector<bool> visited(waypoints.size(), false);
    std::size_t count = 0;
    int frame = 0;
    const int limit = 30 * 60 * 30;
    for (; frame < limit && count < waypoints.size(); ++frame) {
        engine.Frame(1.0f / 30.0f);
        for (game::BotController* bot : Enemies()) {
            for (std::size_t i = 0; i < waypoints.size(); ++i) {
                if (visited[i] || glm::distance(bot->transform().position(), waypoints[i]) >= 1.3f) continue;
                visited[i] = true;
                ++count;
            }
        }
        if (frame == 10 * 60 * 30)
            std::printf("after 10 minutes: %zu of %zu waypoints visited\n", count, waypoints.size());
        ASSERT_EQ(game::FPSController::instance->PlayerState, "norm") << "caught at frame " << frame;
    }
    std::printf("every waypoint visited after %.1f minutes of patrol\n", frame / 30.0 / 60.0);
    for (std::size_t i = 0; i < waypoints.size(); ++i)
        EXPECT_TRUE(visited[i]) << "waypoint " << i << " at " << waypoints[i].x << ", " << waypoints[i].y
                                << ", " << waypoints[i].z << " never visited";
}

// A noise: both enemies leave what they were doing and walk towards where the player stands.
TEST_F(EnemiesOnGame0, ANoiseDrawsBothEnemiesTowardsThePlayer) {
    StartPlay();
    Seconds(5);
    const glm::vec3 noise = Player().transform().position();
    // What breaking a crate raises.
    game::EventManager::TriggerEvent("CallEnemy");
    for (game::BotController* bot : Enemies()) {
        EXPECT_EQ(bot->_State, 1) << bot->_Name;
        EXPECT_LT(glm::distance(bot->_GoTo, noise), 0.01f) << bot->_Name << " heads elsewhere";
    }
    // Each walks the house's paths to the place of the noise ("ghost": it sees no one there).
    for (game::BotController* bot : Enemies()) {
        EXPECT_GE(Until(40, [&] { return glm::distance(bot->transform().position(), noise) < 2.0f; }), 0.0f)
            << bot->_Name << " did not come to the noise";
        EXPECT_FALSE(bot->_isPlayerVisible) << "a noise does not start tracking";
    }
}

// Sight, chase, catch, the kill cutscene, the life-loss screen, the respawn, and play goes on;
// then the catch on the last life ends the run.
TEST_F(EnemiesOnGame0, ACatchCostsALifeAndTheLastCatchEndsTheRun) {
    game::VariblesGlobal::_GameMode = "norm";
    StartPlay();
    game::VariblesGlobal::_Lifes = 2;
    game::BotController& elder = Enemy("Elder");
    const glm::vec3 spawn = scene().FindObjectOfType<game::SpawnPlayer>()->transform().position();
    PlacePlayer({6.5f, -3.0f, -3.5f});  // the basement, a few metres from the Elder's spawn
    elder.TeleportTo(scene().FindObjectOfType<game::SpawnElder>()->transform().position() +
                     glm::vec3(0, 1, 0));
    Frames(1);
    FacePlayer(elder);
    ASSERT_GE(Until(3, [&] { return elder._isPlayerVisible; }), 0.0f) << "the Elder never saw the player";
    ASSERT_GE(Until(10, [&] { return Player().PlayerState == "dead"; }), 0.0f)
        << "the Elder never caught the player";
    EXPECT_EQ(Player()._WhoKillMe, "Elder");
    ASSERT_TRUE(elder._promoKill) << "no kill cutscene";
    const std::string cutscene = elder._promoKill->name();
    EXPECT_TRUE(cutscene == "ElderZombieKill0" || cutscene == "ElderZombieKill1") << cutscene;
    EXPECT_LT(glm::distance(Player().transform().position(), spawn), 2.0f)
        << "the player is not at the spawn point";
    // Both enemies went home at the catch.
    EXPECT_LT(glm::distance(elder.transform().position(),
                            scene().FindObjectOfType<game::SpawnElder>()->transform().position()),
              1.5f);
    const float length = cutscene == "ElderZombieKill0" ? 5.2f : 8.0f;
    Seconds(length - 0.5f);
    EXPECT_TRUE(elder._promoKill) << "the cutscene ended early";
    EXPECT_EQ(Find<game::CanvasLifeMinus>(), nullptr);
    Seconds(1.0f);
    EXPECT_FALSE(elder._promoKill) << "the cutscene outlived its time";
    game::CanvasLifeMinus* screen = Find<game::CanvasLifeMinus>();
    ASSERT_NE(screen, nullptr) << "no life-loss screen";
    EXPECT_EQ(Player().PlayerState, "norm");
    EXPECT_TRUE(game::VariblesGlobal::_GamePause);
    EXPECT_EQ(game::VariblesGlobal::_Lifes, 2) << "the life goes only after the shake";
    Seconds(3.2f);
    EXPECT_EQ(game::VariblesGlobal::_Lifes, 1);
    screen->_Close();
    Frames(2);
    EXPECT_FALSE(game::VariblesGlobal::_GamePause);
    // Play goes on: the player walks.
    const glm::vec3 at = Player().transform().position();
    engine::Input::SetKey(engine::Key::W, true);
    Seconds(1);
    engine::Input::SetKey(engine::Key::W, false);
    Frames(1);
    EXPECT_GT(glm::distance(Player().transform().position(), at), 2.0f)
        << "the player cannot move after the respawn";
    EXPECT_EQ(Player().PlayerState, "norm");

    // The last life: the same catch ends the run on the defeat path.
    PlacePlayer({6.5f, -3.0f, -3.5f});
    elder.TeleportTo(scene().FindObjectOfType<game::SpawnElder>()->transform().position() +
                     glm::vec3(0, 1, 0));
    Frames(1);
    FacePlayer(elder);
    ASSERT_GE(Until(12, [&] { return Player().PlayerState == "dead"; }), 0.0f) << "no second catch";
    Seconds(9);
    EXPECT_EQ(Find<game::CanvasLifeMinus>(), nullptr) << "a life-loss screen on the last life";
    EXPECT_EQ(game::VariblesGlobal::_Lifes, 1) << "the last catch takes no life";
    EXPECT_EQ(Player().PlayerState, "dead") << "play went on after the last life";
}

// A player hiding in the living-room wardrobe: the Elder walks right past and does not catch them.
TEST_F(EnemiesOnGame0, AHiddenPlayerIsPassedByAndNotCaught) {
    game::VariblesGlobal::_GameMode = "norm";
    StartPlay();
    PlacePlayer({-8.4f, 0.3f, -5.0f});  // in front of the wardrobe's door
    Frames(2);
    auto* wardrobe = Object("Hiding/WardrobeLiving/Body").GetComponent<game::ShkaffHide>();
    ASSERT_NE(wardrobe, nullptr);
    wardrobe->_Action();
    ASSERT_EQ(Player().PlayerState, "hide");
    EXPECT_NE(Find<game::CanvasHidePlayer>(), nullptr);
    game::BotController& elder = Enemy("Elder");
    // Its patrol leads it through the living room, past the wardrobe.
    elder.TeleportTo({-6.5f, 0.3f, -1.0f});
    elder._GoTo = {-7.6f, 0.3f, -7.0f};
    elder._NavMeshAgent->SetDestination(elder._GoTo);
    elder._State = 1;
    elder._timerState1 = 2.0f;
    float closest = 1e9f;
    for (int frame = 0; frame < 8 * 30; ++frame) {
        engine.Frame(1.0f / 30.0f);
        closest =
            std::min(closest, glm::distance(elder.transform().position(), Player().transform().position()));
        ASSERT_EQ(Player().PlayerState, "hide") << "caught in the wardrobe";
    }
    EXPECT_LT(closest, elder._DistanceAttack) << "the Elder never came within reach";
    EXPECT_FALSE(elder._isPlayerVisible);
}

}  // namespace
}  // namespace test
