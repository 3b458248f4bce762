#pragma once
// Puts the text tables, the language choice and the assets root back to a fresh process's state.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace game::test {

class TableFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // What the language screen's close does, then what the next scene's controller does.
    static void RebuildTables();
    // Points the assets root at a new empty folder (its own cache entries) and returns it.
    std::filesystem::path UseFreshAssetsRoot();

private:
    std::vector<std::filesystem::path> madeRoots_;
};

}  // namespace game::test
