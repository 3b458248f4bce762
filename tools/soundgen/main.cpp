// Synthesises every sound of the game from the recipes in a folder.
//   hm_soundgen RECIPE_FOLDER OUTPUT_FOLDER
// Writes OUTPUT_FOLDER/<recipe path>.wav (or <recipe path>0.wav ... for variants).
#include <chrono>
#include <cstdio>

#include "tools/soundgen/Params.h"
#include "tools/soundgen/Recipe.h"
#include "tools/soundgen/WavFile.h"

// Exits with 2 for wrong arguments, 1 for a recipe or write error and 0 when each sound was
// written.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: hm_soundgen RECIPE_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path recipes = argv[1];
    const std::filesystem::path output = argv[2];
    const auto began = std::chrono::steady_clock::now();
    int written = 0;
    double seconds = 0.0;
    // Reading and rendering report bad recipes by throwing. The first one ends the whole run, and
    // WAV files written before it stay on disk.
    try {
        for (const auto& file : soundgen::FindRecipes(recipes)) {
            const std::string name = soundgen::RecipeName(recipes, file);
            for (const soundgen::Sound& sound : soundgen::RenderRecipe(soundgen::ReadRecipe(file), name)) {
                // The sound's name may contain folders, which WriteWav creates below the output
                // folder.
                if (!soundgen::WriteWav(output / (sound.name + ".wav"), sound)) return 1;
                // The cast avoids integer division: 11025 samples at 22050 Hz count as 0.5 s, not
                // 0.
                seconds += double(sound.samples.size()) / sound.sampleRate;
                ++written;
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soundgen: %s\n", error.what());
        return 1;
    }
    const auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("soundgen: %d sounds, %.1f s of audio, in %.2f s\n", written, seconds, elapsed);
    return 0;
}
