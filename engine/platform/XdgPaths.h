#pragma once
// Where the application keeps its files, following the XDG base directory rules:
// each folder is $XDG_<KIND>_HOME/hollowmere, or the usual place under $HOME when the variable is unset or
// not absolute. A root override (HOLLOWMERE_HOME, or SetXdgRootForTests) puts all four folders under one
// directory so tests and headless runs never touch the real home.
// The folders are not created here: writers create them when they first write.
#include <filesystem>

namespace engine {

// Settings the user may edit or back up ($XDG_CONFIG_HOME, ~/.config).
std::filesystem::path ConfigDir();
// Progress that must survive, such as the save file ($XDG_DATA_HOME, ~/.local/share).
std::filesystem::path DataDir();
// History that may be lost without harm, such as logs and analytics ($XDG_STATE_HOME, ~/.local/state).
std::filesystem::path StateDir();
// Anything that can be rebuilt ($XDG_CACHE_HOME, ~/.cache).
std::filesystem::path CacheDir();

// Puts the four folders under `root` (root/config, root/data, root/state, root/cache), above every
// environment variable. An empty path removes the override.
void SetXdgRootForTests(const std::filesystem::path& root);

}  // namespace engine
