/*
 * Turns the player's choice and the system language into one table name by plain string
 * comparison, and tells which names have rows that replace the English ones.
 */
#include "game/text/TableLanguage.h"

#include <algorithm>

namespace game {

std::string TableLanguage(std::string_view chosen, std::string_view system) {
    if (!chosen.empty()) return std::string(chosen);
    // Folding applies to the system name alone; a choice is returned letter for letter.
    if (system == "Chinese" || system == "ChineseSimplified" || system == "ChineseTraditional")
        return "Chinese";
    return std::string(system);
}

bool HasOwnRows(std::string_view language) {
    return language != "English" &&
           std::find(kTableLanguages.begin(), kTableLanguages.end(), language) != kTableLanguages.end();
}

}  // namespace game
