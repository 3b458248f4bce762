// Game0 played headless twice with one seed ends in one state, whether world poses are cached or
// walked up the parent chain on every read.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/Engine.h"
#include "engine/ads/AdUnit.h"
#include "engine/app/Settings.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/platform/XdgPaths.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/Scene.h"
#include "game/ads/ADSRavenfold.h"
#include "game/core/VariblesGlobal.h"
#include "game/main/GameSetup.h"

namespace {

// Half a minute of game time: the start cutscene ends and the enemies are out walking.
constexpr int kFrames = 1800;

std::uint64_t PlayGame0(std::uint64_t seed, bool cachedPoses) {
    engine::Transform::SetWorldCacheEnabled(cachedPoses);
    engine::ResourceStore::Global().Clear();
    game::VariblesGlobal::ResetForTests();
    // Advertising state lives for the whole process, as a real SDK's does; each play starts anew.
    game::ADSRavenfold::ResetForTests();
    engine::ads::ResetAdNetworksForTests();
    game::VariblesGlobal::_Device = "desktop";
    game::VariblesGlobal::_GameMode = "norm";
    std::uint64_t hash = 0;
    {
        engine::Engine engine(engine::EngineConfig{seed});
        EXPECT_TRUE(engine.LoadSceneNow("Game0"));
        for (int i = 0; i < kFrames; ++i) engine.Frame(1.0f / 60.0f);
        hash = engine.scene().StateHash();
    }
    engine::Transform::SetWorldCacheEnabled(true);
    return hash;
}

TEST(Game0Determinism, SameSeedSameStateWithOrWithoutCachedPoses) {
    // Its own empty home: answers other tests stored (the consent service's, a save) would make the
    // first play differ from the next ones, since the advertising services keep them per process.
    const std::filesystem::path home = std::filesystem::path(HM_TEST_HOME) / "Game0Determinism";
    std::filesystem::remove_all(home);
    engine::SetXdgRootForTests(home);
    game::RegisterAllClasses();
    engine::SetAssetsRoot(HM_TEST_ASSETS_DIR);
    ASSERT_TRUE(game::LoadProjectTables(HM_TEST_ASSETS_DIR));
    engine::Settings::LoadFile(std::filesystem::path(HM_TEST_ASSETS_DIR) / "settings.json");
    engine::NavigationSystem::SetCacheDir({});
    const std::uint64_t first = PlayGame0(7, true);
    EXPECT_EQ(PlayGame0(7, true), first);
    EXPECT_EQ(PlayGame0(7, false), first) << "the pose cache changed the game";
    EXPECT_NE(PlayGame0(8, true), first) << "the hash must see the seed's effect";
    engine::ResourceStore::Global().Clear();
}

}  // namespace
