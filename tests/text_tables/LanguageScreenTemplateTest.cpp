// The shipped language screen: its buttons are wired to the twelve languages and to close.
#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/log/Log.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiTesting.h"
#include "game/core/VariblesGlobal.h"
#include "game/text/TextComponents.h"

namespace {

TEST(LanguageScreenTemplate, EveryButtonChoosesTheLanguageItShows) {
    engine::RegisterUiComponents();
    game::RegisterTextComponents();
    // No table fixture stands behind this test, so it sets the root itself and clears the shared
    // store before and after.
    engine::SetAssetsRoot(HM_TEST_ASSETS_DIR);
    engine::ResourceStore::Global().Clear();
    const char* languages[] = {"English", "Russian", "Italian", "Spanish", "Portuguese", "German",
                               "French",  "Korean",  "Japanese", "Arabic", "Chinese",    "Indonesian"};
    for (const char* language : languages) {
        SCOPED_TRACE(language);
        // A new engine and scene for each language keep a screen that is already closing from
        // taking the next press.
        engine::Engine engine;
        engine.NewEmptyScene("Main");
        engine::LogCapture log;
        ASSERT_NE(engine::Instantiate("E/UI/CanvasLanguages"), nullptr);
        engine.Frame(1.0f / 60.0f);
        // Cleared so that the language found afterwards can only come from this press.
        game::VariblesGlobal::SelectLanguage.clear();
        // The button objects under Grid carry the language names, which ties each path to the
        // choice it must make.
        ASSERT_TRUE(engine::ui::PressPath(std::string("CanvasLanguages/Grid/") + language));
        EXPECT_EQ(game::VariblesGlobal::SelectLanguage, language);
        EXPECT_FALSE(log.contains("no operation")) << "every button names an operation of the screen";
    }
    engine::ResourceStore::Global().Clear();
}

}  // namespace
