#pragma once
// The translated rows kept as data, one file per language: <assets>/text/<language>.json holds
// {"<table>": {"0": "...", "1": "...", ...}, ...} in UTF-8.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Rows added to the tables after the first set, for texts of later features: a file may carry any
// of them, and a row a translation lacks keeps its English text.
inline constexpr int kFirstAddedRow = 150;
inline constexpr int kLastAddedRow = 200;

// Rows 0 to rowCount-1 of `table` in `language`'s file, then any added rows it has (rows between
// that it lacks are empty), or nullptr when the file is missing or malformed, or the table lacks a
// row, has a row that is not text, or has rows other than those.
// Each file is read once per process and each failure logged once ("[Text] ..."), so rebuilding the
// tables after a language change costs no disk access. The pointer stays valid for the process.
const std::vector<std::string>* LanguageRows(std::string_view language, std::string_view table, int rowCount);

// The same check of one file's text, uncached; `source` names it in the log lines.
std::optional<std::vector<std::string>> LanguageRowsFromText(std::string_view text, std::string_view source,
                                                             std::string_view table, int rowCount);

}  // namespace game
