#pragma once
// The game's two text tables. Code reads a text as a row number: `VariblesGlobalTextConst::_T[7]`
// (or Row(7)) after both tables' _Initialization(), which every scene controller calls on start.
#include <string_view>

#include "game/text/TranslatedTable.h"

namespace game {

// Achievement names, lore notes and the gunpowder hint: rows 0 to 16.
struct VariblesGlobalText : TranslatedTable<VariblesGlobalText> {
    static constexpr std::string_view kTableKey = "VariblesGlobalText";
    static constexpr int kUsedRows = 17;
};

// Messages, button captions and screen titles: rows 0 to 60.
struct VariblesGlobalTextConst : TranslatedTable<VariblesGlobalTextConst> {
    static constexpr std::string_view kTableKey = "VariblesGlobalTextConst";
    static constexpr int kUsedRows = 61;
};

}  // namespace game
