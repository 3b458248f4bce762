// The vice and its crafting screen with the real item templates.
#include <map>

#include "GameWorld.h"
#include "engine/resources/Instantiate.h"
#include "engine/ui/Graphic.h"
#include "game/items/CanvasCraft.h"
#include "game/items/InteractableItem.h"
#include "game/items/Vice.h"
#include "game/text/TextTables.h"

namespace {

using game::BackpackManager;
using game::CanvasCraft;
using game::VariblesGlobal;

// Puts the vice, the player and a HUD with a found backpack into one world. Tests press the vice,
// call a recipe on the screen it opens, run frames, then compare the backpack and the items lying
// in the world.
class Craft : public test::GameWorld {
protected:
    Craft() {
        // The base fixture points at the test data, but the real templates need this root. The
        // store is cleared after the switch so that nothing loaded from the old root is served.
        engine::SetAssetsRoot(HM_TEST_ASSETS_DIR);
        engine::ResourceStore::Global().Clear();
        game::VariblesGlobalTextConst::_InitializationVariblesGlobal = false;
        game::VariblesGlobalTextConst::_Initialization();
        Floor();
        hud = &Hud();
        hud->_BackPack->_initialization();  // the backpack has been found
        Player();
        engine::GameObject& bench = Box("Vice", {0, 0.5f, 3}, {0.4f, 0.2f, 0.3f});
        vice = &bench.AddComponent<game::Vice>();
        engine::GameObject& point = scene().CreateObject("ViceCraftPoint");
        // One unit beside the bench at x = 0, so a device left on the bench would miss the 0.3
        // tolerance used below.
        point.transform().setPosition(kCraftPoint);
        vice->_PositionCraft = engine::Ref<engine::GameObject>(point);
        Frames(5);
    }
    void Store(const std::map<std::string, int>& items) {
        for (const auto& [name, count] : items) BackpackManager::instance->AddItem(name, count);
    }
    // Copies into a plain map so it can be compared with a literal. Entries with a count of zero
    // are copied too, so a recipe that uses up an ingredient has to remove its entry to match.
    std::map<std::string, int> Stored() const {
        std::map<std::string, int> out;
        for (const auto& [name, count] : BackpackManager::instance->items) out[name] = count;
        return out;
    }
    // The returned reference lasts only while the screen is open; after a successful craft, go
    // through CanvasCraft::instance instead.
    CanvasCraft& OpenScreen() {
        vice->_Action();
        Frames(1);
        EXPECT_NE(CanvasCraft::instance.get(), nullptr);
        return *CanvasCraft::instance;
    }
    // Item objects in the world by class name, with where they lie.
    std::multimap<std::string, glm::vec3> ItemsInWorld() {
        std::multimap<std::string, glm::vec3> out;
        for (auto* item : scene().FindObjectsOfType<game::InteractableItem>()) {
            // Destruction takes effect later than the request, so doomed objects can still be
            // found and must be skipped. The vice is an InteractableItem itself.
            if (item->gameObject().destroyRequested() || item == vice) continue;
            out.emplace(std::string(item->className()), item->transform().position());
        }
        return out;
    }
    static constexpr glm::vec3 kCraftPoint{1.0f, 0.8f, 3.0f};
    game::CanvasFPSController* hud = nullptr;
    game::Vice* vice = nullptr;
};

struct RecipeCase {
    const char* what;
    void (CanvasCraft::*recipe)();
    std::map<std::string, int> backpack;
    const char* inHand;  // "" for an empty hand
    const char* made;    // item expected at the craft point, "" for none
    std::map<std::string, int> left;
};

TEST_F(Craft, RecipesTakeOnlyFromTheBackpackAndLayTheDeviceAtTheCraftPoint) {
    // The two failing rows show that nothing is taken on failure: one grenade is too few, and a
    // bottle in the hand does not count. With 3 grenades and 2 tapes the stretch bomb leaves 1 and
    // 1, so it takes two grenades, one tape and the thread.
    const RecipeCase cases[] = {
        {"stretch bomb with one grenade", &CanvasCraft::_CraftStretchBomb,
         {{"Thread", 1}, {"Grenade", 1}, {"insulatingTape", 1}}, "", "",
         {{"Thread", 1}, {"Grenade", 1}, {"insulatingTape", 1}}},
        {"stretch bomb", &CanvasCraft::_CraftStretchBomb,
         {{"Thread", 1}, {"Grenade", 3}, {"insulatingTape", 2}}, "", "GrenadeTrap",
         {{"Grenade", 1}, {"insulatingTape", 1}}},
        {"smoke bomb with the bottle in the hand", &CanvasCraft::_CraftSmokeBomb,
         {{"Ingredient", 1}, {"insulatingTape", 1}}, "EmptyBottle", "",
         {{"Ingredient", 1}, {"insulatingTape", 1}}},
        {"smoke bomb", &CanvasCraft::_CraftSmokeBomb,
         {{"Ingredient", 1}, {"EmptyBottle", 1}, {"insulatingTape", 1}}, "", "SmokeBomb", {}},
        {"motion detector", &CanvasCraft::_CraftMotionDetector,
         {{"DetectorDvijeniyaLegs", 1}, {"DetectorDvijeniyaHead", 1}, {"insulatingTape", 1}, {"Rag", 1}}, "",
         "DetectorDvijeniya", {{"Rag", 1}}},
        {"fire bottle", &CanvasCraft::_CraftMolotovBomb,
         {{"Rag", 1}, {"EmptyBottle", 2}, {"BottleFire", 1}}, "", "MolotovСocktail", {{"EmptyBottle", 1}}},
    };
    for (const RecipeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share one world, so the backpack is emptied here, and the items, the hand and
        // the screen are reset by the end of each round.
        BackpackManager::instance->items.clear();
        BackpackManager::_MaxColsItemsInBackPack = 8;
        Store(c.backpack);
        if (*c.inHand) {
            engine::Instantiate(std::string("E/Objects/") + c.inHand, {2, 0.2f, 2}, {1, 0, 0, 0})
                ->GetComponent<game::InteractableItem>()
                ->_Action();
            ASSERT_EQ(VariblesGlobal::_ItemInHand, c.inHand);
        }
        CanvasCraft& screen = OpenScreen();
        (screen.*c.recipe)();
        Frames(2);
        EXPECT_EQ(Stored(), c.left);
        const auto made = ItemsInWorld();
        if (*c.made) {
            ASSERT_EQ(made.count(c.made), 1u);
            EXPECT_NEAR(made.find(c.made)->second.x, kCraftPoint.x, 0.3f);
            EXPECT_NEAR(made.find(c.made)->second.z, kCraftPoint.z, 0.3f);
            EXPECT_EQ(CanvasCraft::instance.get(), nullptr) << "a successful craft closes the screen";
            EXPECT_FALSE(VariblesGlobal::_GamePause);
        } else {
            EXPECT_TRUE(made.empty());
            ASSERT_NE(CanvasCraft::instance.get(), nullptr) << "a failed craft leaves the screen open";
            EXPECT_NE(CanvasCraft::instance->_message.get(), nullptr);
            CanvasCraft::instance->_Close();
        }
        // A device left over would be counted in the next round; the vice is spared because every
        // row uses it.
        for (auto* item : scene().FindObjectsOfType<game::InteractableItem>()) {
            if (item != vice) scene().Destroy(item->gameObject());
        }
        game::InteractableItem::_DestroyObjectFromHand();
        Frames(2);
    }
}

TEST_F(Craft, RepeatedPressesWithoutIngredientsShowOneMessageAtATime) {
    CanvasCraft& screen = OpenScreen();
    EXPECT_TRUE(VariblesGlobal::_GamePause);
    for (int i = 0; i < 5; ++i) {
        screen._CraftMolotovBomb();
        Frames(1);
    }
    std::vector<std::string> shown;
    for (engine::Text* text : scene().FindObjectsOfType<engine::Text>()) {
        if (text->text == game::VariblesGlobalTextConst::Row(55)) shown.push_back(text->text);
    }
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(game::VariblesGlobalTextConst::Row(55), "Ingredients missing");
}

TEST_F(Craft, TheViceOpensOneScreenAndAMissingDeviceTemplateTakesNothing) {
    // Both presses come before any frame, so the second has to notice the screen opened by the
    // first within the same frame.
    vice->_Action();
    vice->_Action();
    Frames(1);
    EXPECT_EQ(scene().FindObjectsOfType<CanvasCraft>().size(), 1u);

    Store({{"Rag", 1}});
    // The rag is in the backpack, so only the unknown device name can stop the craft. Taking
    // ingredients before finding the template would leave the store empty.
    CanvasCraft::instance->_CraftObject({{"Rag", 1}}, "NoSuchDevice");
    Frames(1);
    EXPECT_EQ(Stored(), (std::map<std::string, int>{{"Rag", 1}}));
}

TEST_F(Craft, WithNoBackpackStoreEveryRecipeSaysIngredientsMissing) {
    scene().Destroy(BackpackManager::instance->gameObject());
    Frames(1);
    // The reference reads null once the frame has carried out the destruction; the recipe must
    // then treat a missing store like one without ingredients.
    ASSERT_EQ(BackpackManager::instance.get(), nullptr);
    CanvasCraft& screen = OpenScreen();
    screen._CraftStretchBomb();
    Frames(1);
    EXPECT_NE(screen._message.get(), nullptr);
    EXPECT_TRUE(ItemsInWorld().empty());
}

}  // namespace
