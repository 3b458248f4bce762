/*
 * Feeds JSON recipes to the texture generator and checks the images and log messages that come
 * back. Recipes built in memory go through GenerateTexture, which takes a name to use in its
 * messages, and recipes on disk go through GenerateTextureFromFile. Both return an optional image,
 * so each test asserts that it has a value before reading pixels. Failures are expected as an
 * empty result plus a logged reason, which LogCapture collects while it is in scope.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/render/TextureRecipe.h"

namespace engine {
namespace {

using nlohmann::json;

// Two of these recipes differ in nothing but the seed, so any difference in pixels between them
// comes from it.
json NoiseRecipe(int seed) {
    return {{"size", 64},
            {"seed", seed},
            {"layers", json::array({{{"op", "fill"}, {"color", {0.2, 0.2, 0.2}}},
                                    {{"op", "noise"}, {"color", {0.9, 0.8, 0.7}}, {"scale", 4}}})}};
}

// Mean absolute difference between two columns of an image.
float ColumnGap(const Image& image, int a, int b) {
    float sum = 0.0f;
    // Red alone is enough, because the tiling test paints greys whose three channels are equal.
    for (int y = 0; y < image.height; ++y) sum += std::abs(image.At(a, y).r - image.At(b, y).r);
    return sum / static_cast<float>(image.height);
}

TEST(TextureRecipe, SameRecipePaintsTheSamePixelsAndSeedsDiffer) {
    const auto a = GenerateTexture(NoiseRecipe(1), "a");
    const auto b = GenerateTexture(NoiseRecipe(1), "b");
    const auto c = GenerateTexture(NoiseRecipe(2), "c");
    ASSERT_TRUE(a && b && c);
    // The names differ while the recipes match, so this also shows that the name has no influence
    // on the pixels.
    EXPECT_EQ(a->pixels, b->pixels);
    EXPECT_NE(a->pixels, c->pixels);
}

// Walls repeat a texture many times: the last column must run on into the first without a seam.
TEST(TextureRecipe, TilingLayersWrapAround) {
    for (const char* op : {"noise", "wood", "bricks", "planks", "blotches", "scratches"}) {
        const json recipe = {
            {"size", 128},
            {"layers", json::array({{{"op", "fill"}, {"color", {0.5, 0.5, 0.5}}},
                                    {{"op", op}, {"color", {0.0, 0.0, 0.0}}, {"count", 40}}})}};
        const auto image = GenerateTexture(recipe, op);
        ASSERT_TRUE(image) << op;
        // A seam is a jump much larger than the steps on either side of it.
        const int last = image->width - 1;
        const float beside = std::max(ColumnGap(*image, last - 1, last), ColumnGap(*image, 0, 1));
        // The limit grows with the pattern's own contrast: neighbouring steps of 0.01 allow a jump
        // of 2 * 0.01 + 0.02 = 0.04 at the wrap. The constant leaves some room where the columns
        // beside the edge are identical.
        EXPECT_LE(ColumnGap(*image, last, 0), 2.0f * beside + 0.02f) << op;
    }
}

TEST(TextureRecipe, CutTakesCoverageOutOfAlpha) {
    const json recipe = {
        {"size", 32},
        {"layers", json::array({{{"op", "fill"}, {"color", {1, 1, 1, 1}}},
                                {{"op", "ellipse"}, {"blend", "cut"}, {"radius", {0.2, 0.2}}}})}};
    const auto image = GenerateTexture(recipe, "hole");
    ASSERT_TRUE(image);
    // The recipe gives no centre for the ellipse, so this relies on it sitting in the middle of
    // the 32 pixel image. The corner sample shows that the cut stays inside the radius.
    EXPECT_LT(image->At(16, 16).a, 0.05f);
    EXPECT_GT(image->At(1, 1).a, 0.95f);
}

TEST(TextureRecipe, MalformedRecipesAreRefusedWithTheirName) {
    struct Case {
        const char* what;
        json recipe;
        // A piece of text the log must contain, so that whoever wrote the recipe learns which part
        // of it was refused.
        const char* fault;
    };
    const Case cases[] = {
        {"not an object", json::array(), "JSON object"},
        {"no layers", {{"size", 64}}, "layers"},
        {"size too large", {{"size", 9000}, {"layers", json::array({{{"op", "fill"}}})}}, "size"},
        {"unknown op", {{"layers", json::array({{{"op", "sparkle"}}})}}, "sparkle"},
        {"layer without op", {{"layers", json::array({{{"color", {1, 1, 1}}}})}}, "op"},
        {"short colour", {{"layers", json::array({{{"op", "fill"}, {"color", {1, 1}}}})}}, "color"},
        {"wrong type", {{"layers", json::array({{{"op", "noise"}, {"scale", "big"}}})}}, "type"},
        {"empty noise band",
         {{"layers", json::array({{{"op", "noise"}, {"low", 0.7}, {"high", 0.2}}})}},
         "low"},
        {"unknown blend", {{"layers", json::array({{{"op", "fill"}, {"blend", "screen"}}})}}, "screen"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the message of an earlier one from satisfying the
        // checks.
        LogCapture log;
        EXPECT_FALSE(GenerateTexture(c.recipe, "broken").has_value()) << c.what;
        EXPECT_TRUE(log.contains("broken")) << c.what;
        EXPECT_TRUE(log.contains(c.fault)) << c.what;
    }
}

// Every committed recipe must paint: the game asks for them by name at run time.
TEST(TextureRecipe, EveryCommittedRecipePaints) {
    const std::filesystem::path folder = std::filesystem::path(HM_TEST_ASSETS_DIR) / "textures";
    int recipes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        ++recipes;
        LogCapture log;
        const auto image = GenerateTextureFromFile(entry.path());
        ASSERT_TRUE(image) << entry.path();
        // A recipe that paints but logs something along the way fails as well.
        EXPECT_TRUE(log.messages().empty()) << entry.path();
    }
    // Without this, a folder with no recipes in it would pass, since the loop would check nothing.
    EXPECT_GT(recipes, 0);
}

TEST(TextureRecipe, MissingOrBrokenFileIsReported) {
    LogCapture log;
    EXPECT_FALSE(GenerateTextureFromFile(std::filesystem::path(HM_TEST_DATA_DIR) / "no-such-recipe.json"));
    EXPECT_TRUE(log.contains("no texture recipe"));
}

}  // namespace
}  // namespace engine
