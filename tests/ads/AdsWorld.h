#pragma once
// A scene for the advertising tests: the game's classes and the real templates and settings,
// the network fixed online, the simulated networks and consent service reset, fast loads, and
// the process-wide advertising state back at its start values.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ads/AdSdkEvents.h"
#include "engine/ads/AdUnit.h"
#include "engine/ads/AdmobSdk.h"
#include "engine/ads/ConsentSdk.h"
#include "engine/app/Engine.h"
#include "engine/app/Settings.h"
#include "engine/platform/Network.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/XdgPaths.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "game/ads/ADSRavenfold.h"
#include "game/ads/ADSRewardGift.h"
#include "game/ads/ADSadmob.h"
#include "game/ads/ConsertController.h"
#include "game/core/EventManager.h"
#include "game/core/PrefabManager.h"
#include "game/core/SetupGame.h"
#include "game/core/VariblesGlobal.h"
#include "game/main/GameSetup.h"
#include "game/text/TextTables.h"

namespace test {

class AdsWorld : public ::testing::Test {
public:
    AdsWorld() {
        // Each test process keeps its own preferences: tests run side by side.
        engine::SetXdgRootForTests(ProcessFolder());
        game::RegisterAllClasses();
        game::LoadProjectTables(HM_TEST_ASSETS_DIR);
        engine::SetAssetsRoot(HM_TEST_ASSETS_DIR);
        engine::ResourceStore::Global().Clear();
        engine::Settings::LoadFile(std::string(HM_TEST_ASSETS_DIR) + "/settings.json");
        engine::Settings::Set("adsLoadLatency", 0.5);
        engine::Settings::Set("adsShowSeconds", 3.0);
        game::SetupGame::Reset();
        game::SetupGame::EnsureInitialized();
        ResetProcessState();
        engine.NewEmptyScene("Ads");
    }
    ~AdsWorld() override {
        engine::SetInterfacesReachableForTests(std::nullopt);
        engine::SetOfflineMode(false);
        engine::SetSystemLanguageOverride("");
        engine::ads::ResetAdNetworksForTests();
        engine::ResourceStore::Global().Clear();
        engine::Preferences::ResetSharedForTests();
        engine::SetXdgRootForTests({});
        std::error_code ignored;
        std::filesystem::remove_all(ProcessFolder(), ignored);
    }

    // A folder of this test process's own under the tests' home.
    static std::filesystem::path ProcessFolder() {
        return std::filesystem::path(HM_TEST_HOME) / ("ads-" + std::to_string(::getpid()));
    }

    static void ResetProcessState() {
        game::VariblesGlobal::ResetForTests();
        game::ADSRavenfold::ResetForTests();
        game::ConsertController::_StateAD = false;
        game::ADSadmob::InitAdmob = false;
        engine::ads::ResetAdNetworksForTests();
        engine::ads::AdmobSdk::ResetForTests();
        engine::Preferences::ResetSharedForTests();
        engine::Preferences::Shared().DeleteKey("AdmobNPA");
        engine::ads::ConsentSdk::Reset();
        engine::SetOfflineMode(false);
        engine::SetInterfacesReachableForTests(true);
        UseLanguage("English");
    }
    static void UseLanguage(const std::string& language) {
        engine::SetSystemLanguageOverride(language);
        game::VariblesGlobalText::_InitializationVariblesGlobal = false;
        game::VariblesGlobalTextConst::_InitializationVariblesGlobal = false;
    }

    // The hub and the template cache, as the level bootstrap adds them.
    void LevelServices() {
        engine::GameObject& bootstrap = scene().CreateObject("Bootstrap");
        game::PrefabManager::instance =
            engine::Ref<game::PrefabManager>(bootstrap.AddComponent<game::PrefabManager>());
        bootstrap.AddComponent<game::EventManager>()._Initialization();
    }
    // A wrapper as scene data makes one, without banners unless asked.
    game::ADSRavenfold& Wrapper(bool banner = false) {
        auto& wrapper = scene().CreateObject("ADS").AddComponent<game::ADSRavenfold>();
        wrapper.showBanner = banner;
        wrapper.waitInterstitial = false;
        return wrapper;
    }

    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) engine.Frame(dt);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    // Root objects of the scene with this name that are still active.
    int Count(const std::string& name) {
        int n = 0;
        for (engine::GameObject* o : scene().rootObjects()) {
            if (o->name() == name && o->activeInHierarchy() && !o->destroyRequested()) ++n;
        }
        return n;
    }
    // The text of the first live root object with this name, or "" when there is none.
    std::string OverlayText(const std::string& name) {
        for (engine::GameObject* o : scene().rootObjects()) {
            if (o->name() != name || !o->activeInHierarchy() || o->destroyRequested()) continue;
            if (auto* text = o->GetComponentInChildren<engine::Text>()) return text->text;
        }
        return {};
    }

    engine::Engine engine;
    engine::Scene& scene() { return engine.scene(); }
};

}  // namespace test
