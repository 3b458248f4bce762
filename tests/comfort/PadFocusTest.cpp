// Screens with a game controller, on the real comfort page: the d-pad (or the stick) moves a
// highlighted focus between the page's buttons and A clicks the focused one; touching the mouse
// again drops the focus.
#include <gtest/gtest.h>

#include "engine/resources/AssetsRoot.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "game/frontend/CanvasComfort.h"
#include "tests/comfort/ComfortFixture.h"
#include "tests/game_play/GameWorld.h"

namespace {

using engine::Input;
using engine::PadButton;

class PadFocus : public test::GameWorld, protected test::ComfortFixture {
protected:
    PadFocus() {
        engine::SetAssetsRoot(HM_TEST_ASSETS_DIR);
        game::CanvasComfort::_Open();
        Frames(2);
    }
    ~PadFocus() override { Input::Reset(); }
    void Tap(PadButton button) {
        Input::SetPadButton(button, true);
        Frames(1);
        Input::SetPadButton(button, false);
        Frames(1);
    }
    std::string Focused() {
        engine::Graphic* g = scene().system<engine::UiSystem>().padFocus();
        return g ? g->gameObject().name() : "(none)";
    }
};

TEST_F(PadFocus, DpadMovesAHighlightedFocusAndAClicksIt) {
    ASSERT_NE(game::CanvasComfort::instance.get(), nullptr);
    Tap(PadButton::DpadDown);  // the first touch shows the focus on the first button
    EXPECT_EQ(Focused(), "Close");
    engine::Graphic* close = scene().system<engine::UiSystem>().padFocus();
    const glm::vec4 highlighted = close->color;
    Tap(PadButton::DpadDown);
    EXPECT_EQ(Focused(), "BrightnessPlus");
    EXPECT_NE(close->color, highlighted) << "the old focus loses its highlight";
    Tap(PadButton::DpadLeft);
    EXPECT_EQ(Focused(), "BrightnessMinus");
    Tap(PadButton::South);
    EXPECT_EQ(game::Comfort::current().brightness, 90);
    Tap(PadButton::DpadDown);
    EXPECT_EQ(Focused(), "MasterMinus");
    // The stick steps once per push, however long it is held.
    Input::SetPadAxis(engine::PadAxis::LeftY, -1.0f);
    Frames(10);
    Input::SetPadAxis(engine::PadAxis::LeftY, 0.0f);
    Frames(1);
    EXPECT_EQ(Focused(), "AmbienceMinus");
    Input::AddMouseDelta({4.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(Focused(), "(none)");
}

}  // namespace
