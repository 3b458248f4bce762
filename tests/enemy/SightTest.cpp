// What an enemy's sight test finds, by mode, distance, angle, occluder, player state and tracking.
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/navigation/NavMeshAgent.h"
#include "game/core/VariblesGlobal.h"
#include "game/enemy/BotController.h"
#include "game/player/FPSController.h"
#include "tests/enemy/EnemyWorld.h"

namespace test {
namespace {

using game::Sighting;

struct SightCase {
    const char* name;
    const char* mode;
    float distance;  // metres, horizontal, from the enemy to the player's feet
    float angle;     // degrees to the right of the enemy's forward direction
    bool wall;       // a wall stands half way between them
    const char* playerState;
    bool tracking;
    Sighting expected;
};

std::ostream& operator<<(std::ostream& out, const SightCase& c) {
    return out << c.name;
}

class Sight : public EnemyWorld, public ::testing::WithParamInterface<SightCase> {
protected:
    // The enemy at the origin facing +Z, frozen so only the test runs its sight test.
    game::BotController& FrozenEnemy() {
        game::BotController& bot = Crone({0, 0, 0});
        bot.setEnabled(false);
        bot.gameObject().GetComponent<engine::NavMeshAgent>()->setEnabled(false);
        bot.transform().setPosition({0, 0, 0});
        bot.transform().setRotation(glm::quat(1, 0, 0, 0));
        return bot;
    }
    static glm::vec3 At(float distance, float angle) {
        const float a = glm::radians(angle);
        return {distance * std::sin(a), 0.0f, distance * std::cos(a)};
    }
};

TEST_P(Sight, FindsThePlayerOrNot) {
    const SightCase& c = GetParam();
    game::VariblesGlobal::_GameMode = c.mode;
    Player({0, 0, -20});
    game::BotController& bot = FrozenEnemy();
    const glm::vec3 feet = At(c.distance, c.angle);
    if (c.wall) {
        const glm::vec3 mid = feet * 0.5f;
        engine::GameObject& wall = Box("Wall", {mid.x, 1.5f, mid.z}, {4, 3, 0.2f});
        wall.transform().setRotation(glm::angleAxis(glm::radians(c.angle), glm::vec3(0, 1, 0)));
    }
    PlacePlayer(feet);
    Frames(1);  // the physics world takes the new places
    player->PlayerState = c.playerState;
    bot._isPlayerVisible = c.tracking;
    EXPECT_EQ(bot.LookForPlayer(), c.expected);
    const bool seen = c.expected != Sighting::None;
    EXPECT_EQ(player->_EnemySeeYou, seen);
    EXPECT_EQ(bot._isPlayerVisible, seen || c.tracking);
}

const SightCase kSightCases[] = {
    {"norm_ahead_seen", "norm", 10, 0, false, "norm", false, Sighting::Seen},
    {"norm_behind_a_wall", "norm", 10, 0, true, "norm", false, Sighting::None},
    // The limit is the whole view angle (90 in "norm"), not half of it.
    {"norm_60_degrees_off", "norm", 10, 60, false, "norm", false, Sighting::Seen},
    {"norm_85_degrees_off", "norm", 10, 85, false, "norm", false, Sighting::Seen},
    {"norm_100_degrees_off", "norm", 10, 100, false, "norm", false, Sighting::None},
    {"norm_behind_while_tracking", "norm", 10, 170, false, "norm", true, Sighting::Seen},
    {"norm_tracking_still_needs_the_ray", "norm", 10, 170, true, "norm", true, Sighting::None},
    {"norm_beyond_35", "norm", 36, 0, false, "norm", false, Sighting::None},
    {"norm_within_35", "norm", 33, 0, false, "norm", false, Sighting::Seen},
    {"easy_beyond_25", "easy", 27, 0, false, "norm", false, Sighting::None},
    {"easy_70_degrees", "easy", 10, 70, false, "norm", false, Sighting::Seen},
    {"easy_80_degrees", "easy", 10, 80, false, "norm", false, Sighting::None},
    {"hard_38_metres", "hard", 38, 0, false, "norm", false, Sighting::Seen},
    {"hard_105_degrees", "hard", 10, 105, false, "norm", false, Sighting::Seen},
    {"ghost_never_sees", "ghost", 1.5f, 0, false, "norm", false, Sighting::None},
    {"ghost_never_sees_even_tracking", "ghost", 5, 0, false, "norm", true, Sighting::None},
    {"close_is_a_catch", "norm", 1.5f, 0, false, "norm", false, Sighting::Caught},
    {"close_behind_a_wall_is_not", "norm", 1.6f, 0, true, "norm", false, Sighting::None},
    {"hidden_player", "norm", 1.5f, 0, false, "hide", false, Sighting::None},
    {"dead_player", "norm", 1.5f, 0, false, "dead", false, Sighting::None},
    {"won_player", "norm", 1.5f, 0, false, "win", false, Sighting::None},
};

INSTANTIATE_TEST_SUITE_P(Table, Sight, ::testing::ValuesIn(kSightCases),
                         [](const auto& info) { return std::string(info.param.name); });

class SightEdge : public Sight {};

// The catch needs the distance strictly below the catch distance.
TEST_F(SightEdge, ExactlyTheCatchDistanceIsNotACatch) {
    Player({0, 0, -20});
    game::BotController& bot = FrozenEnemy();
    PlacePlayer({0, 0, 1.7f});
    Frames(1);
    const float apart = glm::distance(bot.transform().position(), player->transform().position());
    bot._DistanceAttack = apart;
    EXPECT_EQ(bot.LookForPlayer(), Sighting::Seen);
    bot._DistanceAttack = std::nextafter(apart, 10.0f);
    EXPECT_EQ(bot.LookForPlayer(), Sighting::Caught);
}

TEST_F(SightEdge, AnEnemyThatMustNotAttackNeverSees) {
    Player({0, 0, -20});
    game::BotController& bot = FrozenEnemy();
    bot._DontAttackPlayer = true;
    PlacePlayer({0, 0, 1.5f});
    Frames(1);
    EXPECT_EQ(bot.LookForPlayer(), Sighting::None);
}

// A pausing screen (backpack, settings) opened in an enemy's view and reach does not save the player.
TEST_F(SightEdge, APauseDoesNotStopACatch) {
    Player({0, 0, -20});
    game::BotController& bot = FrozenEnemy();
    PlacePlayer({0, 0, 1.5f});
    Frames(1);
    game::VariblesGlobal::_GamePause = true;
    bot.setEnabled(true);
    Frames(2);
    EXPECT_EQ(player->PlayerState, "dead");
    EXPECT_EQ(player->_WhoKillMe, "Crone");
}

}  // namespace
}  // namespace test
