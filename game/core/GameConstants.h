#pragma once
// The game's shared string vocabulary. Every comparison is by value, so a literal with
// the same text and the constant are interchangeable.
#include <array>
#include <string_view>

namespace game {

struct GameModeConst {
    static constexpr std::string_view Ghost = "ghost";
    static constexpr std::string_view Easy = "easy";
    static constexpr std::string_view Norm = "norm";
    static constexpr std::string_view Hard = "hard";
};

struct PlayerStateConstants {
    static constexpr std::string_view Norm = "norm";
    static constexpr std::string_view Hide = "hide";
    static constexpr std::string_view Dead = "dead";
    static constexpr std::string_view Win = "win";
    static constexpr std::string_view Loose = "loose";
};

struct BotStateConstants {
    static constexpr std::string_view Norm = "norm";
    static constexpr std::string_view Dead = "dead";
    static constexpr std::string_view Wait = "wait";
};

// Every collectable item. A name is at once its template ("E/Objects/" + name), its
// backpack key, the value of the hand while held and an entry of a lock's key list.
// "MolotovСocktail" is written with a Cyrillic capital Es (U+0421).
inline constexpr std::array<std::string_view, 37> kItemNames = {
    "Axe",        "Boltorez",      "BottleFire", "Crowbar",    "DetectorDvijeniya", "DetectorDvijeniyaHead",
    "DetectorDvijeniyaLegs", "Electrokatushka", "EmptyBottle", "Energy", "Grenade", "GrenadeTrap",
    "HammerSmall", "Ingredient",   "insulatingTape", "Jerrycan", "KeyBlue",  "KeyCar",   "KeyOld",
    "KeyWhite",   "KeyYellow",     "Lighter",    "mapOldKey",  "Meat",       "MedicBox", "MediKit",
    "MolotovСocktail", "Nagels",   "Rag",        "Rope",       "SafeCode",   "SafeCode2", "Shovel",
    "SmokeBomb",  "Thread",        "Wood",       "Wrench"};

bool IsItemName(std::string_view name);

// Scene names.
struct SceneNames {
    static constexpr std::string_view Policy = "Policy";
    static constexpr std::string_view Main = "Main";
    static constexpr std::string_view GameMode = "GameMode";
    static constexpr std::string_view Game0 = "Game0";
};

}  // namespace game
