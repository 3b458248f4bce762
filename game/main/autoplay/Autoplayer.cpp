/*
 * Turns a route name, a mode and a seed into played runs and an exit code. The name is resolved to
 * route scripts first, so an unknown one ends before the level plan is loaded. That one plan is
 * shared by the runs, which go one after another, each with its own player object and the same
 * seed. Each result is printed as a line of JSON as soon as its run ends.
 */
#include "game/main/autoplay/Autoplayer.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/app/Settings.h"
#include "engine/save/SavePackage.h"
#include "game/main/autoplay/AutoplayRun.h"

namespace game::autoplay {
namespace {

// Whether the save file on disk, read afresh, marks achievement `id` completed.
bool AchievementOnDisk(int id) {
    const auto password = engine::Settings::Get<std::string>("savePassword", "");
    if (password.empty()) return false;
    const engine::SavePackage save(engine::SaveSettings{{}, password});
    for (const nlohmann::json& record : save.GetRecords("achievementsList")) {
        // A record lacking either key cannot match: the caller asks only for ids of 0 or more, and
        // the fallback is -1.
        if (record.value("_ID", -1) == id && record.value("_Completed", false)) return true;
    }
    return false;
}

}  // namespace

std::string AutoplayResult::ToJsonLine() const {
    nlohmann::ordered_json line = {{"route", route},
                                   {"mode", mode},
                                   {"seed", seed},
                                   {"outcome", outcome},
                                   {"game_seconds", gameSeconds},
                                   {"frames", frames}};
    // Null means the question did not arise (no win, or a route without an achievement), while
    // false means a win whose achievement was not found on disk.
    line["achievement_saved"] = achievementSaved ? nlohmann::ordered_json(*achievementSaved) : nullptr;
    return line.dump();
}

AutoplayResult PlayRoute(const RouteScript& script, const LevelPlan& plan, const std::string& mode,
                         std::uint64_t seed) {
    // Set before the run is built, since the evasion code reads the mode from this global; it
    // stays set afterwards.
    VariblesGlobal::_GameMode = mode;
    // The autoplayer plays with keyboard and mouse.
    VariblesGlobal::_Device = "desktop";
    AutoplayResult result{script.name, mode, seed, "", 0.0, 0, std::nullopt};
    AutoplayRun player(script, plan, seed);
    result.outcome = player.Start() ? player.Play() : "the level did not start";
    // Rounded to hundredths: 83.456 becomes 83.46.
    result.gameSeconds = std::round(player.gameSeconds() * 100.0) / 100.0;
    result.frames = player.frames();
    if (result.outcome == kWin && script.achievement >= 0)
        result.achievementSaved = AchievementOnDisk(script.achievement);
    return result;
}

int RunAutoplay(const std::string& route, const std::string& mode, std::uint64_t seed) {
    std::vector<const RouteScript*> routes;
    if (route == "all") {
        for (const RouteScript& script : RouteScripts()) routes.push_back(&script);
    } else if (const RouteScript* script = FindRouteScript(route)) {
        routes.push_back(script);
    } else {
        std::fprintf(stderr, "hollowmere: --autoplay '%s' is no route: one of %s, or all\n", route.c_str(),
                     RouteNameList().c_str());
        return 2;
    }
    const std::optional<LevelPlan> plan = LoadLevelPlan();
    if (!plan) return 1;
    bool allWon = true;
    for (const RouteScript* script : routes) {
        const AutoplayResult result = PlayRoute(*script, *plan, mode, seed);
        std::printf("%s\n", result.ToJsonLine().c_str());
        // Flushed per route, so finished results get out even if a later run crashes.
        std::fflush(stdout);
        // A lost route does not stop the rest; it only makes the exit code 1.
        allWon = allWon && result.outcome == kWin;
    }
    return allWon ? 0 : 1;
}

}  // namespace game::autoplay
