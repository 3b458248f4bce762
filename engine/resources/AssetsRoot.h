#pragma once
// Where the game's data lives: assets/ in the source tree by default, or --assets DIR.
#include <filesystem>

namespace engine {

const std::filesystem::path& AssetsRoot();
void SetAssetsRoot(std::filesystem::path root);

// Where build-time generated data (sounds, textures) is written and found.
const std::filesystem::path& GeneratedAssetsRoot();
void SetGeneratedAssetsRoot(std::filesystem::path root);

}  // namespace engine
