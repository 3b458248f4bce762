/*
 * Turns a recipe into finished 16-bit sounds, one for each variant. RenderVariant lets every layer
 * add itself to one float buffer, then applies reverb and offset removal, and lastly wraps or
 * fades the end before converting to integers. The buffer has no level limit until ToPcm scales
 * it, so layer gains matter only relative to each other. The remaining functions find recipe
 * files, parse them and derive their names.
 */
#include "tools/soundgen/Recipe.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <fmt/format.h>

#include "tools/soundgen/Filters.h"
#include "tools/soundgen/Layer.h"
#include "tools/soundgen/Params.h"
#include "tools/soundgen/Reverb.h"

namespace soundgen {
namespace {

void AddReverb(Params p, int sampleRate, std::vector<float>& mix) {
    // An absent "reverb" arrives as an empty object, so both it and a written {} mean no reverb.
    if (p.json().empty()) return;
    Reverb reverb(sampleRate, p.number("size", 1.0, 0.1, 3.0), p.number("feedback", 0.84, 0.0, 0.98),
                  p.number("damping", 0.3, 0.0, 1.0));
    const auto wet = static_cast<float>(p.number("wet", 0.25, 0.0, 2.0));
    p.finish();
    for (float& s : mix) s += wet * reverb.process(s);
}

void RemoveDc(int sampleRate, std::vector<float>& mix) {
    DcBlocker blocker(sampleRate);
    for (float& s : mix) s = blocker.process(s);
}

// Folds everything past the loop's end back onto its start: what rang on past the end
// is exactly what the start would have heard from the previous pass of the loop.
void WrapLoop(size_t loopSamples, std::vector<float>& mix) {
    // The remainder handles a tail longer than the loop: with a 1 s loop, what sounds at 2.3 s
    // lands at 0.3 s. Writes stay below `loopSamples`, so no tail sample changes before it is
    // read.
    for (size_t i = loopSamples; i < mix.size(); ++i) mix[i % loopSamples] += mix[i];
    mix.resize(loopSamples);
}

void FadeOut(double seconds, int sampleRate, std::vector<float>& mix) {
    const size_t count = std::min(mix.size(), static_cast<size_t>(seconds * sampleRate));
    // Walks back from the last sample, which is multiplied by 0. A fade of zero seconds skips the
    // loop, and with it the division by `count`.
    for (size_t i = 0; i < count; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(i) / count;
}

std::vector<int16_t> ToPcm(const std::vector<float>& mix, double peak) {
    float top = 0.0f;
    for (float s : mix) top = std::max(top, std::abs(s));
    // Silence gets a scale of zero rather than a division by zero. Otherwise the loudest sample
    // lands on `peak`: 0.85 becomes 27852.
    const double scale = top > 1e-9f ? peak / top : 0.0;
    std::vector<int16_t> pcm(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::clamp(std::lround(mix[i] * scale * 32767.0), -32767L, 32767L));
    return pcm;
}

Sound RenderVariant(const nlohmann::json& recipe, const std::string& name, int variant) {
    // Variant -1, the unnumbered sound, adds 0 and variant 0 adds 1. The large factor keeps
    // neighbouring recipe seeds from sharing a start value, as variants stop at 100.
    Rng rng(static_cast<uint64_t>(recipe.value("seed", 0)) * 1000003ull + static_cast<uint64_t>(variant + 1));
    Params p(recipe, name, rng);
    // These three results are dropped: the reads check the values and mark the keys as known to
    // finish().
    p.text("about", "");
    p.integer("seed", 0, 0, 1 << 30);
    p.integer("variants", 0, 0, 100);
    Sound sound;
    sound.name = variant >= 0 ? fmt::format("{}{}", name, variant) : name;
    sound.sampleRate = p.integer("sampleRate", 22050, 8000, 48000);
    RenderSettings settings;
    settings.sampleRate = sound.sampleRate;
    const double duration = p.number("duration", 1.0, 0.01, 60.0);
    settings.loop = p.flag("loop", false);
    settings.loopSeconds = duration;
    // Read only for a loop, so "loopTail" in any other recipe is reported as an unknown key.
    const double tail = settings.loop ? p.number("loopTail", 2.0, 0.0, 30.0) : 0.0;
    const double peak = p.number("peak", 0.85, 0.01, 0.99);
    const double fadeOut = p.number("fadeOut", 0.02, 0.0, 60.0);
    const auto loopSamples = static_cast<size_t>(std::lround(duration * sound.sampleRate));
    std::vector<float> mix(loopSamples + static_cast<size_t>(std::lround(tail * sound.sampleRate)));
    std::vector<Params> layers = p.objects("layers");
    if (layers.empty()) p.fail("a recipe needs at least one entry in \"layers\"");
    for (Params& layer : layers) AddLayer(layer, settings, 0.0, 1.0, 1.0, mix);
    // Reverb has to run before WrapLoop, so that its tail is folded onto the start too. Offset
    // removal precedes FadeOut, which then brings the very end to zero.
    AddReverb(p.object("reverb"), sound.sampleRate, mix);
    RemoveDc(sound.sampleRate, mix);
    if (settings.loop)
        WrapLoop(loopSamples, mix);
    else
        FadeOut(fadeOut, sound.sampleRate, mix);
    // Comes after "reverb" has been read, or that key would count as unknown.
    p.finish();
    sound.samples = ToPcm(mix, peak);
    return sound;
}

}  // namespace

std::vector<Sound> RenderRecipe(const nlohmann::json& recipe, const std::string& name) {
    if (!recipe.is_object()) throw RecipeError(fmt::format("{}: a recipe is a JSON object", name));
    const nlohmann::json& variants = recipe.contains("variants") ? recipe["variants"] : nlohmann::json(0);
    if (!variants.is_number_integer() || variants.get<int>() < 0)
        throw RecipeError(fmt::format("{}: 'variants' must be a whole number", name));
    std::vector<Sound> sounds;
    const int count = variants.get<int>();
    // With no variants the sound keeps the plain name; otherwise a number from 0 is appended, as
    // in "step0", "step1".
    if (count == 0) sounds.push_back(RenderVariant(recipe, name, -1));
    for (int i = 0; i < count; ++i) sounds.push_back(RenderVariant(recipe, name, i));
    return sounds;
}

nlohmann::json ReadRecipe(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw RecipeError(fmt::format("{}: cannot open", file.string()));
    // The arguments mean no callback, no exceptions and comments allowed. Bad JSON then comes back
    // as a discarded value, which the next line turns into a RecipeError naming the file.
    nlohmann::json recipe = nlohmann::json::parse(in, nullptr, false, true);
    if (recipe.is_discarded()) throw RecipeError(fmt::format("{}: not valid JSON", file.string()));
    return recipe;
}

std::vector<std::filesystem::path> FindRecipes(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration has no set order, so sorting makes the list repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

std::string RecipeName(const std::filesystem::path& folder, const std::filesystem::path& file) {
    // Subfolders stay in the name, with forward slashes on every platform: "ui/click.json" under
    // the folder becomes "ui/click".
    return std::filesystem::relative(file, folder).replace_extension().generic_string();
}

}  // namespace soundgen
