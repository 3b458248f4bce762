/*
 * Checks how settings and achievement flags pass from one run of the game to the next through the
 * save file. Each test gets an empty save folder and plays several launches in one process:
 * NewRun() resets the static state of the loader, the achievements and the globals, while the file
 * stays on disk. The usual path is to load, change the statics, save, call NewRun(), load again
 * and compare. A value that comes back after NewRun() can therefore only have come from the file.
 */
#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/app/Settings.h"
#include "engine/platform/XdgPaths.h"
#include "engine/save/SavePackage.h"
#include "game/core/SetupGame.h"
#include "game/core/VariblesGlobal.h"
#include "game/frontend/SaveLoad.h"

namespace {

using game::SaveLoad;
using game::SetupGame;
using game::VariblesGlobal;

class SaveStore : public ::testing::Test {
protected:
    std::filesystem::path home = std::filesystem::temp_directory_path() / ("hm-saveload-" + std::to_string(::getpid()));

    // The folder is removed first because process ids are reused, and a leftover save would turn a
    // first run into a later one. The root is redirected before any load or save, so the user's
    // own save folder stays out of it.
    SaveStore() {
        std::filesystem::remove_all(home);
        engine::SetXdgRootForTests(home);
        engine::Settings::Clear();
        engine::Settings::Set("savePassword", "Hm7qR2xLp9");
        NewRun();
    }
    ~SaveStore() override {
        SaveLoad::ResetForTests();
        engine::SetXdgRootForTests({});
        std::filesystem::remove_all(home);
    }
    // What a fresh launch of the application starts from.
    static void NewRun() {
        // All three keep static state. Leaving one out would let a value reach the next run
        // through memory, and the checks after a load would pass without the file.
        SaveLoad::ResetForTests();
        SetupGame::Reset();
        VariblesGlobal::ResetForTests();
    }
    // Searches by _ID, not by position; an id that is not in the list counts as not completed.
    static bool Completed(int id) {
        for (const auto& a : SetupGame::_Achievements) {
            if (a._ID == id) return a._Completed;
        }
        return false;
    }
};

TEST_F(SaveStore, FirstRunGivesTheDefaults) {
    // 4 is not the expected 2, so the check passes only if the load itself writes the default.
    VariblesGlobal::QualitySettings = 4;
    SaveLoad::_LoadData();
    EXPECT_EQ(VariblesGlobal::QualitySettings, 2);
    EXPECT_FLOAT_EQ(VariblesGlobal::_SetupGameSensitivity, 1.0f);
    ASSERT_EQ(SetupGame::_Achievements.size(), 12u);
    for (const auto& a : SetupGame::_Achievements) EXPECT_FALSE(a._Completed);
}

TEST_F(SaveStore, WhatOneRunSavesTheNextRunLoadsOnce) {
    SaveLoad::_LoadData();
    VariblesGlobal::QualitySettings = 0;
    VariblesGlobal::_SetupGameSensitivity = 2.5f;
    // Set by position here but read back by id below, so element 7 has to carry _ID 7.
    SetupGame::_Achievements[7]._Completed = true;
    SaveLoad::_SaveData();

    NewRun();
    SaveLoad::_LoadData();
    EXPECT_EQ(VariblesGlobal::QualitySettings, 0);
    EXPECT_FLOAT_EQ(VariblesGlobal::_SetupGameSensitivity, 2.5f);
    EXPECT_TRUE(Completed(7));
    EXPECT_FALSE(Completed(6));

    // A second load in the same run keeps what memory holds, even if the file changed.
    VariblesGlobal::QualitySettings = 4;
    // The file still holds the 0 saved above, so reading it again would bring back 0 instead of 4.
    SaveLoad::_LoadData();
    EXPECT_EQ(VariblesGlobal::QualitySettings, 4);
}

TEST_F(SaveStore, ASaveBeforeTheFirstLoadKeepsWhatEarlierRunsReached) {
    SaveLoad::_LoadData();
    SetupGame::_Achievements[7]._Completed = true;
    SaveLoad::_SaveData();

    NewRun();
    // Nothing has been loaded in this run, so the list is built before element 0 is indexed.
    SetupGame::EnsureInitialized();
    SetupGame::_Achievements[0]._Completed = true;
    VariblesGlobal::QualitySettings = 4;
    // Memory has only achievement 0 and the file only 7. Writing memory alone would lose 7, and
    // taking everything from the file would undo the quality of 4.
    SaveLoad::_SaveData();

    NewRun();
    SaveLoad::_LoadData();
    EXPECT_TRUE(Completed(0));
    EXPECT_TRUE(Completed(7));
    EXPECT_EQ(VariblesGlobal::QualitySettings, 4) << "the value the run chose is the one saved";
}

TEST_F(SaveStore, AnOlderAchievementListGivesOnlyTheCompletedFlagsOfMatchingIds) {
    {
        // Uses the password from the fixture's setting so that the loader can open the file.
        engine::SavePackage file(engine::SaveSettings{{}, "Hm7qR2xLp9"});
        file.SetRecords("achievementsList", nlohmann::json::array({
                                                {{"_ID", 3}, {"_ID_translate", 99}, {"_Completed", true}},
                                                {{"_ID", 42}, {"_Completed", true}},
                                                {{"_ID", 5}, {"_Completed", false}},
                                            }));
        ASSERT_TRUE(file.Save());
    }
    SaveLoad::_LoadData();
    EXPECT_TRUE(Completed(3));
    EXPECT_FALSE(Completed(5));
    EXPECT_EQ(SetupGame::_Achievements[3]._ID_translate, 4) << "only _Completed is taken from the file";
    EXPECT_EQ(SetupGame::_Achievements.size(), 12u) << "unknown ids are ignored";
}

TEST_F(SaveStore, AnUnusablePasswordSettingSavesNothingAndLoadsDefaults) {
    // Among these are a five-character password, one with a space and one with letters outside
    // ASCII.
    for (const char* password : {"", "short", "has space1", "Пароль1234"}) {
        NewRun();
        engine::Settings::Set("savePassword", password);
        VariblesGlobal::QualitySettings = 0;
        SaveLoad::_SaveData();
        SaveLoad::_LoadData();
        EXPECT_FALSE(std::filesystem::exists(engine::SavePackage::DefaultFile())) << password;
        EXPECT_EQ(VariblesGlobal::QualitySettings, 0) << "no file: memory keeps its value";
    }
}

}  // namespace
