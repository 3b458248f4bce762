/*
 * Plays the test room from the cutscene onwards with simulated keys and mouse, then compares the
 * game's global variables, singletons and scene objects with what a player should find. Each test
 * loads the room through StartRoom and gets its player either by skipping the cutscene or by
 * letting it run out. Steps within a test build on each other, so a failed pickup or walk ends the
 * test through ASSERT.
 */
#include <map>
#include <string>

#include <glm/geometric.hpp>

#include "PlayTestWorld.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Joystick.h"
#include "game/core/VariblesGlobal.h"
#include "game/items/BackpackManager.h"
#include "game/items/CanvasBackPack.h"
#include "game/items/InteractableItem.h"
#include "game/player/CanvasFPSController.h"
#include "game/player/FPSController.h"
#include "game/story/PromoStart.h"

namespace {

using game::VariblesGlobal;

class ScriptedRun : public test::PlayTestWorld {};

// The order of pickups matters. The backpack comes first because using it creates the
// BackpackManager, the axe then fills the hand, G empties it, the rope fills it again, and so the
// key has only the backpack to go to.
TEST_F(ScriptedRun, FindTheBackpackCarryThreeItemsDropOneAndOpenTheBackpack) {
    StartRoom("desktop");
    ASSERT_NE(engine.scene().FindObjectOfType<game::PromoStart>(), nullptr) << "the start cutscene plays";
    EXPECT_TRUE(VariblesGlobal::_GamePause);
    EXPECT_EQ(game::FPSController::instance.get(), nullptr);
    SkipCutscene();
    ASSERT_NE(game::FPSController::instance.get(), nullptr);
    EXPECT_EQ(engine.scene().FindObjectOfType<game::PromoStart>(), nullptr);
    EXPECT_FALSE(VariblesGlobal::_GamePause);
    EXPECT_NEAR(player().transform().position().y, 0.75f, 0.1f) << "standing on the floor";

    ASSERT_TRUE(PickUp("Backpack"));
    ASSERT_NE(game::BackpackManager::instance.get(), nullptr) << "using the backpack starts the store";
    EXPECT_TRUE(hud()._BakcPackActivate);
    EXPECT_EQ(WorldItem("Backpack"), nullptr);

    ASSERT_TRUE(PickUp("Axe"));
    EXPECT_EQ(VariblesGlobal::_ItemInHand, "Axe");
    EXPECT_EQ(player().FPSHand->transform().children().size(), 1u) << "the hand copy";
    // Taken before G is pressed, because the player walks on to the rope and the key before the
    // axe's resting place is compared with it.
    const glm::vec3 dropAt = player().transform().position();
    Press(engine::Key::G);
    EXPECT_EQ(VariblesGlobal::_ItemInHand, "");
    ASSERT_TRUE(PickUp("Rope")) << "an empty hand takes the next item";
    ASSERT_TRUE(PickUp("KeyYellow")) << "with the hand full it goes into the backpack";

    Press(engine::Key::U);
    Frames(2);

    EXPECT_EQ(VariblesGlobal::_ItemInHand, "Rope");
    // Copied into an ordered map so that the whole content is compared at once: one yellow key,
    // and neither the rope in the hand nor the dropped axe.
    const std::map<std::string, int> stored(game::BackpackManager::instance->items.begin(),
                                            game::BackpackManager::instance->items.end());
    EXPECT_EQ(stored, (std::map<std::string, int>{{"KeyYellow", 1}}));
    game::InteractableItem* axe = WorldItem("Axe");
    ASSERT_NE(axe, nullptr) << "the dropped axe lies in the world";
    EXPECT_LT(glm::length(glm::vec2(axe->transform().position().x - dropAt.x,
                                    axe->transform().position().z - dropAt.z)),
              0.05f);
    EXPECT_NEAR(axe->transform().position().y, 0.0f, 0.05f) << "at the player's feet";

    game::CanvasBackPack* screen = game::CanvasBackPack::instance.get();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(VariblesGlobal::_GamePause);
    // Each tile becomes one string. A filled one reads name:icon:count and an empty one just its
    // name, so a single comparison covers order, content and the number of slots.
    std::vector<std::string> tiles;
    for (engine::Transform* tile : screen->_Container->transform().children()) {
        std::string name(tile->gameObject().name());
        if (auto* filled = tile->gameObject().GetComponent<game::CanvasBackPackItem>()) {
            name += ":" + filled->_Ico->sprite + ":" + filled->_TextCount->text;
        }
        tiles.push_back(name);
    }
    EXPECT_EQ(tiles,
              (std::vector<std::string>{"CanvasBackPackItem:Icons/KeyYellow:1", "CanvasBackPackItemNull",
                                        "CanvasBackPackItemNull", "CanvasBackPackItemNull"}));

    // Paused: walking does nothing.
    const glm::vec3 before = player().transform().position();
    // Thirty frames are half a second of holding W, enough to move well past the 0.01 tolerance if
    // the pause did not hold.
    engine::Input::SetKey(engine::Key::W, true);
    Frames(30);
    engine::Input::SetKey(engine::Key::W, false);
    EXPECT_LT(glm::distance(player().transform().position(), before), 0.01f);
}

// Both passes run in the same fixture, so the second one also loads the room over a game that has
// already been played.
TEST_F(ScriptedRun, SkippingTheCutsceneOrWatchingItToTheEndGivesOnePlayerAndOneHud) {
    for (const bool skip : {true, false}) {
        SCOPED_TRACE(skip ? "skipped" : "watched");
        StartRoom("mobile");
        if (skip) {
            SkipCutscene();
        } else {
            // 360 frames, or six seconds of game time, with no input at all.
            Frames(6 * 60);  // the camera's move ends the cutscene
        }
        EXPECT_EQ(engine.scene().FindObjectsOfType<game::FPSController>().size(), 1u);
        EXPECT_EQ(engine.scene().FindObjectsOfType<game::CanvasFPSController>().size(), 1u);
        EXPECT_EQ(engine.scene().FindObjectOfType<game::PromoStart>(), nullptr);
        EXPECT_FALSE(VariblesGlobal::_GamePause);
    }
}

TEST_F(ScriptedRun, TheLowPassageCrouchesThePlayerAndLetsHimStandBeyondIt) {
    StartRoom("desktop");
    SkipCutscene();
    // WalkTo measures arrival on x and z only; the height of 0.75 just sets how far up or down the
    // player looks on the way.
    ASSERT_TRUE(WalkTo({4.0f, 0.75f, 0.0f}, 0.3f)) << "to the mouth of the passage";
    ASSERT_TRUE(WalkTo({7.0f, 0.75f, 0.0f}, 0.3f)) << "into the passage";
    EXPECT_TRUE(player().isCrouching);
    EXPECT_TRUE(player()._UpDownLock);
    // The player is already crouching because of the ceiling, so C would be a request to stand,
    // and the lock has to refuse it.
    Press(engine::Key::C);
    EXPECT_TRUE(player().isCrouching) << "C cannot stand the player up under the low ceiling";
    ASSERT_TRUE(WalkTo({11.0f, 0.75f, 0.0f}, 0.3f)) << "out into the far room";
    // No key is pressed after the passage: leaving it must both release the lock and stand the
    // player up.
    EXPECT_FALSE(player().isCrouching);
    EXPECT_FALSE(player()._UpDownLock);
}

TEST_F(ScriptedRun, OnlyTouchPlayHasTheWalkingStickAndOnlyKeyboardPlayShowsKeys) {
    for (const std::string device : {"mobile", "desktop"}) {
        SCOPED_TRACE(device);
        StartRoom(device);
        SkipCutscene();
        const bool touch = device == "mobile";
        EXPECT_EQ(engine.scene().FindObjectOfType<engine::FixedJoystick>() != nullptr, touch);
        // The dynamic stick is expected on both devices; only the fixed one tells touch play from
        // keyboard play.
        EXPECT_NE(engine.scene().FindObjectOfType<engine::DynamicJoystick>(), nullptr);
        int keyHints = 0;
        for (engine::Text* label : engine.scene().FindObjectsOfType<engine::Text>()) {
            // The comparison adds 1 for each label that matches. Labels already marked for
            // destruction can still turn up in the search and must not count as shown.
            keyHints += label->gameObject().name() == "Letter" && !label->gameObject().destroyRequested();
        }
        EXPECT_EQ(keyHints > 0, !touch);
        EXPECT_EQ(engine::Input::cursorLocked(), !touch);
    }
}

}  // namespace
