/*
 * Holds the fixed table of escape scripts, one row per route, and the searches over it.
 * RouteScripts builds the table on its first call, and FindRouteScript and RouteNameList both walk
 * that same table, so a new row shows up in lookups and messages alike.
 */
#include "game/main/autoplay/RouteScripts.h"

namespace game::autoplay {
namespace {

ClearStep Use(std::string path, std::string item = "") {
    return {std::move(path), "use", std::move(item)};
}
ClearStep Enter(std::string path) {
    return {std::move(path), "enter"};
}

}  // namespace

const std::vector<RouteScript>& RouteScripts() {
    // The table is static and const, so pointers from FindRouteScript into it stay good after the
    // call returns.
    static const std::vector<RouteScript> scripts = {
        {"Car", {}, {"Safe1"}, {Use("Escapes/Car", "KeyCar")}, 0},
        {"Rope", {}, {}, {Use("Escapes/RopeAnchor", "Rope")}, 1},
        {"GateLever", {}, {"Transformer"}, {Use("Escapes/GateLever")}, -1},
        {"BoltCutters", {}, {"Generator", "Boltorez"}, {Enter("Escapes/BoltorezExit")}, 7},
        // The old map shows where the old key lies buried.
        {"Caves", {"mapOldKey"}, {}, {Enter("Escapes/CaveExit")}, 8},
        {"Gunpowder", {}, {}, {Use("Escapes/GunpowderBarrels", "Lighter")}, 9},
        {"TwoBoards", {}, {}, {Enter("Escapes/TwoBoardsExit")}, 10},
        // The larder's key lies in the second safe.
        {"RopeTrap",
         {},
         {"Safe2", "Meat"},
         {Use("Escapes/RopeTrap/TrapHook", "Rope"), Use("Escapes/RopeTrap/TrapHook", "Jerrycan"),
          Use("Escapes/RopeTrap/TrapHook", "Meat"), Use("Escapes/RopeTrap/TrapHook", "Lighter")},
         11},
    };
    return scripts;
}

const RouteScript* FindRouteScript(const std::string& name) {
    for (const RouteScript& script : RouteScripts()) {
        if (script.name == name) return &script;
    }
    return nullptr;
}

std::string RouteNameList() {
    std::string list;
    // No separator goes before the first name: the empty list takes "Car", then ", Rope" makes it
    // "Car, Rope".
    for (const RouteScript& script : RouteScripts()) list += (list.empty() ? "" : ", ") + script.name;
    return list;
}

}  // namespace game::autoplay
