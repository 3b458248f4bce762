/*
 * Tells whether a string exactly equals a listed item name.
 */
#include "game/core/GameConstants.h"

#include <algorithm>

namespace game {

bool IsItemName(std::string_view name) {
    return std::find(kItemNames.begin(), kItemNames.end(), name) != kItemNames.end();
}

}  // namespace game
