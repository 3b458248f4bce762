// The comfort page's texts and steps: every new row in all twelve languages, the page's buttons
// stepping within range and storing at once, and the calibration symbol following the brightness.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/input/InputMap.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTesting.h"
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
    // This pointer is held while the other languages are looked up, so the English rows must stay
    // in place during those calls.
    const std::vector<std::string>* english = game::LanguageRows("English", "VariblesGlobalTextConst", 61);
    ASSERT_NE(english, nullptr);
    for (const char* language : kLanguages) {
        const std::vector<std::string>* rows = game::LanguageRows(language, "VariblesGlobalTextConst", 61);
        ASSERT_NE(rows, nullptr) << language;
        // The loop below reads up to index 190, which takes 191 rows. The fatal check keeps a
        // shorter table from being read past its end.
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

// The bases are built in the order listed and before the constructor body, so the fresh config
// folder and default settings are in place when the page is instantiated. On the way out the
// fixture puts the settings back before the world goes.
class ComfortPage : public test::GameWorld, protected test::ComfortFixture {
protected:
    ComfortPage() {
        engine::SetAssetsRoot(HM_TEST_ASSETS_DIR);
        engine::Instantiate("E/UI/CanvasComfort");
        Frames(2);
        // Taken after two frames so that the page has started. It stays null if the template did
        // not produce a page, which is why the tests assert it before use.
        page = game::CanvasComfort::instance.get();
    }
    game::CanvasComfort* page = nullptr;
};

TEST_F(ComfortPage, StepsStayInRangeAreShownAndStored) {
    ASSERT_NE(page, nullptr);
    // From 100, twelve steps of 10 would lead to 220, so the value has to stop at 200, the top of
    // its range.
    for (int i = 0; i < 12; ++i) page->_BrightnessPlus();
    EXPECT_EQ(Comfort::current().brightness, 200);
    for (int i = 0; i < 3; ++i) page->_FovMinus();
    EXPECT_EQ(Comfort::current().fieldOfView, 60);
    page->_MasterMinus();
    page->_ToggleInvertY();
    EXPECT_EQ(page->_brightnessValue->text, "200%");
    EXPECT_EQ(page->_fovValue->text, "60°");
    EXPECT_EQ(page->_masterValue->text, "90%");
    // Without this the checks below would just read the values still in memory. NewRun overwrites
    // those with defaults and reads the store from its file, so what passes here was written by
    // the presses themselves.
    NewRun();
    EXPECT_EQ(Comfort::current().brightness, 200);
    EXPECT_EQ(Comfort::current().masterVolume, 90);
    EXPECT_TRUE(Comfort::current().invertY);
}

TEST_F(ComfortPage, TheSymbolGetsTheShadeTheBrightnessGivesTheDarkestDetail) {
    ASSERT_NE(page, nullptr);
    float previous = -1.0f;
    // The shade is checked before each press, so the first turn covers the page as it opened. No
    // frame runs between a press and the next check: the press itself must recolour the symbol.
    // The strict increase also needs a starting brightness far enough below 200 that three steps
    // still raise it.
    for (int step = 0; step < 4; ++step) {
        const float shade = page->_symbol->color.r;
        EXPECT_FLOAT_EQ(shade, game::CalibrationShade(Comfort::current().brightness));
        EXPECT_GT(shade, previous);
        previous = shade;
        page->_BrightnessPlus();
    }
    EXPECT_NEAR(game::CalibrationShade(100), 0.035f, 1e-6f);  // as graded, the detail is barely there
}

// The open page while the interface language goes English, Arabic, English: it is laid out again
// each time without being reopened, and a press a quarter of the way along the brightness bar
// (from the screen's left) means a quarter of the range in English and three quarters in Arabic.
TEST_F(ComfortPage, SwitchingToArabicMirrorsTheOpenPageAndItsBars) {
    ASSERT_NE(page, nullptr);
    struct Case {
        const char* language;
        engine::HorizontalAlign labelAlign;
        int brightnessAfterPress;  // 50..200 in steps of 10
    };
    // The range is 150 wide. A quarter along is 50 + 37.5 = 87.5, which rounds to 90 in steps of
    // 10; mirrored it is three quarters, 50 + 112.5 = 162.5, which rounds to 160. English comes a
    // second time to show that the mirroring is undone and not merely applied.
    const Case cases[] = {
        {"English", engine::HorizontalAlign::Left, 90},
        {"Arabic", engine::HorizontalAlign::Right, 160},
        {"English", engine::HorizontalAlign::Left, 90},
    };
    // Has to be called anew after each language change, since the rectangles move with the layout.
    // The path must exist, as the result of Find is used unchecked.
    auto rectOf = [&](const char* path) {
        return page->transform().Find(path)->gameObject().GetComponent<engine::RectTransform>()->screenRect();
    };
    for (const Case& c : cases) {
        game::VariblesGlobal::SelectLanguage = c.language;
        // The flag is cleared so that _Initialization loads the tables again for the language just
        // chosen.
        game::VariblesGlobalTextConst::_InitializationVariblesGlobal = false;
        game::VariblesGlobalTextConst::_Initialization();
        // Gives the open page a frame to notice the new language and lay itself out before its
        // rectangles are read.
        Frames(1);
        const engine::UiRect panel = rectOf("Panel");
        const engine::UiRect label = rectOf("Panel/BrightnessLabel");
        const engine::UiRect bar = rectOf("Panel/BrightnessSlider");
        const bool rtl = std::string_view(c.language) == "Arabic";
        // Designed with the label on the panel's left half and the bar on its right half.
        EXPECT_EQ(label.center().x > panel.center().x, rtl) << c.language;
        EXPECT_EQ(bar.center().x < panel.center().x, rtl) << c.language;
        auto* labelText =
            page->transform().Find("Panel/BrightnessLabel")->gameObject().GetComponent<engine::Text>();
        // Just the alignment is looked at, so a scale of 1 will do whatever the canvas uses.
        EXPECT_EQ(labelText->StyleFor(label.size().x, label.size().y, 1).horizontalAlign, c.labelAlign)
            << c.language;
        engine::ui::PressAt({bar.min.x + bar.size().x * 0.25f, bar.center().y});
        Frames(1);
        EXPECT_EQ(Comfort::current().brightness, c.brightnessAfterPress) << c.language;
        EXPECT_EQ(page->_brightnessValue->text, fmt::format("{}%", c.brightnessAfterPress)) << c.language;
        // Puts the brightness back, so that each expected value comes from that turn's own press
        // and not from the one before.
        page->_Reset();
    }
    // The language and the tables are static and outlive this test, so they are put back for the
    // tests that follow.
    game::VariblesGlobal::SelectLanguage.clear();
    game::VariblesGlobalTextConst::_InitializationVariblesGlobal = false;
    game::VariblesGlobalTextConst::_Initialization();
}

TEST_F(ComfortPage, ADraggedBarIsStoredAtOnce) {
    ASSERT_NE(page, nullptr);
    const engine::UiRect bar = page->transform()
                                   .Find("Panel/MasterSlider")
                                   ->gameObject()
                                   .GetComponent<engine::RectTransform>()
                                   ->screenRect();
    // One pixel in keeps the press on the bar while the value still rounds to 0. The left end is
    // the low end just in a left-to-right language.
    engine::ui::PressAt({bar.min.x + 1.0f, bar.center().y});
    Frames(1);
    EXPECT_EQ(Comfort::current().masterVolume, 0);
    NewRun();
    EXPECT_EQ(Comfort::current().masterVolume, 0);
}

}  // namespace

namespace {

class TouchHint : public test::GameWorld {
protected:
    TouchHint() {
        engine::SetAssetsRoot(HM_TEST_ASSETS_DIR);
        game::VariblesGlobal::_Device = "mobile";
        // A static flag that would carry over from an earlier test and keep the hint silent in
        // this one.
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
    // Looks into the wording as well: comparing with the table row alone would also pass if the
    // row no longer named the option.
    EXPECT_NE(game::VariblesGlobal::_CanvasMessageText.find("--device desktop"), std::string::npos);
    // Emptied by hand, since text left from the first key would look like a second hint.
    game::VariblesGlobal::_CanvasMessageText.clear();
    Press(engine::Key::E);
    EXPECT_TRUE(game::VariblesGlobal::_CanvasMessageText.empty()) << "said once";
}

// Mouse input on the touch scheme, each case from a fresh run: the cursor path over frames and
// whether the line shows. The screen is 720 pixels high, so a look needs 36 pixels in one sweep.
struct CursorCase {
    const char* name;
    std::vector<glm::vec2> path;  // the cursor's position in successive frames
    bool touching;                // the left button held, which the touch scheme makes a finger
    bool shown;
};

// The first position is `from` itself, so n frames make n - 1 steps: ten frames of 6 pixels from x
// = 600 end at 654, a sweep of 54.
std::vector<glm::vec2> Path(glm::vec2 from, glm::vec2 step, int frames) {
    std::vector<glm::vec2> out;
    for (int i = 0; i < frames; ++i) out.push_back(from + step * static_cast<float>(i));
    return out;
}

// The parts are put end to end with nothing in between, so the gap between two parts is a jump
// within one frame.
std::vector<glm::vec2> Joined(std::initializer_list<std::vector<glm::vec2>> parts) {
    std::vector<glm::vec2> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Stays within one pixel of `at` on both axes, in a pattern that repeats every six frames. Still,
// x changes by a pixel each frame, which adds up to 239 pixels over 240 frames, so distance merely
// summed up would pass the 36 of a look.
std::vector<glm::vec2> Jitter(glm::vec2 at, int frames) {
    std::vector<glm::vec2> out;
    for (int i = 0; i < frames; ++i) out.push_back(at + glm::vec2(i % 2 ? 1.0f : 0.0f, i % 3 ? 1.0f : 0.0f));
    return out;
}

TEST_F(TouchHint, AMouseLookOnTheTouchSchemeSaysItOnceButJitterAndTouchDragsDoNot) {
    // Against the 36 pixels a look needs, the sweeps cover 54 to the right and 45 up, and the
    // small moves 20 together. The last path has a single position, so there is no earlier one
    // from which a sweep could be measured.
    const CursorCase cases[] = {
        {"a sweep to the right", Path({600, 360}, {6, 0}, 10), false, true},
        {"a sweep up", Path({600, 360}, {0, 5}, 10), false, true},
        {"a resting hand's jitter", Jitter({600, 360}, 240), false, false},
        {"small moves with rests between", Joined({{{600, 360}}, Path({610, 360}, {0, 0}, 16), {{620, 360}}}),
         false, false},
        {"a drag with the button held", Path({600, 360}, {6, 0}, 10), true, false},
        {"the first report of where the cursor is", {{640, 400}}, false, false},
    };
    for (const CursorCase& c : cases) {
        game::TouchSchemeHint::shown = false;
        game::VariblesGlobal::_CanvasMessageText.clear();
        engine::Input::Reset();
        // The new scene replaces the one holding the previous case's hint, so the movement that
        // hint had gathered cannot count towards this case.
        engine.NewEmptyScene("Test");
        scene().CreateObject("HUD").AddComponent<game::TouchSchemeHint>();
        Frames(1);
        // The finger goes down before the first cursor position is set, so no frame of the path
        // passes as a free mouse move.
        if (c.touching) engine::Input::TouchDown(-1, c.path.front());
        for (glm::vec2 at : c.path) {
            engine::Input::SetMousePosition(at);
            if (c.touching) engine::Input::TouchMove(-1, at);
            Frames(1);
        }
        EXPECT_EQ(!game::VariblesGlobal::_CanvasMessageText.empty(), c.shown) << c.name;
        if (!c.shown) continue;
        game::VariblesGlobal::_CanvasMessageText.clear();
        // A second sweep of 180 pixels, five times what a look needs, so silence here comes from
        // the hint having been given already.
        for (glm::vec2 at : Path({100, 100}, {20, 0}, 10)) {
            engine::Input::SetMousePosition(at);
            Frames(1);
        }
        EXPECT_TRUE(game::VariblesGlobal::_CanvasMessageText.empty()) << c.name << ": said once per run";
    }
}

}  // namespace

namespace {

class KeyList : public test::GameWorld, protected test::ComfortFixture {
protected:
    KeyList() {
        engine::SetAssetsRoot(HM_TEST_ASSETS_DIR);
        // The status lines are compared as English text, so the language is fixed before the list
        // opens.
        game::VariblesGlobal::SelectLanguage = "English";
        game::VariblesGlobalTextConst::_InitializationVariblesGlobal = false;
        game::CanvasKeys::_Open();
        Frames(2);
        list = game::CanvasKeys::instance.get();
    }
    ~KeyList() override { game::VariblesGlobal::SelectLanguage.clear(); }
    std::string KeyShown(const std::string& action) {
        // Each action has its own node named after it, as in "Panel/Use/Key". A missing one gives
        // "(none)", so the comparison fails with readable text and no null pointer is followed.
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
    // G belongs to Drop, so it is refused: both the list and the InputMap must keep E for Use.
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
    // Stops the test if Escape has closed the list, because _Reset is called next through the
    // pointer taken when it opened.
    ASSERT_NE(game::CanvasKeys::instance.get(), nullptr);
    list->_Reset();
    EXPECT_EQ(KeyShown("Use"), "E");
    Press(engine::Key::Escape);  // now it closes
    // Asks the instance and not `list`, which must not be used once the list has closed.
    EXPECT_EQ(game::CanvasKeys::instance.get(), nullptr);
}

}  // namespace
