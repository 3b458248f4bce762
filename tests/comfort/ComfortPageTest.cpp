// The comfort page's texts and steps: every new row in all twelve languages, the page's buttons
// stepping within range and storing at once, and the calibration symbol following the brightness.
#include <gtest/gtest.h>

#include "engine/input/InputMap.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "game/frontend/CanvasComfort.h"
#include "game/frontend/CanvasKeys.h"
#include "game/player/TouchSchemeHint.h"
#include "game/text/LanguageFiles.h"
#include "game/text/TextTables.h"
#include "tests/comfort/ComfortFixture.h"
#include "tests/game_play/GameWorld.h"

namespace {

using game::Comfort;

constexpr const char* kLanguages[] = {"English", "Russian",    "German", "French",  "Spanish",  "Portuguese",
                                      "Italian", "Indonesian", "Arabic", "Chinese", "Japanese", "Korean"};

TEST(ComfortRows, EveryAddedRowHasItsOwnTextInAllTwelveLanguages) {
    engine::SetAssetsRoot(HM_TEST_ASSETS_DIR);
    const std::vector<std::string>* english = game::LanguageRows("English", "VariblesGlobalTextConst", 61);
    ASSERT_NE(english, nullptr);
    for (const char* language : kLanguages) {
        const std::vector<std::string>* rows = game::LanguageRows(language, "VariblesGlobalTextConst", 61);
        ASSERT_NE(rows, nullptr) << language;
        ASSERT_GE(rows->size(), 191u) << language;
        for (int row = 150; row <= 190; ++row) {
            EXPECT_FALSE((*rows)[row].empty()) << language << " row " << row;
            // "Invert Y" and the command line hint may keep Latin letters; the rest is translated.
            if (std::string_view(language) != "English" && row != 157 && row != 173) {
                EXPECT_NE((*rows)[row], (*english)[row]) << language << " row " << row << " left in English";
            }
        }
    }
}

class ComfortPage : public test::GameWorld, protected test::ComfortFixture {
protected:
    ComfortPage() {
        engine::SetAssetsRoot(HM_TEST_ASSETS_DIR);
        engine::Instantiate("E/UI/CanvasComfort");
        Frames(2);
        page = game::CanvasComfort::instance.get();
    }
    game::CanvasComfort* page = nullptr;
};

TEST_F(ComfortPage, StepsStayInRangeAreShownAndStored) {
    ASSERT_NE(page, nullptr);
    for (int i = 0; i < 12; ++i) page->_BrightnessPlus();
    EXPECT_EQ(Comfort::current().brightness, 200);
    for (int i = 0; i < 3; ++i) page->_FovMinus();
    EXPECT_EQ(Comfort::current().fieldOfView, 60);
    page->_MasterMinus();
    page->_ToggleInvertY();
    EXPECT_EQ(page->_brightnessValue->text, "200%");
    EXPECT_EQ(page->_fovValue->text, "60°");
    EXPECT_EQ(page->_masterValue->text, "90%");
    NewRun();
    EXPECT_EQ(Comfort::current().brightness, 200);
    EXPECT_EQ(Comfort::current().masterVolume, 90);
    EXPECT_TRUE(Comfort::current().invertY);
}

TEST_F(ComfortPage, TheSymbolGetsTheShadeTheBrightnessGivesTheDarkestDetail) {
    ASSERT_NE(page, nullptr);
    float previous = -1.0f;
    for (int step = 0; step < 4; ++step) {
        const float shade = page->_symbol->color.r;
        EXPECT_FLOAT_EQ(shade, game::CalibrationShade(Comfort::current().brightness));
        EXPECT_GT(shade, previous);
        previous = shade;
        page->_BrightnessPlus();
    }
    EXPECT_NEAR(game::CalibrationShade(100), 0.035f, 1e-6f);  // as graded, the detail is barely there
}

}  // namespace

namespace {

class TouchHint : public test::GameWorld {
protected:
    TouchHint() {
        engine::SetAssetsRoot(HM_TEST_ASSETS_DIR);
        game::VariblesGlobal::_Device = "mobile";
        game::TouchSchemeHint::shown = false;
        scene().CreateObject("HUD").AddComponent<game::TouchSchemeHint>();
        game::VariblesGlobalTextConst::_Initialization();
        Frames(1);
    }
};

TEST_F(TouchHint, TheFirstKeyOnTheTouchSchemeSaysHowToPlayWithKeysOnce) {
    Frames(10);
    EXPECT_TRUE(game::VariblesGlobal::_CanvasMessageText.empty()) << "nothing before a key";
    Press(engine::Key::W);
    EXPECT_EQ(game::VariblesGlobal::_CanvasMessageText, game::VariblesGlobalTextConst::_T[173]);
    EXPECT_NE(game::VariblesGlobal::_CanvasMessageText.find("--device desktop"), std::string::npos);
    game::VariblesGlobal::_CanvasMessageText.clear();
    Press(engine::Key::E);
    EXPECT_TRUE(game::VariblesGlobal::_CanvasMessageText.empty()) << "said once";
}

}  // namespace

namespace {

class KeyList : public test::GameWorld, protected test::ComfortFixture {
protected:
    KeyList() {
        engine::SetAssetsRoot(HM_TEST_ASSETS_DIR);
        game::VariblesGlobal::SelectLanguage = "English";
        game::VariblesGlobalTextConst::_InitializationVariblesGlobal = false;
        game::CanvasKeys::_Open();
        Frames(2);
        list = game::CanvasKeys::instance.get();
    }
    ~KeyList() override { game::VariblesGlobal::SelectLanguage.clear(); }
    std::string KeyShown(const std::string& action) {
        engine::Transform* key = list->transform().Find("Panel/" + action + "/Key");
        return key ? key->gameObject().GetComponent<engine::Text>()->text : "(none)";
    }
    game::CanvasKeys* list = nullptr;
};

TEST_F(KeyList, APickedActionTakesTheNextKeyUnlessAnotherHoldsIt) {
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(KeyShown("Use"), "E");
    list->_Pick("Use");
    EXPECT_EQ(list->status(), "Press a key: Use");
    Press(engine::Key::G);
    EXPECT_EQ(list->status(), "Already used by: Drop");
    EXPECT_EQ(KeyShown("Use"), "E");
    EXPECT_EQ(engine::InputMap::KeyOf("Use"), engine::Key::E);
    list->_Pick("Use");
    Press(engine::Key::F);
    EXPECT_EQ(KeyShown("Use"), "F");
    EXPECT_TRUE(list->status().empty());
    list->_Pick("Drop");
    Press(engine::Key::Escape);  // gives up waiting, the list stays
    EXPECT_TRUE(list->waitingFor().empty());
    EXPECT_EQ(KeyShown("Drop"), "G");
    ASSERT_NE(game::CanvasKeys::instance.get(), nullptr);
    list->_Reset();
    EXPECT_EQ(KeyShown("Use"), "E");
    Press(engine::Key::Escape);  // now it closes
    EXPECT_EQ(game::CanvasKeys::instance.get(), nullptr);
}

}  // namespace
