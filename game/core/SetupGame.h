#pragma once
// Build constants: the links and advertising identifiers come from the build settings
// (settings.json, overridable with --set); the achievement list is built here.
#include <string>
#include <vector>

#include "game/core/AchievementClass.h"

namespace game {

struct SetupGame {
    static inline std::string _LinkPolicy;
    static inline std::string ADbanner, ADinter, ADrewad;
    static inline std::string ADbannerYandex, ADinterYandex, ADrewadYandex;
    static inline std::vector<AchievementClass> _Achievements;

    // Reads the settings and builds the achievement list; the first call only, unless forced
    // (tests put the static state back with Reset).
    static void EnsureInitialized();
    static void Reset();

    // Whether an identifier has the form the ad networks expect.
    static bool IsAdmobUnitId(const std::string& id);
    static bool IsYandexBlockId(const std::string& id, char suffix);

private:
    static inline bool initialized_ = false;
};

}  // namespace game
