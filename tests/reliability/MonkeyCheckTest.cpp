// The monkey's check of a runaway object count measures each scene against its own start, also
// when the frame it checks is the one that changed the scene (a level entered from the menus).
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/main/Monkey.h"

namespace {

void Fill(engine::Scene& scene, int objects) {
    for (int i = 0; i < objects; ++i) scene.CreateObject("Prop" + std::to_string(i));
}

TEST(MonkeyCheck, ALevelEnteredFromAMenuIsMeasuredAgainstItsOwnStart) {
    engine::Scene menu("GameMode");
    Fill(menu, 28);
    engine::Scene level("Game0");
    Fill(level, 2500);  // more than the menu's start allows a scene to grow to

    game::Monkey monkey(11);
    monkey.Plan(menu);
    EXPECT_EQ(monkey.Check(menu, 0.1), "");
    // The frame ran into the level: its check comes before the monkey plans a frame there.
    EXPECT_EQ(monkey.Check(level, 0.2), "");

    Fill(level, 4 * 2500 + 2000);
    EXPECT_NE(monkey.Check(level, 0.3).find("object count ran away"), std::string::npos);
}

}  // namespace
