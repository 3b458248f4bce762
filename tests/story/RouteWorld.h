/*
 * Gives story tests a base fixture whose constructor points the process at a home folder, loads
 * the test assets and settings, then resets the achievement list, the save state and the text
 * tables in that order. Test bodies then play and count what came of it: reported events, live
 * root objects, messages, completed achievements. A test that shares a save with another process
 * calls UseHome again with a fixed name.
 */
#pragma once
// The game-play world with the real assets (cutscenes, screens, texts), a fresh save and
// an empty achievement list, for the escape routes and the endings.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../game_play/GameWorld.h"
#include "engine/app/Settings.h"
#include "engine/platform/Analytics.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/UiTesting.h"
#include "game/core/SetupGame.h"
#include "game/frontend/SaveLoad.h"
#include "game/player/CanvasMessage.h"
#include "game/text/TextTables.h"

namespace test {

class RouteWorld : public GameWorld {
protected:
    RouteWorld() {
        // Tests run side by side: each keeps its own save file and analytics log.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        UseHome(std::string(test->test_suite_name()) + "." + test->name());
        engine::SetAssetsRoot(HM_TEST_ASSETS_DIR);
        engine::Settings::LoadFile(std::string(HM_TEST_ASSETS_DIR) + "/settings.json");  // the save password
        engine::ResourceStore::Global().Clear();
        // The achievement list is static and outlives a test in the same process, so it is reset
        // before it is set up again.
        game::SetupGame::Reset();
        game::SetupGame::EnsureInitialized();
        game::SaveLoad::ResetForTests();
        game::VariblesGlobalText::_Initialization();
        game::VariblesGlobalTextConst::_Initialization();
    }

    // Overwrites the variable, so a second call moves the process to another folder. The save
    // state is reset afterwards so nothing from the earlier home carries over. The folder is not
    // emptied here; ClearHome does that.
    static void UseHome(const std::string& name) {
        const std::filesystem::path home = std::filesystem::path(HM_TEST_HOME) / "story" / name;
        setenv("HOLLOWMERE_HOME", home.c_str(), 1);
        game::SaveLoad::ResetForTests();
    }
    static void ClearHome(const std::string& name) {
        std::filesystem::remove_all(std::filesystem::path(HM_TEST_HOME) / "story" / name);
    }

    static int Reported(std::string_view event) {
        const auto events = engine::Analytics::ReadReported();
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.event == event; }));
    }
    // Looks at root objects only, so a child with this name is not counted. Objects already asked
    // to be destroyed are left out although the scene still lists them.
    int Live(std::string_view name) {
        int count = 0;
        for (engine::GameObject* root : engine.scene().rootObjects())
            count += root->name() == name && !root->destroyRequested();
        return count;
    }
    int Messages() {
        int count = 0;
        for (auto* m : engine.scene().FindObjectsOfType<game::CanvasMessage>())
            count += !m->gameObject().destroyRequested();
        return count;
    }
    // An id that is not in the list also gives false.
    static bool Completed(int id) {
        for (const auto& a : game::SetupGame::_Achievements) {
            if (a._ID == id) return a._Completed;
        }
        return false;
    }
};

}  // namespace test
