/*
 * Loads translated rows from JSON files and hands them out as vectors indexed by row number. A
 * request first finds or creates the cache entry for the language's path, then the checked result
 * for the table inside it; failures are stored like successes, so neither is tried again. A table
 * is taken whole or not at all, because its section is validated before a row is copied. The entry
 * point that takes text shares the parsing and the checks but passes both caches by.
 */
#include "game/text/LanguageFiles.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/json/JsonText.h"
#include "engine/log/Log.h"
#include "engine/resources/AssetsRoot.h"

namespace game {
namespace {

using Rows = std::optional<std::vector<std::string>>;

// The transparent std::less<> lets a table be looked up by string_view without building a string.
struct LanguageFile {
    std::optional<nlohmann::json> document;           // none when the file could not be read or parsed
    std::map<std::string, Rows, std::less<>> tables;  // each table checked once, failures included
};

std::optional<nlohmann::json> DocumentFromText(std::string_view text, const std::filesystem::path& path) {
    std::string error;
    std::optional<nlohmann::json> document = engine::ParseJsonText(text, path.string(), error);
    if (!document) {
        engine::LogWarning("Text", "not a JSON object of tables: {}; its texts are left out", error);
        return std::nullopt;
    }
    // Later code looks tables up by key, so a document that parsed as, say, an array has to be
    // turned away here.
    if (!document->is_object()) {
        engine::LogWarning("Text", "{} is not a JSON object of tables; its texts are left out",
                           path.string());
        return std::nullopt;
    }
    return document;
}

std::optional<nlohmann::json> ReadDocument(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::LogWarning("Text", "cannot open {}; its texts are left out", path.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return DocumentFromText(text.str(), path);
}

// The row a key names ("7", "150"), or -1 for a key that is no row number written plainly.
int RowOf(const std::string& key) {
    // Comparing with the printed number accepts one spelling per row: "7" gives 7, while "07",
    // "+7" and "201" give -1. Two keys of a section can therefore never name the same row.
    for (int row = 0; row <= kLastAddedRow; ++row) {
        if (key == std::to_string(row)) return row;
    }
    return -1;
}

bool IsAddedRow(int row) {
    return row >= kFirstAddedRow && row <= kLastAddedRow;
}

// Why a table section cannot be used, or "" when it can.
std::string SectionProblem(const nlohmann::json& document, std::string_view table, int rowCount) {
    auto section = document.find(table);
    if (section == document.end() || !section->is_object()) return fmt::format("has no table \"{}\"", table);
    for (int row = 0; row < rowCount; ++row) {
        auto text = section->find(std::to_string(row));
        if (text == section->end() || !text->is_string())
            return fmt::format("table \"{}\" has no text for row {}", table, row);
    }
    // The required rows are known to be present by now; this pass refuses anything else. With a
    // rowCount of 17, "16" is required and "150" is allowed if it is text, while "17", "149" or
    // "title" fails the whole table.
    for (const auto& [key, text] : section->items()) {
        const int row = RowOf(key);
        const bool required = row >= 0 && row < rowCount;
        if (!required && !(IsAddedRow(row) && text.is_string()))
            return fmt::format("table \"{}\" has {} entries, expected rows 0 to {} and {} to {}", table,
                               section->size(), rowCount - 1, kFirstAddedRow, kLastAddedRow);
    }
    return "";
}

Rows ReadSection(const nlohmann::json& document, std::string_view table, int rowCount,
                 const std::filesystem::path& path) {
    if (std::string problem = SectionProblem(document, table, rowCount); !problem.empty()) {
        engine::LogWarning("Text", "{} {}; that table's texts are left out", path.string(), problem);
        return std::nullopt;
    }
    std::vector<std::string> rows;
    rows.reserve(rowCount);
    // The lookups and string conversions below would throw on a missing or non-text row; the check
    // above has ruled both out.
    const nlohmann::json& section = document.at(table);
    for (int row = 0; row < rowCount; ++row)
        rows.push_back(section.at(std::to_string(row)).get<std::string>());
    for (const auto& [key, text] : section.items()) {
        const int row = RowOf(key);
        if (!IsAddedRow(row)) continue;
        // Growing fills the gap with empty strings: 17 rows and a "150" make 151 rows, with 17 to
        // 149 empty. The size test keeps a lower row that comes after a higher one from cutting
        // the vector short.
        if (rows.size() <= static_cast<std::size_t>(row)) rows.resize(row + 1);
        rows[row] = text.get<std::string>();
    }
    return rows;
}

// Keyed by full path, so a different assets root reads its own files.
std::map<std::filesystem::path, LanguageFile>& LoadedFiles() {
    // A std::map leaves its elements in place when others are added, which keeps the row pointers
    // given out by LanguageRows valid as more languages and tables load. A container that moves
    // its elements would break them.
    static std::map<std::filesystem::path, LanguageFile> files;
    return files;
}

LanguageFile& FileFor(const std::filesystem::path& path) {
    auto& files = LoadedFiles();
    auto found = files.find(path);
    if (found != files.end()) return found->second;
    // An unreadable file is stored as an entry without a document, so it is not opened again and
    // its warning is not repeated.
    return files.emplace(path, LanguageFile{ReadDocument(path), {}}).first->second;
}

}  // namespace

std::optional<std::vector<std::string>> LanguageRowsFromText(std::string_view text, std::string_view source,
                                                             std::string_view table, int rowCount) {
    // The source is wrapped as a path only because the shared checks print one; no file is opened.
    const std::filesystem::path path(source);
    const auto document = DocumentFromText(text, path);
    return document ? ReadSection(*document, table, rowCount, path) : std::nullopt;
}

const std::vector<std::string>* LanguageRows(std::string_view language, std::string_view table,
                                             int rowCount) {
    const std::filesystem::path path = engine::AssetsRoot() / "text" / (std::string(language) + ".json");
    LanguageFile& file = FileFor(path);
    if (!file.document) return nullptr;
    // The cache key is the table name alone, so rowCount matters only on the first request.
    // Callers must pass the same count for a table every time, or they get rows checked against
    // the earlier one.
    auto cached = file.tables.find(table);
    if (cached == file.tables.end())
        cached =
            file.tables.emplace(std::string(table), ReadSection(*file.document, table, rowCount, path)).first;
    // A table that failed its check is cached as an empty optional and comes back as nullptr on
    // each request.
    return cached->second ? &*cached->second : nullptr;
}

}  // namespace game
