#pragma once
// A recipe is one JSON file under assets/sounds/ describing how to synthesise a sound
// (or a numbered set of variants of it). The format is described in docs/soundgen.md.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace soundgen {

struct Sound {
    std::string name;  // output path below the sounds folder, without ".wav"
    int sampleRate = 22050;
    std::vector<int16_t> samples;  // mono
};

// Renders a recipe: one sound named `name`, or "variants": n sounds named name0..name(n-1).
// The same recipe always gives the same samples. Throws RecipeError for a bad recipe.
std::vector<Sound> RenderRecipe(const nlohmann::json& recipe, const std::string& name);

// Reads a recipe file; throws RecipeError if it is missing or not JSON.
nlohmann::json ReadRecipe(const std::filesystem::path& file);

// Every *.json below `folder`, sorted, and the name a recipe file gives its sounds
// ("Steps/Concrete/step" for folder/Steps/Concrete/step.json).
std::vector<std::filesystem::path> FindRecipes(const std::filesystem::path& folder);
std::string RecipeName(const std::filesystem::path& folder, const std::filesystem::path& file);

}  // namespace soundgen
