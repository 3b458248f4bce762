/*
 * Fills the static build constants from the settings and checks the form of the advertising
 * identifiers. EnsureInitialized does the work once and is cheap to repeat, so code that needs the
 * achievement list calls it first. A malformed identifier is only logged; its value is kept as
 * read.
 */
#include "game/core/SetupGame.h"

#include <regex>

#include "engine/app/Settings.h"
#include "engine/log/Log.h"

namespace game {
namespace {

// (_ID, row of VariblesGlobalText) in list order.
constexpr std::pair<int, int> kAchievementRows[] = {{0, 1}, {1, 2}, {2, 3},  {3, 4},  {4, 5},   {5, 6},
                                                    {6, 7}, {7, 8}, {8, 9}, {9, 12}, {10, 14}, {11, 16}};

std::string ReadSetting(const char* key) { return engine::Settings::Get<std::string>(key, ""); }

void WarnIfMalformed(const char* key, bool wellFormed) {
    if (!wellFormed) engine::LogWarning("Settings", "\"{}\" is not a well-formed advertising identifier", key);
}

}  // namespace

bool SetupGame::IsAdmobUnitId(const std::string& id) {
    static const std::regex pattern("ca-app-pub-[0-9]{16}/[0-9]{10}");
    return std::regex_match(id, pattern);
}

bool SetupGame::IsYandexBlockId(const std::string& id, char suffix) {
    static const std::regex pattern("R-M-[0-9]{7}-[0-9]+");
    // The pattern is tested first: a match has at least 13 characters, so back() and size() - 2
    // are in range. With suffix '2', "R-M-1234567-2" passes, while "R-M-1234567-12" fails because
    // the character before the last is '1', not '-'.
    return std::regex_match(id, pattern) && id.back() == suffix && id[id.size() - 2] == '-';
}

void SetupGame::EnsureInitialized() {
    if (initialized_) return;
    initialized_ = true;
    _LinkPolicy = ReadSetting("linkPolicy");
    ADbanner = ReadSetting("ADbanner");
    ADinter = ReadSetting("ADinter");
    ADrewad = ReadSetting("ADrewad");
    ADbannerYandex = ReadSetting("ADbannerYandex");
    ADinterYandex = ReadSetting("ADinterYandex");
    ADrewadYandex = ReadSetting("ADrewadYandex");
    WarnIfMalformed("ADbanner", IsAdmobUnitId(ADbanner));
    WarnIfMalformed("ADinter", IsAdmobUnitId(ADinter));
    WarnIfMalformed("ADrewad", IsAdmobUnitId(ADrewad));
    WarnIfMalformed("ADbannerYandex", IsYandexBlockId(ADbannerYandex, '1'));
    WarnIfMalformed("ADinterYandex", IsYandexBlockId(ADinterYandex, '2'));
    WarnIfMalformed("ADrewadYandex", IsYandexBlockId(ADrewadYandex, '3'));
    _Achievements.clear();
    for (auto [id, row] : kAchievementRows) {
        AchievementClass record;
        record._ID = id;
        // The row cannot be computed from the id: id 8 uses row 9, but id 9 uses row 12.
        record._ID_translate = row;
        _Achievements.push_back(record);
    }
}

// Lets the next EnsureInitialized read the settings again; that call overwrites the text fields,
// so only the list is cleared here.
void SetupGame::Reset() {
    initialized_ = false;
    _Achievements.clear();
}

}  // namespace game
