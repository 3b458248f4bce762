// Every translated label on a button of every template, in each of the twelve languages, fits its
// button: a line cut off or a word sticking out is a fault (best fit shrinks what would not fit).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/input/Screen.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/resources/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/text/LanguageFiles.h"
#include "game/text/TranslateUIconst.h"
#include "tests/game_play/GameWorld.h"

namespace {

constexpr const char* kLanguages[] = {"English", "Russian",    "German", "French",  "Spanish",  "Portuguese",
                                      "Italian", "Indonesian", "Arabic", "Chinese", "Japanese", "Korean"};

// Resource paths of the templates that hold a button.
std::vector<std::string> TemplatesWithButtons(const std::filesystem::path& resources) {
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream file(entry.path());
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // A plain text search, not a JSON parse: it matches this exact spelling, with one space
        // after the colon.
        if (text.find("\"type\": \"Button\"") == std::string::npos) continue;
        // Instantiate takes paths relative to the resources folder and without extension, so
        // E/UI/CanvasComfort.json becomes "E/UI/CanvasComfort".
        out.push_back(std::filesystem::relative(entry.path(), resources).replace_extension().string());
    }
    return out;
}

class ButtonLabels : public test::GameWorld {};

TEST_F(ButtonLabels, EveryTranslatedButtonLabelFitsInAllTwelveLanguages) {
    engine::SetAssetsRoot(HM_TEST_ASSETS_DIR);
    // Set before the layout, because the boxes and the canvas scale measured below belong to this
    // one screen size.
    engine::Screen::SetSize(1280, 720);
    const auto templates = TemplatesWithButtons(std::filesystem::path(HM_TEST_ASSETS_DIR) / "resources");
    ASSERT_FALSE(templates.empty());
    for (const std::string& path : templates) ASSERT_NE(engine::Instantiate(path), nullptr) << path;
    // One layout is enough for the whole test: each box is read before the language loop, and
    // changing a label's text afterwards does not change the box it is measured against.
    scene().system<engine::UiSystem>().LayOut();
    int checked = 0;
    for (engine::Button* button : scene().FindObjectsOfType<engine::Button>(true)) {
        for (engine::Text* label : button->gameObject().GetComponentsInChildren<engine::Text>(true)) {
            const auto* binding = label->gameObject().GetComponent<game::TranslateUIconst>();
            const auto* canvas = label->gameObject().GetComponentInParent<engine::Canvas>();
            // A label without a binding has no row to look up, and one without a canvas has no
            // scale. Neither adds to the count checked at the end.
            if (!binding || !canvas) continue;
            const engine::UiRect box =
                label->gameObject().GetComponent<engine::RectTransform>()->screenRect();
            const float scale = canvas->scaleFactor();
            for (const char* language : kLanguages) {
                const auto* rows = game::LanguageRows(language, "VariblesGlobalTextConst", 61);
                ASSERT_NE(rows, nullptr) << language;
                // Text and language are written straight onto the label, since StyleFor and Fitted
                // take just the size and scale and get the rest from the label itself.
                label->text = (*rows)[binding->_IDtranslate];
                label->language = language;
                const engine::TextStyle style = label->StyleFor(box.size().x, box.size().y, scale);
                // What is judged is the text as Fitted returns it, in the same box and scale as
                // the style. A long translation therefore passes if fitting can make room for it,
                // and fails if it still does not fit afterwards.
                EXPECT_TRUE(engine::Text::Fits(label->Fitted(box.size().x, box.size().y, scale), style))
                    << button->gameObject().name() << "/" << label->gameObject().name() << " row "
                    << binding->_IDtranslate << " in " << language << ": \"" << label->text << "\"";
                ++checked;
            }
        }
    }
    // Each label adds twelve to the count, one per language, so more than 120 means at least
    // eleven labels. Without this floor the test would pass with no label examined, for instance
    // if the bindings were not found.
    EXPECT_GT(checked, 12 * 10) << "the labels were found";
}

}  // namespace
