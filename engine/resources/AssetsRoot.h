#pragma once
// Where the game's data lives. Without --assets the data folder is found from the executable's
// own place, so an installed or moved game needs no paths built into it:
//   1. $HOLLOWMERE_DATA_DIR, when set (tests, packagers trying a staged tree);
//   2. <folder of the executable>/<relative data folder of the install> (bin/../share/hollowmere);
//   3. <folder of the executable>/data (the build tree, which links the sources' assets there);
//   4. the data folder of the install prefix the game was configured for.
// The first folder holding a settings.json wins. Generated data (sounds, scenes) lies in
// <data>/generated.
#include <filesystem>

namespace engine {

const std::filesystem::path& AssetsRoot();
// --assets DIR: DIR becomes the data folder; its generated/ subfolder is used when it has one,
// else the generated data of the data folder found as above.
void SetAssetsRoot(std::filesystem::path root);

// Where build-time generated data (sounds, scenes) is found.
const std::filesystem::path& GeneratedAssetsRoot();
void SetGeneratedAssetsRoot(std::filesystem::path root);

// The data folder found by the search above; empty when none holds a settings.json.
// The folder the build was configured to install its data into (step 4).
std::filesystem::path FindDataFolder();
// The folder the build was configured to install its data into (step 4).
std::filesystem::path InstalledDataFolder();

}  // namespace engine
