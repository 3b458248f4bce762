/*
 * Exercises the Preferences store against real files: saving and loading integers, recovering from
 * a damaged file, and the shared instance in the config folder. Tests check saved values by
 * opening a second store on the same path, so the result comes from disk and not from memory.
 * Defaults passed to GetInt differ from the stored values, which makes a missing key show up.
 */
#include "engine/platform/Preferences.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/platform/XdgPaths.h"
#include "tests/platform/TempFolder.h"

namespace engine {
namespace {

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

TEST(Preferences, ValuesSurviveSaveAndUnsavedChangesDoNot) {
    testing::TempFolder folder;
    // The folder "sub" does not exist yet, so Save has to create it.
    std::filesystem::path file = folder / "sub/prefs.json";
    {
        Preferences prefs(file);
        prefs.SetInt("consent", -1);
        prefs.SetInt("low", INT32_MIN);
        prefs.SetInt("high", INT32_MAX);
        prefs.SetInt("gone", 5);
        prefs.DeleteKey("gone");
        ASSERT_TRUE(prefs.Save());
        prefs.SetInt("consent", 1);
        prefs.Load();
        EXPECT_EQ(prefs.GetInt("consent", 7), -1);
    }
    Preferences reopened(file);
    EXPECT_EQ(reopened.GetInt("consent", 7), -1);
    EXPECT_EQ(reopened.GetInt("low", 0), INT32_MIN);
    EXPECT_EQ(reopened.GetInt("high", 0), INT32_MAX);
    EXPECT_FALSE(reopened.HasKey("gone"));
    EXPECT_EQ(reopened.GetInt("gone", 42), 42);
    EXPECT_FALSE(std::filesystem::exists(folder / "sub/prefs.json.tmp"));
}

TEST(Preferences, BrokenFileReadsEmptyWithOneLogLine) {
    // 3000000000 is above INT32_MAX (2147483647). In the last row "a" is valid, but the null under
    // "b" makes the whole file read as empty.
    const char* kBroken[] = {"",
                             "{\"a\": 1",
                             "[1, 2]",
                             "{\"a\": \"text\"}",
                             "{\"a\": 1.5}",
                             "{\"a\": 3000000000}",
                             "{\"a\": 1, \"b\": null}"};
    for (const char* text : kBroken) {
        SCOPED_TRACE(text);
        testing::TempFolder folder;
        WriteText(folder / "prefs.json", text);
        LogCapture log;
        Preferences prefs(folder / "prefs.json");
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_EQ(log.messages().size(), 1u);
        prefs.SetInt("a", 2);
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(Preferences(folder / "prefs.json").GetInt("a", 0), 2);
    }
}

TEST(Preferences, SharedStoreLivesInConfigFolder) {
    testing::TempFolder folder;
    SetXdgRootForTests(folder.path());
    // The shared store may already hold values from another root, so it is reset after the root
    // changes and again before the root is cleared.
    Preferences::ResetSharedForTests();
    Preferences::Shared().SetInt("choice", 0);
    ASSERT_TRUE(Preferences::Shared().Save());
    EXPECT_EQ(Preferences(ConfigDir() / "preferences.json").GetInt("choice", -1), 0);
    Preferences::ResetSharedForTests();
    SetXdgRootForTests({});
}

}  // namespace
}  // namespace engine
