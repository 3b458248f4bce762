// How the autoplayer judges a way against the enemies, in a small room with the real enemy: the head
// start it keeps is counted along the enemy's own walk (round a wall, not through it), and a wall
// takes the player out of the enemy's sight.
#include <gtest/gtest.h>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavQuery.h"
#include "game/enemy/BotController.h"
#include "game/main/autoplay/Evasion.h"
#include "tests/enemy/EnemyWorld.h"

namespace test {
namespace {

using game::autoplay::Enemy;
using game::autoplay::FirstStretch;
using game::autoplay::HeadStart;
using game::autoplay::InEnemySight;

engine::NavPath Straight(glm::vec3 from, glm::vec3 to) {
    return {engine::NavPathStatus::Complete, {from, to}};
}

class Evasion : public EnemyWorld {
protected:
    Enemy Seen(const game::BotController& bot) {
        return {&bot, bot.transform().position(), bot._NavMeshAgent->speed(), true};
    }
};

TEST_F(Evasion, TheHeadStartIsWhatTheNearestEnemyStillHasToWalkWhenThePlayerGetsThere) {
    game::BotController& crone = Crone({-8, 0, 0});
    const Enemy enemy = Seen(crone);
    struct Case {
        const char* way;
        glm::vec3 from, to;
        bool safe;
    };
    const Case cases[] = {
        {"straight away from it", {-4, 0, 0}, {8, 0, 0}, true},
        {"straight at it", {0, 0, 0}, {-14, 0, 0}, false},
        {"across in front of it, close", {-7, 0, -6}, {-7, 0, 6}, false},
        {"across in front of it, far off", {10, 0, -6}, {10, 0, 6}, true},
    };
    for (const Case& c : cases) {
        const float lead = HeadStart(Straight(c.from, c.to), {enemy}, 0.0f, 0.0f);
        EXPECT_EQ(lead >= 3.0f, c.safe) << c.way << ": head start " << lead;
    }
    // Waiting at the end of a way gives the enemy that much more time to come.
    const engine::NavPath away = Straight({-4, 0, 0}, {8, 0, 0});
    EXPECT_LT(HeadStart(away, {enemy}, 0.0f, 20.0f), 0.0f);
    // No enemy, no danger.
    EXPECT_GT(HeadStart(away, {}, 0.0f, 0.0f), 100.0f);
}

TEST_F(Evasion, AWallBetweenMakesTheEnemyWalkRoundAndHidesThePlayer) {
    Box("Wall", {-5, 1.5f, 0}, {0.4f, 3, 30});
    game::BotController& crone = Crone({-8, 0, 0});
    const Enemy enemy = Seen(crone);
    // Three metres from the enemy as the crow flies, over fifteen on foot.
    const engine::NavPath beyond = Straight({-3, 0, -2}, {-3, 0, 2});
    EXPECT_GT(HeadStart(beyond, {enemy}, 0.0f, 0.0f), 3.0f);
    EXPECT_FALSE(InEnemySight(enemy, {-3, 1.35f, 0}));
    EXPECT_TRUE(InEnemySight(enemy, {-7, 1.35f, 5}));
    // As if it stood past the wall's end, it sees that spot again.
    EXPECT_TRUE(InEnemySight(enemy, {-3, 1.35f, 0}, {-5, 0, 17}));
}

TEST(EvasionStretch, TheFirstStretchOfAWayEndsThatFarAlongItOrAtItsEnd) {
    const engine::NavPath way{engine::NavPathStatus::Complete, {{0, 0, 0}, {4, 0, 0}, {4, 0, 6}}};
    struct Case {
        float metres;
        glm::vec3 end;
    };
    for (const Case& c : {Case{2, {2, 0, 0}}, Case{4, {4, 0, 0}}, Case{7, {4, 0, 3}}, Case{50, {4, 0, 6}}}) {
        const glm::vec3 end = FirstStretch(way, c.metres).corners.back();
        EXPECT_NEAR(glm::distance(end, c.end), 0.0f, 1e-4f) << c.metres << " m";
    }
}

}  // namespace
}  // namespace test
