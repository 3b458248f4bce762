// texgen: paints texture recipes to PNG files, to look at them or to check a recipe by eye.
//   texgen [--size N] <recipe.json | folder of recipes> <output folder>
// --size paints at N x N pixels instead of the recipe's own size (the application icon's sizes).
#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/render/TextureRecipe.h"

namespace fs = std::filesystem;

namespace {

// Without a size, the engine reads the recipe file itself. With one, the JSON is parsed here so
// that its "size" can be replaced before painting, and the file's stem is passed along with it.
std::optional<engine::Image> Paint(const fs::path& recipe, std::optional<int> size) {
    if (!size) return engine::GenerateTextureFromFile(recipe);
    std::ifstream in(recipe);
    // With exceptions off, a file that is malformed or could not be opened parses to a discarded
    // value, so the is_object() test below catches those cases too and the batch goes on.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (!j.is_object()) {
        engine::LogError("Texgen", "{}: not a JSON object", recipe.string());
        return std::nullopt;
    }
    j["size"] = *size;
    return engine::GenerateTexture(j, recipe.stem().string());
}

std::optional<int> ParseSize(const std::string& text) {
    int size = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
    // from_chars stops at the first character that is not part of the number: "64px" yields 64 but
    // leaves `end` short of the text's end, so it is refused, as is an empty string.
    if (ec != std::errc() || end != text.data() + text.size() || size < 1 || size > 4096) return std::nullopt;
    return size;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::optional<int> size;
    // The option counts only in first place with exactly four arguments; erasing two leaves input
    // and output for the check below.
    if (args.size() == 4 && args[0] == "--size") {
        size = ParseSize(args[1]);
        if (!size) {
            engine::LogError("Texgen", "bad --size '{}': a whole number from 1 to 4096", args[1]);
            return 2;
        }
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() != 2) {
        engine::LogError("Texgen", "usage: {} [--size N] <recipe.json | folder> <output folder>", argv[0]);
        return 2;
    }
    const fs::path input = args[0], output = args[1];
    std::vector<fs::path> recipes;
    if (fs::is_directory(input)) {
        // Looks at this folder only, not its subfolders, in no particular order.
        for (const auto& entry : fs::directory_iterator(input)) {
            if (entry.path().extension() == ".json") recipes.push_back(entry.path());
        }
    } else {
        recipes.push_back(input);
    }
    std::error_code error;
    fs::create_directories(output, error);
    int failures = 0;
    for (const fs::path& recipe : recipes) {
        const auto start = std::chrono::steady_clock::now();
        const auto image = Paint(recipe, size);
        // Taken before the PNG is written, so it covers only reading and painting.
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const fs::path png = output / (recipe.stem().string() + ".png");
        if (!image || !engine::WritePng(png, *image)) {
            ++failures;
            continue;
        }
        engine::LogInfo("Texgen", "{} ({}x{}, {:.1f} ms)", png.string(), image->width, image->height, ms);
    }
    // One failed recipe does not stop the rest, but makes the exit code 1; bad arguments give 2.
    return failures == 0 ? 0 : 1;
}
