#pragma once
// One translated text table held in static memory, shared by every scene. `Table` names the table
// (its key in the language files) and how many rows it fills; each Table gets its own statics.
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"

namespace game {

// Every table has this many rows, 0 to 200; rows a table does not fill read "-".
inline constexpr int kTextTableRows = 201;
inline constexpr std::string_view kUnfilledRow = "-";

// Fills `rows` for `language`: the English texts of rows 0 to usedRows-1 first, then that
// language's own texts when it has them. Rows a missing file cannot supply keep their text.
void WriteTranslatedRows(std::vector<std::string>& rows, std::string_view table, int usedRows,
                         std::string_view language);

// The language the tables follow now: the player's choice, else the system language.
std::string CurrentTableLanguage();

template <class Table>
class TranslatedTable {
public:
    static inline std::vector<std::string> _T;
    // True once _T has been built for the current choice; the language screen clears it.
    static inline bool _InitializationVariblesGlobal = false;
    // The language _T was built for, as chosen or reported ("Dutch" still builds English rows).
    static inline std::string SelectLanguage;

    // Builds the table unless it is already built; cheap to call at every scene start.
    static void _Initialization() {
        if (_InitializationVariblesGlobal) return;
        _InitializationVariblesGlobal = true;
        _T.assign(kTextTableRows, std::string(kUnfilledRow));
        _SetTranslate();
    }

    static void _SetTranslate() {
        SelectLanguage = CurrentTableLanguage();
        WriteTranslatedRows(_T, Table::kTableKey, Table::kUsedRows, SelectLanguage);
    }

    // Row `row` (0 to 200) of the built table.
    static const std::string& Row(int row) {
        HM_ASSERT(_T.size() == kTextTableRows, "call _Initialization() before reading a text table");
        HM_ASSERT(row >= 0 && row < kTextTableRows, "text rows are numbered 0 to 200");
        return _T[row];
    }
};

}  // namespace game
