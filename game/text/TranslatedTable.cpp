#include "game/text/TranslatedTable.h"

#include <algorithm>

#include "engine/platform/SystemLanguage.h"
#include "engine/ui/Graphic.h"
#include "game/core/VariblesGlobal.h"
#include "game/text/LanguageFiles.h"
#include "game/text/TableLanguage.h"

namespace game {
namespace {

void CopyRows(std::vector<std::string>& rows, std::string_view table, int usedRows,
              std::string_view language) {
    const std::vector<std::string>* texts = LanguageRows(language, table, usedRows);
    if (!texts) return;
    const std::size_t count = std::min(texts->size(), rows.size());
    for (std::size_t row = 0; row < count; ++row) {
        // An added row the file lacks is empty: the English text stays.
        if (row < static_cast<std::size_t>(usedRows) || !(*texts)[row].empty()) rows[row] = (*texts)[row];
    }
}

}  // namespace

void WriteTranslatedRows(std::vector<std::string>& rows, std::string_view table, int usedRows,
                         std::string_view language) {
    HM_ASSERT(usedRows >= 0 && static_cast<std::size_t>(usedRows) <= rows.size(),
              "a table cannot fill more rows than it has");
    CopyRows(rows, table, usedRows, "English");
    const bool translated = HasOwnRows(language);
    if (translated) CopyRows(rows, table, usedRows, language);
    // Labels that name no language of their own are shaped as the table reads: Japanese glyph
    // forms, Arabic right to left.
    engine::Text::SetDefaultLanguage(translated ? std::string(language) : "English");
}

std::string CurrentTableLanguage() {
    // The system is asked only when no choice is set.
    const std::string& chosen = VariblesGlobal::SelectLanguage;
    return TableLanguage(chosen, chosen.empty() ? engine::SystemLanguage() : std::string());
}

}  // namespace game
