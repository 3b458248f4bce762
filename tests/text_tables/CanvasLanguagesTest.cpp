// The language screen: each button's language, and the reload of "Main" that rebuilds the tables.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/resources/ResourceStore.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiComponents.h"
#include "game/core/VariblesGlobal.h"
#include "game/text/CanvasLanguages.h"
#include "game/text/TextComponents.h"
#include "game/text/TextTables.h"
#include "tests/text_tables/TableFixture.h"

namespace game {
namespace {

// Stands in for the main menu's controller: builds the tables when "Main" starts.
class MainMenuProbe : public engine::Behaviour {
public:
    // The reload test compares this with an earlier value to tell when "Main" has started again.
    static inline int starts = 0;

protected:
    void Start() override {
        // Each table keeps its contents while its flag is set, so a reload shows a new language
        // only if the flags were cleared before this runs.
        VariblesGlobalText::_Initialization();
        VariblesGlobalTextConst::_Initialization();
        ++starts;
    }
};

// The menu's "Play" caption: listed before the controller, so it starts first.
constexpr const char* kMainScene = R"({"objects": [
    {"name": "PlayCaption", "components": [{"type": "Text"},
                                           {"type": "TranslateUIconst", "fields": {"_IDtranslate": 19}}]},
    {"name": "Menu", "components": [{"type": "MainMenuProbe"}]}]})";

void WriteFile(const std::filesystem::path& file, const std::string& contents) {
    // An ofstream does not create folders; without this the write would fail silently.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
}

// Runs an engine over a small assets folder: the shipped language files, a two-object "Main" scene
// and one-line files for the loading screen and the click sound, which the tests later look up by
// name.
class LanguageScreen : public test::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        engine::RegisterUiComponents();
        RegisterTextComponents();
        // The scene file names its components by string, so every type must be registered before
        // LoadSceneNow reads it.
        engine::ClassRegistry::Global().Add<MainMenuProbe>("MainMenuProbe");
        const std::filesystem::path root = UseFreshAssetsRoot();
        // The target folder exists already and is empty, so the files land directly in it; without
        // the recursive option, subfolders are not copied.
        std::filesystem::copy(std::filesystem::path(HM_TEST_ASSETS_DIR) / "text", root / "text");
        WriteFile(root / "scenes" / "Main.json", kMainScene);
        WriteFile(root / "resources" / "E" / "UI" / "CanvasLoading.json", R"({"name": "CanvasLoading"})");
        WriteFile(root / "resources" / "E" / "Sounds" / "UI" / "click.json", R"({"name": "click"})");
        // The store is shared by the whole process, so resources loaded under an earlier root must
        // go before the scene is loaded from this one.
        engine::ResourceStore::Global().Clear();
        MainMenuProbe::starts = 0;
        ASSERT_TRUE(engine.LoadSceneNow("Main"));
        engine.Frame(0.1f);
    }
    void TearDown() override {
        engine::ResourceStore::Global().Clear();
        TableFixture::TearDown();
    }

    // Looks the caption up afresh on each call, since a reload replaces the object. A missing one
    // gives a text that no case expects, so the comparison fails with a readable message.
    std::string PlayCaption() {
        engine::GameObject* caption = engine.scene().FindObjectByName("PlayCaption");
        return caption ? caption->GetComponent<engine::Text>()->text : "(no caption)";
    }
    // Runs a frame so that the screen has started before an operation is invoked on it. The scene
    // owns the component, so the reference must not be used after "Main" reloads.
    CanvasLanguages& OpenScreen() {
        auto& screen = engine.scene().CreateObject("CanvasLanguages").AddComponent<CanvasLanguages>();
        engine.Frame(0.1f);
        return screen;
    }
    void RunSeconds(double seconds) {
        // Taking off 1e-9 keeps a sum that rounds to just under the end from costing one more
        // frame; 0.8 seconds is meant to be eight steps of 0.1.
        const double end = engine::Time::time() + seconds - 1e-9;
        while (engine::Time::time() < end) engine.Frame(0.1f);
    }

    // Shares its name with the namespace, which still works because name lookup before :: ignores
    // variables.
    engine::Engine engine;
};

TEST_F(LanguageScreen, EachButtonChoosesItsLanguageAndMarksBothTablesForRebuilding) {
    const std::pair<const char*, const char*> buttons[] = {
        {"_English", "English"}, {"_Russian", "Russian"},       {"_Italian", "Italian"},
        {"_Spanish", "Spanish"}, {"_Portuguese", "Portuguese"}, {"_German", "German"},
        {"_French", "French"},   {"_Korean", "Korean"},         {"_Japanese", "Japanese"},
        {"_Arabic", "Arabic"},   {"_Chinese", "Chinese"},       {"_Indonesian", "Indonesian"},
    };
    CanvasLanguages& screen = OpenScreen();
    for (const auto& [operation, language] : buttons) {
        SCOPED_TRACE(operation);
        // Set again for each button, because the one before has cleared both flags and a button
        // that left them alone would otherwise pass.
        VariblesGlobalText::_InitializationVariblesGlobal = true;
        VariblesGlobalTextConst::_InitializationVariblesGlobal = true;
        ASSERT_TRUE(engine::ClassRegistry::Global().Invoke(screen, operation));
        EXPECT_EQ(VariblesGlobal::SelectLanguage, language);
        EXPECT_FALSE(VariblesGlobalText::_InitializationVariblesGlobal);
        EXPECT_FALSE(VariblesGlobalTextConst::_InitializationVariblesGlobal);
    }
}

struct ReloadCase {
    const char* earlierChoice;  // VariblesGlobal::SelectLanguage before the screen opens
    const char* operation;
    const char* captionBefore;
    const char* captionAfter;
};

TEST_F(LanguageScreen, ShowsTheLoadingScreenThenReloadsMainInTheNewLanguage) {
    const ReloadCase cases[] = {
        {"", "_French", "Play", "Jouer"},
        {"German", "_Close", "Spielen", "Spielen"},  // closing without a choice keeps the language
        {"Korean", "_English", "플레이", "Play"},
    };
    for (const ReloadCase& c : cases) {
        SCOPED_TRACE(c.operation);
        VariblesGlobal::SelectLanguage = c.earlierChoice;
        // The order matters: the choice decides what is built, and the caption reads its row once
        // as it starts, ahead of the controller, so the tables must be ready before the scene
        // loads.
        RebuildTables();
        ASSERT_TRUE(engine.LoadSceneNow("Main"));
        engine.Frame(0.1f);
        const int startsBefore = MainMenuProbe::starts;
        ASSERT_EQ(PlayCaption(), c.captionBefore);

        ASSERT_TRUE(engine::ClassRegistry::Global().Invoke(OpenScreen(), c.operation));
        // No frame runs between the operation and these checks, so both objects must appear during
        // the call itself.
        EXPECT_NE(engine.scene().FindObjectByName("CanvasLoading"), nullptr);
        EXPECT_NE(engine.scene().FindObjectByName("click"), nullptr);

        // The reload waits one second. At 0.8 the old scene must still be running, and at 0.8 +
        // 0.4 = 1.2 the new one must have started, which leaves 0.2 on each side for the frame
        // steps.
        RunSeconds(0.8);
        EXPECT_EQ(MainMenuProbe::starts, startsBefore) << "\"Main\" reloaded before the second was up";
        RunSeconds(0.4);
        EXPECT_EQ(MainMenuProbe::starts, startsBefore + 1);
        EXPECT_EQ(PlayCaption(), c.captionAfter);
        EXPECT_EQ(engine.scene().FindObjectByName("CanvasLoading"), nullptr) << "went with the old scene";
    }
}

}  // namespace
}  // namespace game
