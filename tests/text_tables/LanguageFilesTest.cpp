// The language files themselves, and what the tables do when one is missing or broken.
#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <tuple>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "game/core/VariblesGlobal.h"
#include "game/text/LanguageFiles.h"
#include "game/text/TableLanguage.h"
#include "game/text/TextTables.h"
#include "tests/text_tables/TableFixture.h"

namespace game {
namespace {

// Taken straight from the assets folder, not through the assets root, so the sound files stay
// reachable while a fixture points the root at a temporary folder.
const std::filesystem::path kTextDir = std::filesystem::path(HM_TEST_ASSETS_DIR) / "text";

// With exceptions off, a file that is absent or malformed parses to a discarded value, for which
// is_object() is false.
nlohmann::json ReadLanguageFile(std::string_view language) {
    std::ifstream in(kTextDir / (std::string(language) + ".json"));
    return nlohmann::json::parse(in, nullptr, false);
}

struct TableShape {
    const char* key;
    int usedRows;
};
// A count of 61 covers rows 0 to 60; the damage cases below rely on 60 being the last one.
constexpr TableShape kTables[] = {{"VariblesGlobalText", 17}, {"VariblesGlobalTextConst", 61}};

// Rows whose true translation is the English word itself.
const std::set<std::tuple<std::string, std::string, int>> kSameAsEnglish = {
    {"German", "VariblesGlobalTextConst", 24},     {"German", "VariblesGlobalTextConst", 58},
    {"French", "VariblesGlobalTextConst", 24},     {"French", "VariblesGlobalTextConst", 58},
    {"Spanish", "VariblesGlobalTextConst", 24},    {"Spanish", "VariblesGlobalTextConst", 58},
    {"Portuguese", "VariblesGlobalTextConst", 24}, {"Portuguese", "VariblesGlobalTextConst", 58},
    {"Indonesian", "VariblesGlobalTextConst", 24}, {"Indonesian", "VariblesGlobalTextConst", 58},
};

// Empty text counts as blank, because all_of is true for an empty range. The unsigned char keeps
// UTF-8 bytes above 127 within what isspace accepts.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

TEST(LanguageFiles, EveryFileHasEveryUsedRowTranslatedWithTheSameLineBreaks) {
    const nlohmann::json english = ReadLanguageFile("English");
    ASSERT_TRUE(english.is_object());
    for (std::string_view language : kTableLanguages) {
        const nlohmann::json file = ReadLanguageFile(language);
        ASSERT_TRUE(file.is_object()) << language;
        EXPECT_EQ(file.size(), 2u) << language << " has tables the game does not read";
        for (const TableShape& table : kTables) {
            SCOPED_TRACE(std::string(language) + " " + table.key);
            // A table that is not there reads as an empty object, so it fails on the row count
            // below instead of throwing.
            const nlohmann::json& rows = file.value(table.key, nlohmann::json::object());
            // Rows from kFirstAddedRow up are optional and taken out of the count: 17 used rows
            // plus 2 added ones give 19 - 2 = 17. A key that is not a number makes stoi throw,
            // which fails the test.
            const auto added = std::count_if(rows.items().begin(), rows.items().end(), [](const auto& row) {
                return std::stoi(row.key()) >= game::kFirstAddedRow;
            });
            ASSERT_EQ(rows.size() - added, static_cast<std::size_t>(table.usedRows));
            // Together with the count above, this proves that the rows run from 0 to usedRows - 1,
            // with no gap and no stray number below the added rows.
            for (int row = 0; row < table.usedRows; ++row) {
                const std::string key = std::to_string(row);
                ASSERT_TRUE(rows.contains(key) && rows[key].is_string()) << "row " << row;
                const std::string text = rows[key];
                const std::string englishText = english[table.key][key];
                EXPECT_FALSE(IsBlank(text)) << "row " << row;
                EXPECT_EQ(std::count(text.begin(), text.end(), '\n'),
                          std::count(englishText.begin(), englishText.end(), '\n'))
                    << "row " << row << " breaks its lines differently from English";
                if (language != "English" &&
                    !kSameAsEnglish.contains({std::string(language), table.key, row})) {
                    EXPECT_NE(text, englishText) << "row " << row << " is still English";
                }
            }
        }
    }
}

// Pins wording that the test above cannot judge, since it accepts nearly any text that is not
// blank and differs from English.
TEST(LanguageFiles, TextsFixedByDesignAreExact) {
    const std::tuple<const char*, int, const char*> fixed[] = {
        {"English", 19, "Play"},      {"German", 19, "Spielen"},     {"Russian", 19, "Играть"},
        {"French", 19, "Jouer"},      {"Chinese", 19, "播放"},       {"Japanese", 19, "プレイ"},
        {"Korean", 19, "플레이"},     {"Spanish", 19, "Jugar"},      {"Indonesian", 19, "Main"},
        {"Arabic", 19, "لعب"},        {"Portuguese", 19, "Jogar"},   {"Italian", 19, "Gioca"},
        {"Russian", 24, "Нормально"}, {"Russian", 58, "Нормальные"},
    };
    for (const auto& [language, row, text] : fixed) {
        // Indexing a row that is not there adds a null to the temporary copy, so the comparison
        // fails with the language and row in its message.
        EXPECT_EQ(ReadLanguageFile(language)["VariblesGlobalTextConst"][std::to_string(row)], text)
            << language << " row " << row;
    }
}

// A table built from a damaged French file next to a sound English one.
class DamagedLanguageFile : public test::TableFixture {
protected:
    // Provides English only; each test decides what stands next to it. copy_file does not create
    // folders, so the new root must already have its text folder.
    std::filesystem::path PrepareRoot() {
        const std::filesystem::path root = UseFreshAssetsRoot();
        std::filesystem::copy_file(kTextDir / "English.json", root / "text" / "English.json");
        return root;
    }
    // Replaces whatever the file held. The temporary stream closes at the end of the statement, so
    // the contents are written out before the tables are next built.
    static void Write(const std::filesystem::path& file, const std::string& contents) {
        std::ofstream(file, std::ios::binary) << contents;
    }
};

// The function gets its own copy of the sound French file, so one case's edit does not reach the
// next.
struct DamageCase {
    const char* name;
    std::function<std::string(nlohmann::json)> french;  // file contents; nullptr: no file at all
    const char* logged;                                 // fragment of the one line reported
    const char* textRow1;                               // what VariblesGlobalText row 1 ends up as
};

// VariblesGlobalText row 1 shows how far the damage reaches. An unreadable file leaves both tables
// English, while a fault inside VariblesGlobalTextConst leaves VariblesGlobalText in French.
TEST_F(DamagedLanguageFile, ReportsOnceAndKeepsEnglish) {
    const char* englishRow1 = "Good ending. Escape by car.";
    const char* frenchRow1 = "Bonne fin. S'enfuir en voiture.";
    const DamageCase cases[] = {
        {"missing file", nullptr, "cannot open", englishRow1},
        {"not JSON", [](nlohmann::json) { return std::string("{\"VariblesGlobalText\": {"); }, "not a JSON",
         englishRow1},
        {"a list, not tables", [](nlohmann::json) { return std::string("[1, 2]"); }, "not a JSON",
         englishRow1},
        {"table left out",
         [](nlohmann::json j) {
             j.erase("VariblesGlobalTextConst");
             return j.dump();
         },
         "has no table \"VariblesGlobalTextConst\"", frenchRow1},
        {"last row left out",
         [](nlohmann::json j) {
             // Row 19 is still sound in this file, yet "Play" is expected for it below: one bad
             // row makes the whole table fall back to English, not just that row.
             j["VariblesGlobalTextConst"].erase("60");
             return j.dump();
         },
         "no text for row 60", frenchRow1},
        {"row that is not text",
         [](nlohmann::json j) {
             j["VariblesGlobalTextConst"]["19"] = 19;
             return j.dump();
         },
         "no text for row 19", frenchRow1},
        {"row beyond the table",
         [](nlohmann::json j) {
             // Row 61 is one past the last used row and is reported, not taken as an added row.
             j["VariblesGlobalTextConst"]["61"] = "Jouer encore";
             return j.dump();
         },
         "expected rows 0 to 60", frenchRow1},
    };
    const nlohmann::json french = ReadLanguageFile("French");
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Files are cached per root, so each case needs a new one; otherwise the French file of
        // the case before would be used again.
        const std::filesystem::path root = PrepareRoot();
        if (c.french) Write(root / "text" / "French.json", c.french(french));
        VariblesGlobal::SelectLanguage = "French";

        // Capturing starts before the first build, because that is when the file is read and the
        // fault reported.
        engine::LogCapture log;
        RebuildTables();
        // The second build must stay silent for the count of one message below to hold.
        RebuildTables();

        EXPECT_EQ(VariblesGlobalTextConst::_T[19], "Play");
        EXPECT_EQ(VariblesGlobalTextConst::_T[60], "Graphics settings");
        EXPECT_EQ(VariblesGlobalText::_T[1], c.textRow1);
        ASSERT_EQ(log.messages().size(), 1u) << "each damaged file is reported once";
        EXPECT_NE(log.messages()[0].find(c.logged), std::string::npos) << log.messages()[0];
        EXPECT_NE(log.messages()[0].find("French.json"), std::string::npos) << log.messages()[0];
    }
}

TEST_F(DamagedLanguageFile, AFileIsReadOnceForTheWholeRun) {
    const std::filesystem::path root = PrepareRoot();
    std::filesystem::copy_file(kTextDir / "French.json", root / "text" / "French.json");
    VariblesGlobal::SelectLanguage = "French";
    RebuildTables();
    ASSERT_EQ(VariblesGlobalTextConst::_T[19], "Jouer");

    // The root stays the same here, unlike in the damage cases. If the file were read again, row
    // 19 would fall back to "Play" and a message would be logged.
    Write(root / "text" / "French.json", "not json at all");
    engine::LogCapture log;
    RebuildTables();

    EXPECT_EQ(VariblesGlobalTextConst::_T[19], "Jouer");
    EXPECT_TRUE(log.messages().empty());
}

// Hyphens are what a table holds before any language is filled in, so they show through when the
// English base cannot be read.
TEST_F(DamagedLanguageFile, WithoutEnglishTheRowsStayHyphensAndATranslationStillFills) {
    const std::filesystem::path root = UseFreshAssetsRoot();
    std::filesystem::copy_file(kTextDir / "Korean.json", root / "text" / "Korean.json");
    engine::LogCapture log;

    // There is no Dutch translation to fall back on, so only the English base could have filled
    // the row.
    VariblesGlobal::SelectLanguage = "Dutch";
    RebuildTables();
    EXPECT_EQ(VariblesGlobalTextConst::_T[19], "-");
    EXPECT_TRUE(log.contains("English.json"));

    // Korean is laid over the hyphens, which shows that a translation does not depend on English
    // having loaded.
    VariblesGlobal::SelectLanguage = "Korean";
    RebuildTables();
    EXPECT_EQ(VariblesGlobalTextConst::_T[19], "플레이");
}

}  // namespace
}  // namespace game
