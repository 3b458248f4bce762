// texgen: paints texture recipes to PNG files, to look at them or to check a recipe by eye.
//   texgen <recipe.json | folder of recipes> <output folder>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/TextureRecipe.h"

namespace fs = std::filesystem;

// Exits with 2 for wrong arguments, 1 if at least one recipe failed and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 3) {
        engine::LogError("Texgen", "usage: {} <recipe.json | folder> <output folder>", argv[0]);
        return 2;
    }
    const fs::path input = argv[1], output = argv[2];
    std::vector<fs::path> recipes;
    if (fs::is_directory(input)) {
        // Takes only the folder's own entries, not those of subfolders, and in no guaranteed
        // order.
        for (const auto& entry : fs::directory_iterator(input)) {
            if (entry.path().extension() == ".json") recipes.push_back(entry.path());
        }
    } else {
        recipes.push_back(input);
    }
    std::error_code error;
    // Passing an error code stops this call from throwing when the folder cannot be made.
    fs::create_directories(output, error);
    int failures = 0;
    for (const fs::path& recipe : recipes) {
        const auto start = std::chrono::steady_clock::now();
        const auto image = engine::GenerateTextureFromFile(recipe);
        // Measured before the PNG is written, so the time covers generating the image alone.
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const fs::path png = output / (recipe.stem().string() + ".png");
        // A null image is caught before it is dereferenced. A failure is counted and the remaining
        // recipes are still painted.
        if (!image || !engine::WritePng(png, *image)) {
            ++failures;
            continue;
        }
        engine::LogInfo("Texgen", "{} ({}x{}, {:.1f} ms)", png.string(), image->width, image->height, ms);
    }
    return failures == 0 ? 0 : 1;
}
