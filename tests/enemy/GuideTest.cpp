// The hint guide walks ahead of the player towards the item along the mesh, never through walls.
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "engine/resources/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/enemy/BotHelper.h"
#include "game/player/FPSController.h"
#include "tests/enemy/EnemyWorld.h"

namespace test {
namespace {

// The scene, not the fixture, owns the item, so a test may destroy it. The player is made before
// any guide because Make reads its position.
class Guide : public EnemyWorld {
protected:
    // A wall across z = 0 from x = -20 to x = 6: the way from the player to the item goes round it.
    Guide() {
        Box("Wall", {-7, 1.5f, 0}, {26, 3, 0.4f});
        Player({0, 0, -6});
        target = &scene().CreateObject("Item");
        target->transform().setPosition({0, 0.5f, 14});
    }
    game::BotSearchObject* Make() {
        // The guide starts at the player's own position and gets its target before its first frame
        // runs. A missing template or component gives null, which the caller has to check.
        engine::GameObject* made = engine::Instantiate("E/Bot/BotSearchObject",
                                                       player->transform().position(), glm::quat(1, 0, 0, 0));
        auto* guide = made ? made->GetComponent<game::BotSearchObject>() : nullptr;
        if (guide) guide->_Target = engine::Ref<engine::GameObject>(*target);
        return guide;
    }
    engine::GameObject* target = nullptr;
};

TEST_F(Guide, LeadsRoundTheWallAtMostThreeMetresAheadAndNoFaster) {
    game::BotSearchObject* guide = Make();
    ASSERT_NE(guide, nullptr);
    Frames(1);
    glm::vec3 last = guide->transform().position();
    float farthest = 0;
    // 120 frames are 2 s, in which 5 m/s would cover 10 m, so the 3 m limit on the lead is really
    // put to the test. One frame allows 5/60, about 0.083 m, plus a small tolerance.
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        const glm::vec3 at = guide->transform().position();
        EXPECT_LE(glm::distance(at, last), 5.0f / 60.0f + 1e-3f) << "faster than 5 m/s";
        EXPECT_FALSE(std::abs(at.z) < 0.2f && at.x < 6.0f) << "inside the wall at " << at.x;
        farthest = std::max(farthest, glm::distance(glm::vec2(at.x, at.z), glm::vec2(0, -6)));
        last = at;
    }
    // Player and item both stand at x = 0, so a guide drawn straight at the item would stay near
    // 0; a positive x means it makes for the wall's end at x = 6.
    EXPECT_GT(last.x, 1.0f) << "it does not head for the way round";
    EXPECT_LE(farthest, 3.01f);
    EXPECT_EQ(game::BotSearchObject::instance.get(), guide);
}

TEST_F(Guide, GoesWhenThePlayerIsCloseOrTheItemIsGone) {
    // The item is now 2 m from the player in both x and z, about 2.8 m in all.
    target->transform().setPosition({2, 0.5f, -4});
    Make();
    Frames(2);
    EXPECT_EQ(game::BotSearchObject::instance.get(), nullptr) << "stays with the player 2 m from the item";
    target->transform().setPosition({0, 0.5f, 14});
    Make();
    Frames(2);
    // With the item far off again the guide has to last the same two frames, so its absence after
    // the next two can be put down to the destroyed item.
    ASSERT_NE(game::BotSearchObject::instance.get(), nullptr);
    scene().Destroy(*target);
    Frames(2);
    EXPECT_EQ(game::BotSearchObject::instance.get(), nullptr) << "stays with its item gone";
}

}  // namespace
}  // namespace test
