/*
 * Runs the level bootstrap in a real engine on the test data folder and checks what it leaves
 * behind. StartLevel() sets the mode and device, puts LoadGame into an empty scene and runs one
 * frame; the tests then read the globals, the root objects and the template cache. The cutscene
 * test goes one step further and skips to the moment the player is created.
 */
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/log/Log.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/resources/ResourceStore.h"
#include "engine/input/Input.h"
#include "game/core/level/CoreRegistration.h"
#include "game/core/EventManager.h"
#include "game/core/level/LoadGame.h"
#include "game/core/PrefabManager.h"
#include "game/core/VariblesGlobal.h"
#include "game/items/BackpackManager.h"
#include "game/story/PromoStart.h"

namespace {

using game::VariblesGlobal;

class Bootstrap : public ::testing::Test {
protected:
    // The resource store and the globals outlive a test, so both are reset here; otherwise read
    // counts and mode numbers would depend on which test ran before.
    Bootstrap() {
        game::RegisterCore();
        game::RegisterPromoStart();
        engine::SetAssetsRoot(HM_TEST_DATA_DIR);
        engine::ResourceStore::Global().Clear();
        VariblesGlobal::ResetForTests();
    }
    ~Bootstrap() override { engine::ResourceStore::Global().Clear(); }

    // Puts a bootstrap object into a fresh "Level" scene and runs its first frame.
    void StartLevel(const std::string& mode, const std::string& device = "mobile") {
        // Set before the component exists, so that its start-up already finds this level's mode
        // and device.
        VariblesGlobal::_GameMode = mode;
        VariblesGlobal::_Device = device;
        engine.NewEmptyScene("Level").CreateObject("Bootstrap").AddComponent<game::LoadGame>();
        engine.Frame(1.0f / 60.0f);
    }
    // Counts root objects with exactly this name; a child object is not found.
    std::size_t Count(const std::string& name) {
        std::size_t n = 0;
        for (engine::GameObject* root : engine.scene().rootObjects()) n += root->name() == name;
        return n;
    }
    engine::Engine engine;
};

TEST_F(Bootstrap, EachLevelStartAppliesItsModesNumbersAndEmptiesTheHand) {
    struct Case {
        std::string mode;
        int slots, lives;
    };
    // "tutorial" is no mode: the numbers stay as the previous start left them.
    const std::vector<Case> cases = {{"hard", 5, 1}, {"easy", 3, 10}, {"norm", 4, 5}, {"tutorial", 4, 5}, {"ghost", 3, 10}};
    // The order matters, since the cases share the same statics: "tutorial" expects 4 and 5
    // because "norm" ran just before it, and "ghost" shows that a real mode still takes effect
    // afterwards.
    for (const Case& c : cases) {
        // Filled again for each case, because the previous start has emptied it.
        VariblesGlobal::_ItemInHand = "Axe";
        StartLevel(c.mode);
        EXPECT_EQ(game::BackpackManager::_MaxColsItemsInBackPack, c.slots) << c.mode;
        EXPECT_EQ(VariblesGlobal::_Lifes, c.lives) << c.mode;
        EXPECT_EQ(VariblesGlobal::_ItemInHand, "") << c.mode;
    }
}

TEST_F(Bootstrap, StartsPausedWithHubCacheFadeAndCutsceneThenPromoEndCreatesOnePlayer) {
    StartLevel("norm", "desktop");
    EXPECT_TRUE(VariblesGlobal::_GamePause);
    EXPECT_TRUE(game::EventManager::instance);
    EXPECT_TRUE(game::PrefabManager::instance);
    EXPECT_EQ(Count("CanvasBlackWhite"), 1u);
    EXPECT_EQ(Count("PromoStart"), 1u);
    EXPECT_EQ(Count("FPSController"), 0u);
    engine.Frame(1.0f / 60.0f);  // the cutscene's behaviours start and subscribe

    auto* promo = engine.scene().FindObjectOfType<game::PromoStart>();
    ASSERT_NE(promo, nullptr);
    // Needs the frame above: an end raised before the listeners subscribe would create no player.
    promo->_Skip();
    engine.Frame(1.0f / 60.0f);
    EXPECT_FALSE(VariblesGlobal::_GamePause);
    EXPECT_EQ(Count("FPSController"), 1u);
    EXPECT_EQ(Count("CanvasFPSController"), 1u);
    EXPECT_EQ(Count("PromoStart"), 0u) << "the cutscene removes itself";
    EXPECT_EQ(Count("CanvasBlackWhite"), 2u) << "a second fade at the cut";
    EXPECT_TRUE(engine::Input::cursorLocked()) << "off mobile the cursor is locked again";
}

TEST_F(Bootstrap, TheTemplateCacheLoadsOnceAndRetriesMisses) {
    StartLevel("norm");
    auto& store = engine::ResourceStore::Global();
    game::PrefabManager& cache = *game::PrefabManager::instance;
    // Taken after the level start, so that the reads made by the bootstrap do not count.
    const std::size_t before = store.diskReadCount();
    EXPECT_EQ(cache.GetPrefab("E/UI/Nothing"), nullptr);
    EXPECT_EQ(cache.GetPrefab("E/UI/Nothing"), nullptr);
    EXPECT_EQ(store.diskReadCount(), before + 2) << "a miss is not cached";
    const engine::TemplateData* first = cache.GetPrefab("E/UI/CanvasBlackWhite");
    EXPECT_EQ(cache.GetPrefab("E/UI/CanvasBlackWhite"), first);
    // Two misses and a repeated hit leave one entry, the fade's.
    EXPECT_EQ(cache.prefabLibrary.size(), 1u);
}

}  // namespace
