#include "game/frontend/SaveLoad.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/app/Settings.h"
#include "engine/log/Log.h"
#include "game/core/SetupGame.h"
#include "game/core/VariblesGlobal.h"

namespace game {
namespace {

// These keys are used for both writing and reading; renaming one makes values saved under the old
// key unreachable.
constexpr const char* kAchievements = "achievementsList";
constexpr const char* kQuality = "QualitySettings";
constexpr const char* kSensitivity = "SetupGameSensitivity";

// The saved values stay within what the settings screen and the quality buttons can set.
constexpr int kLowestQuality = 0, kHighestQuality = 5;
constexpr float kLowestSensitivity = 0.1f, kHighestSensitivity = 100.0f;

// Why a saved achievement list is not one this game wrote, or "" when it is.
std::string AchievementProblem(const nlohmann::json& saved) {
    for (const nlohmann::json& entry : saved) {
        const auto id = entry.find("_ID");
        if (id == entry.end() || !id->is_number_integer())
            return "holds an achievement record whose \"_ID\" is not a whole number";
        const auto completed = entry.find("_Completed");
        if (completed != entry.end() && !completed->is_boolean())
            return "holds an achievement record whose \"_Completed\" is not true or false";
    }
    return "";
}

// Takes only the completed flags, by _ID, from the saved list into the built-in one.
void MergeAchievements(const nlohmann::json& saved) {
    for (AchievementClass& record : SetupGame::_Achievements) {
        for (const nlohmann::json& entry : saved) {
            if (entry["_ID"] != record._ID) continue;
            const auto completed = entry.find("_Completed");
            if (completed != entry.end()) record._Completed = completed->get<bool>();
            break;
        }
    }
}

// Only ever adds completions: what earlier runs reached stays reached. Reads a list that
// AchievementProblem passed.
void KeepSavedCompletions(const nlohmann::json& saved) {
    for (AchievementClass& record : SetupGame::_Achievements) {
        for (const nlohmann::json& entry : saved) {
            if (entry["_ID"] != record._ID) continue;
            const auto completed = entry.find("_Completed");
            if (completed != entry.end() && completed->get<bool>()) record._Completed = true;
            break;
        }
    }
}

template <class T>
T Checked(const char* key, T value, T low, T high, T fallback) {
    if (value >= low && value <= high) return value;
    engine::LogError("Save", "\"{}\" is {}, outside {} to {}; using {}", key, value, low, high, fallback);
    return fallback;
}

}  // namespace

bool IsUsableSavePassword(const std::string& password) {
    // The characters are taken as unsigned char because isalnum is undefined for negative values;
    // the test below 128 rejects letters that a locale may add.
    return password.size() == 10 &&
           std::all_of(password.begin(), password.end(), [](unsigned char c) { return std::isalnum(c) && c < 128; });
}

void SaveLoad::_Setup() {
    if (initialization) return;
    // Set before the password check, so a bad password is logged once and not on every save.
    initialization = true;
    const std::string password = engine::Settings::Get<std::string>("savePassword", "");
    if (!IsUsableSavePassword(password)) {
        engine::LogError("Save", "the savePassword setting must be 10 ASCII letters or digits; progress is not saved");
        return;
    }
    settings = std::make_unique<engine::SavePackage>(engine::SaveSettings{{}, password});
}

void SaveLoad::_SaveData() {
    _Setup();
    SetupGame::EnsureInitialized();
    if (!settings) return;
    // A save before this run's first load (a scene started on its own) would otherwise write
    // the built-in list over the progress of earlier runs.
    if (!_Loaded && settings->HasKey(kAchievements)) {
        const nlohmann::json saved = settings->GetRecords(kAchievements);
        if (AchievementProblem(saved).empty()) KeepSavedCompletions(saved);
    }
    settings->SetRecords(kAchievements, nlohmann::json(SetupGame::_Achievements));
    settings->SetInt(kQuality, VariblesGlobal::QualitySettings);
    settings->SetFloat(kSensitivity, VariblesGlobal::_SetupGameSensitivity);
    settings->Save();
}

void SaveLoad::_LoadData() {
    _Setup();
    if (_Loaded) return;
    _Loaded = true;
    SetupGame::EnsureInitialized();
    if (!settings) return;
    if (settings->HasKey(kAchievements)) {
        const nlohmann::json saved = settings->GetRecords(kAchievements);
        if (std::string problem = AchievementProblem(saved); !problem.empty()) {
            // Not a list this game wrote: nothing in the file can be trusted, so all of it goes.
            settings->SetAsideAsDamaged(problem);
        } else {
            MergeAchievements(saved);
        }
    }
    VariblesGlobal::QualitySettings =
        Checked(kQuality, settings->GetInt(kQuality, 2), kLowestQuality, kHighestQuality, 2);
    VariblesGlobal::_SetupGameSensitivity = Checked(kSensitivity, settings->GetFloat(kSensitivity, 1.0f),
                                                    kLowestSensitivity, kHighestSensitivity, 1.0f);
}

void SaveLoad::ResetForTests() {
    settings.reset();
    initialization = false;
    _Loaded = false;
}

}  // namespace game
