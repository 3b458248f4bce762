#pragma once
// Every build-setting key the game reads, with the value a run gets when nothing overrides it
// (the shipped settings.json, or the code's own fallback for keys the file leaves out). --help
// prints this list, so `--set KEY=VALUE` can be discovered.
#include <span>
#include <string>

namespace game {

struct SettingKey {
    const char* key;
    const char* defaultValue;  // as it would be written after --set KEY=
    const char* meaning;
};

std::span<const SettingKey> SettingKeys();

// The "Settings:" and "Exit status:" sections of --help.
std::string SettingsAndExitCodesHelp();

}  // namespace game
