// How an enemy moves between its states: noises, the proxy point, standing and watching, holding
// back, going home, pause, the player's win, tracking running out, knock-down and return.
#include <cctype>
#include <functional>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/core/EventManager.h"
#include "game/core/VariblesGlobal.h"
#include "game/enemy/BotController.h"
#include "game/enemy/BotEnemyRagDoll.h"
#include "game/enemy/BotHelper.h"
#include "game/player/FPSController.h"
#include "tests/enemy/EnemyWorld.h"

namespace test {
namespace {

const glm::vec3 kHome{-10, 0, -10};
// A block 3 m high with no way up: a player on it is out of the enemies' reach.
const glm::vec3 kBlock{12, 1.5f, 12};

class States : public EnemyWorld {
public:
    States() {
        game::VariblesGlobal::_GameMode = "ghost";  // nobody is seen unless a case says so
        Box("Block", kBlock, {4, 3, 4});
        Player({5, 0, 5});
        bot = &Crone(kHome);
    }
    void PlayerOnTheBlock() { PlacePlayer(kBlock + glm::vec3(0, 1.5f, 0)); }
    using EnemyWorld::Frames;
    using EnemyWorld::player;
    using EnemyWorld::scene;
    game::BotController* bot = nullptr;
};

struct InstantCase {
    const char* name;
    std::function<void(States&, game::BotController&)> act;
    int state;
    const char* botState;
};

std::ostream& operator<<(std::ostream& out, const InstantCase& c) {
    return out << c.name;
}

class Transitions : public States, public ::testing::WithParamInterface<InstantCase> {};

const InstantCase kTransitions[] = {
    {"a noise with the player reachable: walk there, then stand 2 s",
     [](States&, game::BotController&) { game::EventManager::TriggerEvent("CallEnemy"); }, 1, "norm"},
    {"a noise with the player out of reach: walk to the proxy",
     [](States& w, game::BotController&) {
         w.PlayerOnTheBlock();
         w.Frames(2);
         game::EventManager::TriggerEvent("CallEnemy");
     },
     3, "norm"},
    {"out of reach and no proxy: patrol on",
     [](States& w, game::BotController& b) {
         w.PlayerOnTheBlock();
         game::BotHelper::instance->gameObject().scene().Destroy(game::BotHelper::instance->gameObject());
         w.Frames(2);
         b._State = 1;
         b._GoToPlayer();
     },
     0, "norm"},
    {"a noise while knocked down changes nothing",
     [](States&, game::BotController& b) {
         b._State = 4;
         b._botState = "dead";
         game::EventManager::TriggerEvent("CallEnemy");
     },
     4, "dead"},
    {"the player's death sends a waiting enemy home",
     [](States&, game::BotController& b) {
         b._State = 5;
         b._botState = "wait";
         game::EventManager::TriggerEvent("PlayerDead");
     },
     0, "norm"},
    {"the player's death leaves a knocked-down enemy where it lies",
     [](States&, game::BotController& b) {
         b._State = 3;
         b._botState = "dead";
         game::EventManager::TriggerEvent("PlayerDead");
     },
     3, "dead"},
    {"heading for the player with no player does nothing",
     [](States& w, game::BotController& b) {
         w.scene().Destroy(w.player->gameObject());
         w.Frames(1);
         b._State = 4;
         b._GoToPlayer();
     },
     4, "norm"},
};

TEST_P(Transitions, WhatEachCallLeadsTo) {
    const InstantCase& c = GetParam();
    game::BotController& b = *bot;
    b.TeleportTo(glm::vec3(3, 0, -3));
    Frames(1);
    c.act(*this, b);
    EXPECT_EQ(b._State, c.state);
    EXPECT_EQ(b._botState, c.botState);
    EXPECT_FALSE(b._isPlayerVisible);
    const bool home = glm::distance(b.transform().position(), kHome + glm::vec3(0, 1, 0)) < 1.01f;
    EXPECT_EQ(home, std::string(c.name).find("sends") != std::string::npos) << "home or not";
    if (c.state == 1) {
        EXPECT_LT(glm::distance(b._GoTo, player->transform().position()), 0.01f);
    }
    if (c.state == 3 && b._botState == "norm") {
        EXPECT_LT(glm::distance(b._GoTo, game::BotHelper::instance->transform().position()), 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Transitions, ::testing::ValuesIn(kTransitions), [](const auto& info) {
    std::string n;
    for (char ch : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return n;
});

// Out of reach: the enemy walks to the proxy's point, stands 2 s turned to the player, then tracks.
TEST_F(States, TheProxyPointLeadsToStandingThenTracking) {
    PlayerOnTheBlock();
    Seconds(1.5f);  // the proxy re-targets once a second
    game::EventManager::TriggerEvent("CallEnemy");
    ASSERT_EQ(bot->_State, 3);
    const double start = engine::Time::time();
    while (bot->_State == 3 && engine::Time::time() - start < 30) Frames(1);
    ASSERT_EQ(bot->_State, 4) << "never reached the proxy's point";
    EXPECT_LT(glm::distance(bot->transform().position(), bot->_GoTo), 1.3f);
    Seconds(1.9f);
    EXPECT_EQ(bot->_State, 4);
    EXPECT_FALSE(bot->_isPlayerVisible);
    Seconds(0.2f);
    EXPECT_TRUE(bot->_isPlayerVisible) << "no tracking after standing";
}

// Holding back (the farther of two touching enemies) shows only once it tracks the player.
TEST_F(States, AWaitingEnemyStandsThreeSecondsWhenItTracks) {
    bot->_botState = "wait";
    bot->_timerState5 = 3.0f;
    Seconds(1);
    EXPECT_EQ(bot->_botState, "wait");
    EXPECT_NE(bot->_State, 5) << "a wait takes effect only while tracking";
    bot->_isPlayerVisible = true;
    bot->_playerVisibilityTimer = 0;
    bot->_playerVisibilityThreshold = 10;  // tracking outlasts the stand
    Frames(1);
    EXPECT_EQ(bot->_State, 5);
    Seconds(2.8f);
    EXPECT_EQ(bot->_botState, "wait");
    Seconds(0.4f);
    EXPECT_EQ(bot->_botState, "norm");
    EXPECT_NE(bot->_State, 5);
}

// Tracking lasts the mode's threshold after the last sighting; the "sees you" flag 0.2 s.
TEST_F(States, TrackingRunsOutAfterTheThreshold) {
    bot->_isPlayerVisible = true;
    bot->_playerVisibilityTimer = 0;
    player->_EnemySeeYou = true;
    Seconds(0.15f);
    EXPECT_TRUE(player->_EnemySeeYou);
    Seconds(0.1f);
    EXPECT_FALSE(player->_EnemySeeYou);
    EXPECT_TRUE(bot->_isPlayerVisible);
    Seconds(2.8f);  // "ghost": 3 s
    EXPECT_FALSE(bot->_isPlayerVisible);
    EXPECT_EQ(bot->_State, 1) << "a last look for the player";
}

TEST_F(States, PauseStopsTheEnemyAndItWalksOnAfterwards) {
    bot->_GoTo = {10, 0, -10};
    bot->_NavMeshAgent->SetDestination(bot->_GoTo);
    bot->_State = 1;
    Seconds(1);
    game::VariblesGlobal::_GamePause = true;
    Frames(1);
    const glm::vec3 stopped = bot->transform().position();
    Seconds(2);
    EXPECT_LT(glm::distance(bot->transform().position(), stopped), 0.01f);
    game::VariblesGlobal::_GamePause = false;
    Seconds(2);
    EXPECT_LT(glm::distance(bot->transform().position(), bot->_GoTo),
              glm::distance(stopped, bot->_GoTo) - 2.0f);
}

TEST_F(States, TheEnemyLeavesWhenThePlayerWins) {
    player->PlayerState = "win";
    Frames(1);
    EXPECT_FALSE(bot->gameObject().activeSelf());
}

// Knocked down: the ragdoll lies where the enemy stood and brings it back only when the player
// is neither near nor looking.
TEST_F(States, AKnockedDownEnemyReturnsOnlyOutOfThePlayersSight) {
    bot->TeleportTo({-10, 0, 10});
    Frames(1);
    bot->_isPlayerVisible = true;
    bot->_DropRagdoll(glm::vec3(0, 0, 1), 100, 1.0f);
    EXPECT_EQ(bot->_botState, "dead");
    EXPECT_FALSE(bot->gameObject().activeSelf());
    game::BotEnemyRagDoll* ragdoll = scene().FindObjectOfType<game::BotEnemyRagDoll>();
    ASSERT_NE(ragdoll, nullptr);
    // The player looks at it from 15 m: it stays down however long it waits.
    PlacePlayer({-10, 0, -5});
    player->transform().setRotation(glm::quat(1, 0, 0, 0));
    Seconds(3);
    EXPECT_FALSE(bot->gameObject().activeSelf());
    // Turned away: it gets up.
    player->bodyRotationX = 180;
    player->transform().setRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    Seconds(1);
    EXPECT_TRUE(bot->gameObject().activeSelf());
    EXPECT_EQ(bot->_botState, "norm");
    EXPECT_FALSE(bot->_isPlayerVisible);
    EXPECT_EQ(scene().FindObjectOfType<game::BotEnemyRagDoll>(), nullptr);
}

// Two enemies bumping into each other: the one farther from the player holds back.
TEST_F(States, OfTwoTouchingEnemiesTheFartherHoldsBack) {
    bot->TeleportTo({-20, 0, 20});  // apart first, so that they meet below
    Frames(2);
    game::BotController& other = Crone(kHome);
    bot->TeleportTo({0, 0, -4});
    other.TeleportTo({0, 0, -3.6f});  // nearer the player at (5, 0, 5)
    Frames(3);
    EXPECT_EQ(bot->_botState, "wait");
    EXPECT_FLOAT_EQ(bot->_timerState5, 3.0f);
    EXPECT_EQ(other._botState, "norm");
}

TEST_F(States, WithoutARagdollAKnockDownIsIgnored) {
    bot->_RagDollPath.clear();
    bot->_DropRagdoll(glm::vec3(0, 0, 1), 100, 1.0f);
    EXPECT_EQ(bot->_botState, "norm");
    EXPECT_TRUE(bot->gameObject().activeSelf());
}

}  // namespace
}  // namespace test
