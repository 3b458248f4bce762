#include "game/frontend/SaveLoad.h"

#include <algorithm>
#include <cctype>

#include "engine/app/Settings.h"
#include "engine/log/Log.h"
#include "game/core/SetupGame.h"
#include "game/core/VariblesGlobal.h"

namespace game {
namespace {

constexpr const char* kAchievements = "achievementsList";
constexpr const char* kQuality = "QualitySettings";
constexpr const char* kSensitivity = "SetupGameSensitivity";

// Takes only the completed flags, by _ID, from the saved list into the built-in one.
void MergeAchievements(const nlohmann::json& saved) {
    for (AchievementClass& record : SetupGame::_Achievements) {
        for (const nlohmann::json& entry : saved) {
            if (!entry.is_object() || entry.value("_ID", -1) != record._ID) continue;
            const auto completed = entry.find("_Completed");
            if (completed != entry.end() && completed->is_boolean()) record._Completed = completed->get<bool>();
            break;
        }
    }
}

// Only ever adds completions: what earlier runs reached stays reached.
void KeepSavedCompletions(const nlohmann::json& saved) {
    for (AchievementClass& record : SetupGame::_Achievements) {
        for (const nlohmann::json& entry : saved) {
            if (!entry.is_object() || entry.value("_ID", -1) != record._ID) continue;
            if (entry.value("_Completed", false) == true) record._Completed = true;
            break;
        }
    }
}

}  // namespace

bool IsUsableSavePassword(const std::string& password) {
    return password.size() == 10 &&
           std::all_of(password.begin(), password.end(), [](unsigned char c) { return std::isalnum(c) && c < 128; });
}

void SaveLoad::_Setup() {
    if (initialization) return;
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
    if (!_Loaded && settings->HasKey(kAchievements)) KeepSavedCompletions(settings->GetRecords(kAchievements));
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
    if (settings->HasKey(kAchievements)) MergeAchievements(settings->GetRecords(kAchievements));
    VariblesGlobal::QualitySettings = settings->GetInt(kQuality, 2);
    VariblesGlobal::_SetupGameSensitivity = settings->GetFloat(kSensitivity, 1.0f);
}

void SaveLoad::ResetForTests() {
    settings.reset();
    initialization = false;
    _Loaded = false;
}

}  // namespace game
