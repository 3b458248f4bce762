// Painted textures kept on disk between runs: what comes back is what was painted, a changed recipe
// paints anew, and an entry that does not read back whole is painted again.
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/render/TextureCache.h"
#include "engine/render/TextureRecipe.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The same text is parsed to paint the picture and handed to the cache as the recipe, so the two
// cannot drift apart.
constexpr const char* kRecipe = R"({"size": 32, "seed": 3, "layers": [{"op": "noise", "color": [0.4, 0.3, 0.2]}]})";

// Each test works in a folder of its own, named after the test, so tests do not see one another's
// entries.
class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::path(HM_TEST_HOME) / "texture-cache" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Entries left by an earlier run would turn the expected misses into hits. The folder is
        // not made again here; the first Store has to manage without it.
        fs::remove_all(folder_);
    }
    // Gives the first entry found, which is well defined only while the folder holds exactly one.
    // An empty folder gives an empty path, and a missing one throws.
    fs::path OnlyEntry() const {
        for (const auto& e : fs::directory_iterator(folder_)) return e.path();
        return {};
    }
    fs::path folder_;
};

TEST_F(TextureCacheTest, WhatComesBackIsWhatWasPaintedAndAnEditedRecipeMissesIt) {
    const TextureCache cache(folder_);
    const Image painted = *GenerateTexture(nlohmann::json::parse(kRecipe), "dirt");
    EXPECT_FALSE(cache.Load("dirt", kRecipe)) << "nothing before the first paint";
    cache.Store("dirt", kRecipe, painted);
    const std::optional<Image> back = cache.Load("dirt", kRecipe);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, painted.width);
    // Exact equality: the stored form must lose nothing.
    EXPECT_EQ(back->pixels, painted.pixels);
    // The name is unchanged, so only the recipe text can cause this miss.
    EXPECT_FALSE(cache.Load("dirt", R"({"size": 32, "seed": 4, "layers": []})")) << "an edited recipe";
    EXPECT_FALSE(TextureCache({}).Load("dirt", kRecipe)) << "no folder, no cache";
}

TEST_F(TextureCacheTest, AnEntryThatDoesNotReadBackWholeIsAMiss) {
    const Image painted = *GenerateTexture(nlohmann::json::parse(kRecipe), "dirt");
    const std::pair<const char*, std::function<void(const fs::path&)>> damages[] = {
        {"cut short", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
        {"empty", [](const fs::path& f) { fs::resize_file(f, 0); }},
        {"bytes after the pixels", [](const fs::path& f) { std::ofstream(f, std::ios::app | std::ios::binary) << "xx"; }},
        {"not an entry", [](const fs::path& f) { std::ofstream(f, std::ios::binary) << "PNG and other things"; }},
        {"a side of a million pixels",
         [](const fs::path& f) {
             // Opening for both reading and writing keeps the content, so only four bytes change;
             // an output stream alone would empty the file first.
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             io.seekp(4);
             const std::uint32_t huge = 1'000'000;
             io.write(reinterpret_cast<const char*>(&huge), sizeof huge);
         }},
    };
    for (const auto& [what, damage] : damages) {
        SCOPED_TRACE(what);
        // Leaves one entry per round, as OnlyEntry needs.
        fs::remove_all(folder_);
        const TextureCache cache(folder_);
        cache.Store("dirt", kRecipe, painted);
        damage(OnlyEntry());
        EXPECT_FALSE(cache.Load("dirt", kRecipe));
        // Storing over the damaged file must replace it, or the texture would be painted again on
        // every run.
        cache.Store("dirt", kRecipe, painted);
        EXPECT_TRUE(cache.Load("dirt", kRecipe)) << "painted again and rewritten";
    }
}

}  // namespace
}  // namespace engine
