/*
 * Tests what happens to items in a running world: picking up, dropping, storing, showing, placing
 * and using them. Items are instantiated from templates and driven through their own _Action, and
 * the results are read back from the static game state, the backpack store and the scene. Much of
 * that state is static and outlives a scene, so a test that builds a second scene also resets the
 * hand and makes a new HUD and player. Frames are run between an action and its check so that the
 * engine can carry out pending work.
 */
#include <map>

#include "GameWorld.h"
#include "engine/log/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "game/items/CanvasBackPack.h"
#include "game/items/InteractableItem.h"
#include "game/items/ItemKinds.h"

namespace {

using game::BackpackManager;
using game::VariblesGlobal;

class Items : public test::GameWorld {
protected:
    Items() {
        Floor();
        hud = &Hud();
        player = &Player();
        Frames(10);
    }
    // The default place is a few units from the player, who spawns at the origin. The template
    // name is expected to equal the item's className, which is what ItemsLyingAround reports.
    game::InteractableItem& Spawn(const std::string& name, glm::vec3 at = {3, 0.2f, 3}) {
        engine::GameObject* object = engine::Instantiate("E/Objects/" + name, at, glm::quat(1, 0, 0, 0));
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<game::InteractableItem>();
    }
    // Goes through the real pick-up, so the item reaches the hand only where the pick-up rule puts
    // it there, as with an empty hand. The ASSERT leaves only this helper on failure, not the
    // calling test.
    void HoldInHand(const std::string& name) {
        Spawn(name)._Action();
        ASSERT_EQ(VariblesGlobal::_ItemInHand, name);
    }
    // Item names lying in the world (not the hand copy).
    std::multiset<std::string> ItemsLyingAround() {
        std::multiset<std::string> names;
        for (auto* item : scene().FindObjectsOfType<game::InteractableItem>()) {
            // An item already taken can still be found until its destruction is carried out, so
            // those are skipped. The multiset keeps duplicates, so two axes on the floor would not
            // pass for one.
            if (!item->gameObject().destroyRequested()) names.insert(std::string(item->className()));
        }
        return names;
    }
    // Copies the store into an ordered map so that comparisons do not depend on the order of its
    // entries. Without a store the result is empty, which equals the expectation of the cases
    // without a backpack.
    std::map<std::string, int> Stored() const {
        std::map<std::string, int> out;
        if (auto* store = BackpackManager::instance.get()) {
            for (const auto& [name, count] : store->items) out[name] = count;
        }
        return out;
    }
    // Both point into the current scene and must be set again whenever a test replaces it.
    game::CanvasFPSController* hud = nullptr;
    game::FPSController* player = nullptr;
};

// One row of the pick-up table. The limit counts different names, not pieces, and the stored names
// go in one piece each before the held item is taken.
struct PickUp {
    const char* name;
    bool backpackFound;
    int limit;
    std::vector<std::string> stored;
    std::string held;
    std::string taken;
    std::string handAfter;
    std::map<std::string, int> storedAfter;
    std::multiset<std::string> floorAfter;
};

TEST_F(Items, ThePickUpRule) {
    // The two full-backpack rows for Axe and Rope differ only in where the old item goes. With
    // limit 1 and a Shovel stored, a held Axe has no entry to join and falls to the floor. With a
    // Rope stored, a held Rope joins it, giving Rope 2 and a bare floor. In both the new item ends
    // in the hand.
    const std::vector<PickUp> cases = {
        {"no backpack, empty hand", false, 4, {}, "", "Axe", "Axe", {}, {}},
        {"no backpack: swap through the floor", false, 4, {}, "Axe", "Rope", "Rope", {}, {"Axe"}},
        {"backpack, empty hand: into the hand", true, 4, {}, "", "Axe", "Axe", {}, {}},
        {"backpack with room: into the backpack", true, 4, {}, "Axe", "Rope", "Axe", {{"Rope", 1}}, {}},
        {"backpack full: new to hand, old to floor", true, 1, {"Shovel"}, "Axe", "Rope", "Rope", {{"Shovel", 1}}, {"Axe"}},
        {"backpack full: held kind stacks", true, 1, {"Rope"}, "Rope", "Shovel", "Shovel", {{"Rope", 2}}, {}},
        {"energy never needs a slot", true, 1, {"Shovel"}, "Axe", "Energy", "Axe", {{"Shovel", 1}, {"Energy", 1}}, {}},
    };
    for (const PickUp& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from a new scene, so the services, floor, HUD and player are all built
        // again. The held item is static and would carry over from the row before, hence the
        // clear.
        engine.NewEmptyScene("Test");
        LevelServices();
        VariblesGlobal::_ItemInHand.clear();
        Floor();
        hud = &Hud();
        player = &Player();
        Frames(5);
        if (c.backpackFound) hud->_ShowBackPackIco();
        // Set before the stored names are added, since AddItem checks against it; each row's
        // stored names fit its limit.
        BackpackManager::_MaxColsItemsInBackPack = c.limit;
        for (const std::string& s : c.stored) BackpackManager::instance->AddItem(s, 1);
        if (!c.held.empty()) HoldInHand(c.held);
        Frames(1);
        Spawn(c.taken)._Action();
        Frames(1);
        EXPECT_EQ(VariblesGlobal::_ItemInHand, c.handAfter);
        EXPECT_EQ(Stored(), c.storedAfter);
        EXPECT_EQ(ItemsLyingAround(), c.floorAfter);
        // Counted after a frame, so that the copy of an item that was swapped out has gone and is
        // not counted beside the new one.
        const auto copies = player->FPSHand->transform().children();
        EXPECT_EQ(copies.size(), c.handAfter.empty() ? 0u : 1u) << "one hand copy per held item";
        if (!copies.empty()) {
            EXPECT_EQ(copies[0]->gameObject().layer(), engine::Layers::NameToLayer("FPS"));
        }
    }
}

TEST_F(Items, DroppingPutsTheItemAtThePlayersFeetAndAnEmptyHandDropsNothing) {
    EXPECT_EQ(game::InteractableItem::_DropObjectFromHand(), nullptr);
    HoldInHand("Axe");
    Frames(1);
    engine::GameObject* dropped = game::InteractableItem::_DropObjectFromHand();
    ASSERT_NE(dropped, nullptr);
    // The feet are the bottom of the controller's bounds, not the transform's position.
    const float feet = player->m_CharacterController->bounds().min.y;
    EXPECT_NEAR(dropped->transform().position().y, feet, 1e-4f);
    EXPECT_EQ(VariblesGlobal::_ItemInHand, "");
    Frames(1);
    EXPECT_TRUE(player->FPSHand->transform().children().empty());
}

TEST_F(Items, TheStoreHonoursItsLimitExceptForEnergy) {
    hud->_ShowBackPackIco();
    BackpackManager& store = *BackpackManager::instance;
    BackpackManager::_MaxColsItemsInBackPack = 3;
    // Energy takes the third place here: the Shovel is then refused at limit 3, while more Energy
    // and Rope still join their own entries.
    for (const char* name : {"Axe", "Rope", "Energy"}) ASSERT_TRUE(store.AddItem(name, 1));
    EXPECT_FALSE(store.AddItem("Shovel", 1));
    EXPECT_TRUE(store.AddItem("Energy", 1));
    EXPECT_TRUE(store.AddItem("Rope", 1));
    // Removes two although one is stored: the count ends at 0 rather than below it, and the entry
    // goes, leaving Rope and Energy.
    store.RemoveItem("Axe", 2);
    EXPECT_EQ(store.GetItemCount("Axe"), 0);
    EXPECT_EQ(store.items.size(), 2u);
}

TEST_F(Items, TheBackpackScreenShowsOneTilePerNamePaddedToTheLimit) {
    struct Case {
        int limit;
        std::vector<std::string> names;
        std::size_t tiles, empty;
    };
    // First case: limit 4 minus 2 names gives 2 empty places. In the second, Energy goes in beyond
    // the limit of 3, so there are 4 tiles and the padding stops at 0. The store is kept between
    // the cases, so Axe and Rope only grow in count and add no tiles.
    const Case cases[] = {{4, {"Axe", "Rope"}, 2, 2}, {3, {"Axe", "Rope", "Shovel", "Energy"}, 4, 0}};
    for (const Case& c : cases) {
        hud->_ShowBackPackIco();
        BackpackManager::_MaxColsItemsInBackPack = c.limit;
        for (const std::string& n : c.names) BackpackManager::instance->AddItem(n, 2);
        hud->_ClickBackPack();
        Frames(1);
        game::CanvasBackPack* screen = game::CanvasBackPack::instance.get();
        ASSERT_NE(screen, nullptr);
        // A child of the container counts as a tile if it carries a CanvasBackPackItem, otherwise
        // as an empty place.
        std::size_t tiles = 0, empty = 0;
        for (engine::Transform* t : screen->_Container->transform().children()) {
            (t->gameObject().GetComponent<game::CanvasBackPackItem>() ? tiles : empty)++;
        }
        EXPECT_EQ(tiles, c.tiles);
        EXPECT_EQ(empty, c.empty);
        EXPECT_TRUE(VariblesGlobal::_GamePause);
        screen->_Close();
        Frames(1);
        EXPECT_FALSE(VariblesGlobal::_GamePause);
    }
}

TEST_F(Items, PlacementSpreadsOverTheMarkersAndWithoutOneLogsTheLine) {
    {
        engine::LogCapture log;
        game::InteractableItem& axe = Spawn("Axe");
        axe._SetSpawn("");
        EXPECT_TRUE(log.contains("Объекты с именем AxePointSpawn не найдены."));
        // The axe was spawned at (3, 0.2, 3), so this shows that without a marker it is moved to
        // the origin, still with its 0.04 lift.
        EXPECT_EQ(axe.transform().position(), glm::vec3(0, 0.04f, 0));
    }
    const glm::vec3 places[] = {{-5, 0, 0}, {0, 0, 5}, {5, 0, 0}};
    for (glm::vec3 p : places) scene().CreateObject("Marker").AddComponent<game::AxePointSpawn>().transform().setPosition(p);
    int hits[3] = {0, 0, 0};
    game::InteractableItem& axe = Spawn("Axe");
    // With three equally likely markers, 600 draws give 200 each, with a standard deviation of
    // about 11.5. The tolerance of 45 is nearly four of those, so chance rarely fails the test
    // while a lopsided choice does.
    for (int i = 0; i < 600; ++i) {
        axe._SetSpawn("PointSpawn2");  // the axe always uses "PointSpawn"
        for (int m = 0; m < 3; ++m) hits[m] += axe.transform().position() == places[m] + glm::vec3(0, 0.04f, 0);
    }
    for (int m = 0; m < 3; ++m) EXPECT_NEAR(hits[m], 200, 45) << "marker " << m;
    // The matches are exact, so a total of 600 means that no draw landed anywhere but on a marker.
    EXPECT_EQ(hits[0] + hits[1] + hits[2], 600);
}

TEST_F(Items, AJerrycanLiesOnItsSideJustAboveItsMarkerAndStartDoesNotLiftItAgain) {
    scene().CreateObject("Marker").AddComponent<game::JerrycanPointSpawn>().transform().setPosition({4, 0, -2});
    game::InteractableItem& can = Spawn("Jerrycan");
    can._SetSpawn("");
    // Gives the item's start-up code the chance to run after _SetSpawn. The marker is at height 0,
    // so 0.74 is the whole lift, and a second one would show here.
    Frames(3);
    EXPECT_NEAR(can.transform().position().y, 0.74f, 1e-4f);
    EXPECT_NEAR(can.transform().eulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(Items, QuickUseScreensHealAndBoostThenUseTheItemUp) {
    engine::GameObject& lives = scene().CreateObject("Lives", &hud->transform());
    // The shared HUD has no life counter, so the test supplies one before the medikit is used.
    hud->_Lifes = engine::Ref<engine::Text>(lives.AddComponent<engine::Text>());
    Frames(1);
    VariblesGlobal::_Lifes = 1;
    HoldInHand("MediKit");
    ASSERT_TRUE(VariblesGlobal::_ObjectUi);
    Frames(1);
    Press(engine::Key::Q);
    EXPECT_EQ(VariblesGlobal::_Lifes, 2);
    EXPECT_EQ(hud->_Lifes->text, "2") << "the counter follows at once";
    EXPECT_EQ(VariblesGlobal::_ItemInHand, "");
    EXPECT_FALSE(VariblesGlobal::_ObjectUi);
    EXPECT_FLOAT_EQ(player->SpeedBoost, 1.0f);

    HoldInHand("Energy");
    Frames(1);
    Press(engine::Key::Q);
    // Adding the new boost to the 1.0 left by the medikit would give 3.0.
    EXPECT_FLOAT_EQ(player->SpeedBoost, 2.0f) << "a new boost replaces the running one";
    // The end is an absolute time 20 seconds after use; the 0.1 covers the frames that Press runs.
    EXPECT_NEAR(player->SpeedBoostTime, engine::Time::time() + 20.0, 0.1);
    Press(engine::Key::Q);
    EXPECT_FLOAT_EQ(player->SpeedBoost, 2.0f) << "Q without a screen does nothing";
}

}  // namespace
