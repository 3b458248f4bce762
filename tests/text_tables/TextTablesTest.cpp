// How the two tables pick their language and keep what they built.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/SystemLanguage.h"
#include "engine/ui/Graphic.h"
#include "game/core/VariblesGlobal.h"
#include "game/text/LanguageFiles.h"
#include "game/text/TextTables.h"
#include "tests/text_tables/TableFixture.h"

namespace game {
namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class TextTables : public test::TableFixture {};

// The built and labels fields differ when a language has no translation: with Dutch the tables
// record "Dutch", but the texts and the label shaping are English.
struct LanguageCase {
    const char* chosen;    // VariblesGlobal::SelectLanguage, "" = follow the system
    const char* system;    // what the platform reports
    const char* built;     // the tables' own SelectLanguage afterwards
    const char* playText;  // constant row 19 in the built table
    const char* labels;    // the language labels are shaped in
};

// Covers three rules: a choice beats the system language, the three Chinese system names become
// one table language, and a name without a translation is kept as it is while the texts stay
// English.
TEST_F(TextTables, LanguageComesFromTheChoiceElseFromTheSystem) {
    const LanguageCase cases[] = {
        {"", "ChineseSimplified", "Chinese", "播放", "Chinese"},
        {"", "ChineseTraditional", "Chinese", "播放", "Chinese"},
        {"", "Chinese", "Chinese", "播放", "Chinese"},
        {"", "German", "German", "Spielen", "German"},
        {"", "Arabic", "Arabic", "لعب", "Arabic"},
        {"", "Dutch", "Dutch", "Play", "English"},
        {"", "Unknown", "Unknown", "Play", "English"},
        {"Russian", "German", "Russian", "Играть", "Russian"},
        {"English", "French", "English", "Play", "English"},
        {"Indonesian", "ChineseSimplified", "Indonesian", "Main", "Indonesian"},
        {"french", "German", "french", "Play", "English"},  // names are compared letter for letter
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(std::string("chosen \"") + c.chosen + "\", system " + c.system);
        // Both inputs are set in every case, since the values of the case before would otherwise
        // still apply.
        VariblesGlobal::SelectLanguage = c.chosen;
        engine::SetSystemLanguageOverride(c.system);
        RebuildTables();
        EXPECT_EQ(VariblesGlobalTextConst::SelectLanguage, c.built);
        EXPECT_EQ(VariblesGlobalText::SelectLanguage, c.built);
        EXPECT_EQ(VariblesGlobalTextConst::_T[19], c.playText);
        EXPECT_EQ(engine::Text::DefaultLanguage(), c.labels);
    }
}

template <class Table>
void ExpectRowsFilledUpToUsedCount() {
    SCOPED_TRACE(std::string(Table::kTableKey));
    // Stops this function before the loop can index past the end of a shorter table.
    ASSERT_EQ(Table::_T.size(), 201u);
    for (int row = 0; row < 201; ++row) {
        // For VariblesGlobalTextConst, rows 0 to 60 must hold text, and rows from 61 up to
        // kFirstAddedRow must hold the hyphen.
        if (row < Table::kUsedRows) {
            EXPECT_NE(Table::_T[row], "-") << "row " << row;
        } else if (row < game::kFirstAddedRow) {  // the added rows above are for later features
            EXPECT_EQ(Table::_T[row], "-") << "row " << row;
        }
    }
}

TEST_F(TextTables, RowsPastTheUsedOnesReadAHyphen) {
    for (const char* language : {"English", "Japanese"}) {
        SCOPED_TRACE(language);
        VariblesGlobal::SelectLanguage = language;
        RebuildTables();
        ExpectRowsFilledUpToUsedCount<VariblesGlobalText>();
        ExpectRowsFilledUpToUsedCount<VariblesGlobalTextConst>();
        // Reads through Row() at the first unused row and at the last index of a table of 201.
        EXPECT_EQ(VariblesGlobalTextConst::Row(61), "-");
        EXPECT_EQ(VariblesGlobalTextConst::Row(200), "-");
    }
}

TEST_F(TextTables, InitializingAgainWithoutAChoiceKeepsTheBuiltTable) {
    VariblesGlobal::SelectLanguage = "French";
    RebuildTables();
    const std::vector<std::string> built = VariblesGlobalTextConst::_T;
    // The address is kept as well as the contents: a rebuild into new storage would show even if
    // the texts came out equal.
    const std::string* storage = VariblesGlobalTextConst::_T.data();

    // A later choice only counts once the language screen clears the flags.
    VariblesGlobal::SelectLanguage = "German";
    // Choice and system now both differ from French, so a repeated initialization that looked at
    // either one would change the result.
    engine::SetSystemLanguageOverride("Russian");
    VariblesGlobalText::_Initialization();
    VariblesGlobalTextConst::_Initialization();

    EXPECT_EQ(VariblesGlobalTextConst::_T, built);
    EXPECT_EQ(VariblesGlobalTextConst::_T.data(), storage);
    EXPECT_EQ(VariblesGlobalTextConst::SelectLanguage, "French");
    EXPECT_EQ(VariblesGlobalText::SelectLanguage, "French");

    // This clears the flags, so the waiting German choice takes effect, and it wins over the
    // Russian system language.
    RebuildTables();
    EXPECT_EQ(VariblesGlobalTextConst::_T[19], "Spielen");
}

}  // namespace
}  // namespace game
