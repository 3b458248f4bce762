#include "game/text/TranslatedTable.h"

#include <algorithm>

#include "engine/platform/SystemLanguage.h"
#include "game/core/VariblesGlobal.h"
#include "game/text/LanguageFiles.h"
#include "game/text/TableLanguage.h"

namespace game {
namespace {

void CopyRows(std::vector<std::string>& rows, std::string_view table, int usedRows,
              std::string_view language) {
    if (const std::vector<std::string>* texts = LanguageRows(language, table, usedRows))
        std::copy(texts->begin(), texts->end(), rows.begin());
}

}  // namespace

void WriteTranslatedRows(std::vector<std::string>& rows, std::string_view table, int usedRows,
                         std::string_view language) {
    HM_ASSERT(usedRows >= 0 && static_cast<std::size_t>(usedRows) <= rows.size(),
              "a table cannot fill more rows than it has");
    CopyRows(rows, table, usedRows, "English");
    if (HasOwnRows(language)) CopyRows(rows, table, usedRows, language);
}

std::string CurrentTableLanguage() {
    const std::string& chosen = VariblesGlobal::SelectLanguage;
    return TableLanguage(chosen, chosen.empty() ? engine::SystemLanguage() : std::string());
}

}  // namespace game
