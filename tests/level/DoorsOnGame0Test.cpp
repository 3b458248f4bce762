// The doors of Game0 with the real enemies on their rounds: the enemies open the doors on their way,
// and a door whose lock still stands is never opened by them (its lock carves the way shut, and the
// door's own refusal is in tests/mechanisms).
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "game/enemy/BotController.h"
#include "game/items/Door.h"
#include "tests/level/LevelWorld.h"

namespace test {
namespace {

using DoorsOnGame0 = LevelWorld;

TEST_F(DoorsOnGame0, EnemiesOpenTheDoorsOnTheirRoundsButNotTheLockedOnes) {
    StartPlay();
    ASSERT_EQ(scene().FindObjectsOfType<game::BotController>(true).size(), 2u);
    std::map<std::string, game::Door*> doors;
    for (game::Door* door : scene().FindObjectsOfType<game::Door>()) doors[door->gameObject().name()] = door;
    ASSERT_FALSE(doors.empty());
    std::map<std::string, bool> locked;
    for (const auto& [name, door] : doors) locked[name] = static_cast<bool>(door->_Lock);
    std::map<std::string, int> openings;
    for (int frame = 0; frame < 3 * 60 * 30; ++frame) {
        std::map<std::string, bool> before;
        for (const auto& [name, door] : doors) before[name] = door->_Open;
        engine.Frame(1.0f / 30.0f);
        for (const auto& [name, door] : doors) {
            if (door->_Open && !before[name]) ++openings[name];
        }
    }
    int opened = 0;
    for (const auto& [name, count] : openings) {
        std::printf("[doors] %s opened %d times\n", name.c_str(), count);
        EXPECT_FALSE(locked[name]) << name << " opened while its lock stands";
        opened += count;
    }
    EXPECT_GT(opened, 0) << "no enemy opened a door in three minutes of rounds";
}

}  // namespace
}  // namespace test
