/*
 * Resets state that belongs to the process and so outlives any one test: the tables' flags, the
 * chosen language, the system language and the assets root. SetUp clears the flags so that the
 * next _Initialization builds; a test calls RebuildTables after it changes the choice, the system
 * language or the root. Folders from UseFreshAssetsRoot are remembered and deleted in TearDown.
 */
#include "tests/text_tables/TableFixture.h"

#include <unistd.h>

#include "engine/platform/SystemLanguage.h"
#include "engine/resources/AssetsRoot.h"
#include "game/core/VariblesGlobal.h"
#include "game/text/TextTables.h"

namespace game::test {

void TableFixture::SetUp() {
    engine::SetAssetsRoot(HM_TEST_ASSETS_DIR);
    engine::SetSystemLanguageOverride("English");
    VariblesGlobal::ResetForTests();
    VariblesGlobalText::_InitializationVariblesGlobal = false;
    VariblesGlobalTextConst::_InitializationVariblesGlobal = false;
}

void TableFixture::TearDown() {
    engine::SetSystemLanguageOverride("");
    // Moves the root away before the folders it may point to are deleted.
    engine::SetAssetsRoot(HM_TEST_ASSETS_DIR);
    VariblesGlobal::ResetForTests();
    for (const auto& root : madeRoots_) std::filesystem::remove_all(root);
}

void TableFixture::RebuildTables() {
    // While a flag is set, _Initialization keeps the old table, so both are cleared first.
    VariblesGlobalTextConst::_InitializationVariblesGlobal = false;
    VariblesGlobalText::_InitializationVariblesGlobal = false;
    VariblesGlobalText::_Initialization();
    VariblesGlobalTextConst::_Initialization();
}

std::filesystem::path TableFixture::UseFreshAssetsRoot() {
    static int made = 0;
    // The process id separates parallel runs and the counter separates roots within one run.
    auto root = std::filesystem::temp_directory_path() /
                ("hm_text_tables_" + std::to_string(getpid()) + "_" + std::to_string(++made));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "text");
    engine::SetAssetsRoot(root);
    madeRoots_.push_back(root);
    return root;
}

}  // namespace game::test
