#pragma once
// The game's saved progress and settings: the achievement list, the graphics quality and
// the look sensitivity, in one encrypted save file. Read once per application run.
#include <memory>

#include "engine/save/SavePackage.h"

namespace game {

struct SaveLoad {
    // The store, opened with the build's save password; none when the password setting is
    // unusable (then nothing is saved and loads give the defaults).
    static inline std::unique_ptr<engine::SavePackage> settings;
    static inline bool initialization = false;
    static inline bool _Loaded = false;

    static void _Setup();
    static void _SaveData();
    // Once per run; later calls change nothing, so values changed in memory stay.
    static void _LoadData();

    // Closes the store and forgets that it was loaded (tests start a fresh "run" with it).
    static void ResetForTests();
};

// The save password must be 10 ASCII letters or digits.
bool IsUsableSavePassword(const std::string& password);

}  // namespace game
