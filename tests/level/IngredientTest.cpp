// The ingredient spawner on the real level: the first generation after play begins, and the one
// re-creation of a taken ingredient far from the player.
#include <map>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/scene/Scene.h"
#include "game/core/GameConstants.h"
#include "game/items/IngredientManager.h"
#include "game/items/InteractableItem.h"
#include "game/player/FPSController.h"
#include "tests/level/LevelWorld.h"

namespace test {
namespace {

// Plays the level in short stretches of game time and looks at what lies in it between them. An
// item's generation is told by its IngredientDestroy component, which only the first generation
// carries.
class Ingredients : public LevelWorld {
protected:
    void Seconds(float s) {
        // Runs whole frames at 30 per second and drops a fraction: 0.4 s is 12 frames, 0.25 s
        // would be 7.
        for (int i = 0; i < static_cast<int>(s * 30.0f); ++i) engine.Frame(1.0f / 30.0f);
    }
    // Items of `name` lying in the level, split by whether they are first generation.
    std::vector<game::InteractableItem*> Lying(const std::string& name, bool firstGeneration) {
        std::vector<game::InteractableItem*> out;
        for (auto* item : scene().FindObjectsOfType<game::InteractableItem>()) {
            // An item just taken may still be found while its removal is pending, so it is left
            // out of the count.
            if (item->className() != name || item->gameObject().destroyRequested()) continue;
            if ((item->gameObject().GetComponent<game::IngredientDestroy>() != nullptr) == firstGeneration)
                out.push_back(item);
        }
        return out;
    }
    // The player takes `item` as the interaction ray would, and lets it go from the hand.
    void Take(game::InteractableItem& item) {
        // Letting go straight after taking leaves the hand free for the next Take in the same
        // test.
        item._Action();
        game::InteractableItem::_DestroyObjectFromHand();
    }
    glm::vec3 PlayerAt() { return game::FPSController::instance->transform().position(); }
};

// The two waits end at 0.4 s and 0.6 s, on either side of the half second. The expected counts add
// up to 2 + 3 + 7 * 2 = 19.
TEST_F(Ingredients, NineteenAppearHalfASecondAfterPlayBeginsAtIngredientMarkers) {
    StartPlay();
    Seconds(0.4f);
    EXPECT_TRUE(Lying("Grenade", true).empty()) << "nothing before half a second";
    Seconds(0.2f);
    const std::map<std::string, int> expected = {{"Thread", 2},
                                                 {"Grenade", 3},
                                                 {"insulatingTape", 2},
                                                 {"DetectorDvijeniyaLegs", 2},
                                                 {"DetectorDvijeniyaHead", 2},
                                                 {"Ingredient", 2},
                                                 {"EmptyBottle", 2},
                                                 {"Rag", 2},
                                                 {"BottleFire", 2}};
    std::map<std::string, int> found;
    for (auto* marker : scene().FindObjectsOfType<game::IngredientDestroy>()) ++found[marker->_Name];
    // Comparing whole maps also catches an ingredient whose name is not expected, not just a wrong
    // count.
    EXPECT_EQ(found, expected);
    const auto markers = MarkerPositions("IngredientManagerSpawn");
    for (const auto& [name, count] : expected) {
        for (game::InteractableItem* item : Lying(name, true)) {
            float nearest = 1e9f;
            for (glm::vec3 m : markers) {
                // Only the distance on the ground plan counts, so an item lying higher or lower
                // than its marker still passes.
                glm::vec2 flat(item->transform().position().x - m.x, item->transform().position().z - m.z);
                nearest = std::min(nearest, glm::length(flat));
            }
            EXPECT_LT(nearest, 3.0f) << name << " far from every ingredient marker";
        }
    }
}

TEST_F(Ingredients, ATakenGrenadeComesBackOnceFortyUnitsAwayAndNotWhileHidden) {
    StartPlay();
    Seconds(0.6f);
    ASSERT_EQ(Lying("Grenade", true).size(), 3u);

    Take(*Lying("Grenade", true)[0]);
    // The checks fall at 0.9 s and 1.2 s after the taking, on either side of one second.
    Seconds(0.9f);
    EXPECT_TRUE(Lying("Grenade", false).empty()) << "not before a second";
    Seconds(0.3f);
    const auto second = Lying("Grenade", false);
    ASSERT_EQ(second.size(), 1u);
    // One unit of slack under the forty, since an item need not lie exactly on its marker.
    EXPECT_GE(glm::distance(second[0]->transform().position(), PlayerAt()), 39.0f);

    Take(*second[0]);
    Seconds(1.5f);
    EXPECT_TRUE(Lying("Grenade", false).empty()) << "a re-created grenade is not re-created again";
    // Only the grenade taken first is gone from the original three; taking the re-created one left
    // the others alone.
    EXPECT_EQ(Lying("Grenade", true).size(), 2u);

    // The state is set before the item is taken. The wait of 1.5 s is longer than the 1.2 s within
    // which the first grenade had come back.
    game::FPSController::instance->PlayerState = game::PlayerStateConstants::Hide;
    Take(*Lying("Grenade", true)[0]);
    Seconds(1.5f);
    EXPECT_TRUE(Lying("Grenade", false).empty()) << "taken while hidden: not replaced";
}

}  // namespace
}  // namespace test
