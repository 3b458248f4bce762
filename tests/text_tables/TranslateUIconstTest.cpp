// Label binding: a label shows its constant row once, as it starts.
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Graphic.h"
#include "game/core/VariblesGlobal.h"
#include "game/text/TextTables.h"
#include "game/text/TranslateUIconst.h"
#include "tests/text_tables/TableFixture.h"

namespace game {
namespace {

class LabelBinding : public test::TableFixture {
protected:
    engine::Engine engine;
    // Must stay below engine: members are initialized in the order they are declared, and this one
    // calls into it. Both exist before SetUp runs.
    engine::Scene& scene = engine.NewEmptyScene("Labels");
};

struct LabelCase {
    int row;
    bool hasText;       // whether the label's object carries a text element
    const char* shown;  // its text after the first frame
    bool reported;      // a row outside the table is logged
};

TEST_F(LabelBinding, ShowsItsRowOnceItStarts) {
    // The cases sit at the edges of the 201 rows: 61 is the first unused one and 200 the last, and
    // both show the hyphen without a report. 201 and -1 lie outside, so the label keeps its text.
    const LabelCase cases[] = {
        {19, true, "Jouer", false},       {7, true, "Il faut les clés de la voiture", false},
        {61, true, "-", false},           {200, true, "-", false},
        {201, true, "as authored", true}, {-1, true, "as authored", true},
        {19, false, nullptr, false},
    };
    // No RebuildTables is needed, since SetUp cleared the flags and the tables are built during
    // the first frame.
    VariblesGlobal::SelectLanguage = "French";
    for (const LabelCase& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row) + (c.hasText ? "" : " without a text element"));
        // Labels from earlier cases stay in the scene but have already started, so they do not
        // report their rows again.
        engine::GameObject& label = scene.CreateObject("Label");
        engine::Text* text = c.hasText ? &label.AddComponent<engine::Text>() : nullptr;
        if (text) text->text = "as authored";
        auto& binder = label.AddComponent<TranslateUIconst>();
        // Set after the component is added, which works because the row is read at the start, in
        // the next frame.
        binder._IDtranslate = c.row;

        engine::LogCapture log;
        engine.Frame(0.1f);

        // Without a text element the binder must hold null and still get through its start.
        EXPECT_EQ(binder.text.get(), text);
        if (text) {
            EXPECT_EQ(text->text, c.shown);
        }
        EXPECT_EQ(log.contains("rows are 0 to 200"), c.reported);
    }
}

TEST_F(LabelBinding, KeepsItsTextWhenTheLanguageChangesLater) {
    engine::Text& text = scene.CreateObject("Label").AddComponent<engine::Text>();
    text.gameObject().AddComponent<TranslateUIconst>()._IDtranslate = 19;
    engine.Frame(0.1f);
    ASSERT_EQ(text.text, "Play");

    VariblesGlobal::SelectLanguage = "German";
    // The table is German from here on, so the unchanged label shows that the binder does not read
    // its row again.
    RebuildTables();
    engine.Frame(0.1f);
    EXPECT_EQ(text.text, "Play");
}

}  // namespace
}  // namespace game
