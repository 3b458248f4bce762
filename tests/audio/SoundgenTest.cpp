/*
 * Checks the sound generator from recipe to WAV file. Recipes found in the recipe folder are
 * rendered and measured for length, loudness, clipping, loop joins and repeatability. Small
 * recipes written inline show that the seed changes the noise and that mistakes are rejected with
 * a message saying where they are. One recipe is also written twice to compare the files byte for
 * byte.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "tools/soundgen/Params.h"
#include "tools/soundgen/Recipe.h"
#include "tools/soundgen/WavFile.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Comes from a build-time macro. It is both where recipes are searched for and the base that
// RecipeName() receives to name them.
const fs::path kRecipes = HM_SOUND_RECIPES_DIR;

// Scaled so that 1.0 is a constant full-scale signal; the 0.02 asked for below is about 655 in
// sample units. An empty sound gives 0 instead of dividing by zero.
double Rms(const std::vector<int16_t>& s) {
    double sum = 0;
    for (int16_t v : s) sum += double(v) * v;
    return s.empty() ? 0.0 : std::sqrt(sum / s.size()) / 32767.0;
}

int Peak(const std::vector<int16_t>& s) {
    int peak = 0;
    // Widened to int first, so a sample of -32768 counts as 32768.
    for (int16_t v : s) peak = std::max(peak, std::abs(int(v)));
    return peak;
}

// Largest step between neighbouring samples in [from, to).
int LargestStep(const std::vector<int16_t>& s, size_t from, size_t to) {
    int step = 0;
    // Starts one past `from`, so both samples of a pair lie inside the range; fewer than two
    // samples give 0.
    for (size_t i = from + 1; i < to; ++i) step = std::max(step, std::abs(s[i] - s[i - 1]));
    return step;
}

class RecipeTest : public ::testing::TestWithParam<fs::path> {};

TEST_P(RecipeTest, RendersAudibleUnclippedRepeatableSoundsOfTheirLength) {
    const json recipe = soundgen::ReadRecipe(GetParam());
    const std::string name = soundgen::RecipeName(kRecipes, GetParam());
    const std::vector<soundgen::Sound> sounds = soundgen::RenderRecipe(recipe, name);
    const int variants = recipe.value("variants", 0);
    // A recipe with no "variants", or with 0, still renders one sound. Stopping on a mismatch also
    // guarantees that front() and sounds[0] exist below.
    ASSERT_EQ(sounds.size(), size_t(std::max(variants, 1)));
    const double duration = recipe.at("duration").get<double>();
    for (const soundgen::Sound& sound : sounds) {
        SCOPED_TRACE(sound.name);
        EXPECT_EQ(sound.samples.size(), size_t(std::lround(duration * sound.sampleRate)));
        EXPECT_GT(Rms(sound.samples), 0.02);
        // A sample that reaches full scale counts as clipped.
        EXPECT_LT(Peak(sound.samples), 32767);
        if (recipe.value("loop", false)) {
            // Played end to start, the join is no rougher than the 20 ms on either side of it.
            const size_t n = sound.samples.size(), near = sound.sampleRate / 50;
            const int around =
                std::max(LargestStep(sound.samples, 0, near), LargestStep(sound.samples, n - near, n));
            // The last sample is followed by the first when looping, so their difference is the
            // step heard at the join. It may be up to twice the largest step nearby: if that is
            // 300, a jump of 600 still passes.
            EXPECT_LE(std::abs(sound.samples.front() - sound.samples.back()), 2 * around);
        }
    }
    for (size_t i = 1; i < sounds.size(); ++i)
        EXPECT_NE(sounds[i].samples, sounds[0].samples) << "variant " << i;
    // Rendering again in the same process must give identical samples, so no state may carry over
    // from the first render.
    EXPECT_EQ(soundgen::RenderRecipe(recipe, name).front().samples, sounds.front().samples);
}

INSTANTIATE_TEST_SUITE_P(Recipes, RecipeTest, ::testing::ValuesIn(soundgen::FindRecipes(kRecipes)),
                         [](const auto& info) {
                             std::string id = soundgen::RecipeName(kRecipes, info.param);
                             for (char& c : id)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return id;
                         });

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SoundgenFiles, SameRecipeWritesTheSameBytes) {
    // The process id keeps test processes that run at the same time apart. Nothing here creates
    // the folder, so WriteWav() has to.
    const fs::path dir = fs::temp_directory_path() / ("hm_soundgen_" + std::to_string(::getpid()));
    const json recipe = soundgen::ReadRecipe(kRecipes / "Explosion.json");
    for (const char* file : {"a.wav", "b.wav"})
        ASSERT_TRUE(soundgen::WriteWav(dir / file, soundgen::RenderRecipe(recipe, "Explosion").front()));
    const std::string a = ReadBytes(dir / "a.wav");
    // A WAV header alone is far smaller than this, so two files without sound can't pass as equal.
    EXPECT_GT(a.size(), 1000u);
    EXPECT_EQ(a, ReadBytes(dir / "b.wav"));
    fs::remove_all(dir);
}

TEST(SoundgenFiles, TheSeedDecidesTheNoise) {
    // The extra braces make "layers" an array holding one object. Only the seed changes between
    // the two renders, so a difference can come from nothing else.
    json recipe = {{"seed", 1}, {"duration", 0.2}, {"layers", {{{"source", "noise"}}}}};
    const auto first = soundgen::RenderRecipe(recipe, "n").front().samples;
    recipe["seed"] = 2;
    EXPECT_NE(soundgen::RenderRecipe(recipe, "n").front().samples, first);
}

struct BadRecipe {
    const char* what;
    json layer;
    // Text that must occur somewhere in the error, not the whole of it.
    const char* message;
};

void PrintTo(const BadRecipe& c, std::ostream* os) {
    *os << c.what;
}

class BadRecipeTest : public ::testing::TestWithParam<BadRecipe> {};

TEST_P(BadRecipeTest, IsRejectedWithWhereAndWhy) {
    const json recipe = {{"duration", 0.1}, {"layers", {GetParam().layer}}};
    try {
        soundgen::RenderRecipe(recipe, "Bad");
        // Reached only if the recipe was accepted. An exception of another type isn't caught here
        // and fails the test too.
        FAIL() << "accepted " << GetParam().what;
    } catch (const soundgen::RecipeError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
}

// The misspelt-key rows also fix how a place is written: "Bad" is the name passed to
// RenderRecipe(), then come the layer's index and the nested object, as in "Bad.layers[0].env".
INSTANTIATE_TEST_SUITE_P(
    Cases, BadRecipeTest,
    ::testing::Values(
        BadRecipe{"misspelt key", {{"source", "tone"}, {"frq", 300}}, "Bad.layers[0]: unknown key 'frq'"},
        BadRecipe{"misspelt nested key",
                  {{"source", "noise"}, {"env", {{"decai", 0.1}}}},
                  "Bad.layers[0].env: unknown key 'decai'"},
        BadRecipe{"unknown source", {{"source", "organ"}}, "unknown source \"organ\""},
        BadRecipe{
            "unknown filter", {{"source", "noise"}, {"filters", {{{"type", "comb"}}}}}, "cannot be \"comb\""},
        BadRecipe{"malformed random", {{"source", "tone"}, {"freq", {{"rand", {100}}}}}, "expected a number"},
        BadRecipe{"out of range", {{"source", "tone"}, {"freq", -5}}, "'freq' is -5"},
        BadRecipe{"scatter without event", {{"source", "scatter"}, {"count", 3}}, "needs \"event\""}));

}  // namespace
