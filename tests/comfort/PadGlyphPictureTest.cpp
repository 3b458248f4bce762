// The pad's buttons as pictures: the HUD draws the picture once the pad is used and the bound key's
// letter again after a key, and the key list shows each action's pad button beside its key.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/input/InputMap.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "game/frontend/CanvasKeys.h"
#include "game/frontend/PadGlyphs.h"
#include "tests/comfort/ComfortFixture.h"
#include "tests/game_play/GameWorld.h"

namespace {

// Two sides of the HUD are compared: the state of its Text components, and the sprites that really
// reach the draw list. A picture that is set but not drawn would fail the second check.
class HudGlyphs : public test::GameWorld {
protected:
    HudGlyphs() {
        engine::SetAssetsRoot(HM_TEST_ASSETS_DIR);
        hud = engine::Instantiate("E/FPSController/CanvasFPSController");
        Frames(2);
    }
    // The sprites the HUD draws this frame.
    std::vector<std::string> Drawn() {
        // The list is built afresh on each call, so it reflects the HUD as the last frame left it.
        engine::UiDrawList list;
        scene().system<engine::UiSystem>().BuildDrawList(list);
        std::vector<std::string> used;
        for (const engine::UiDrawCommand& c : list.commands) {
            // The texture number is looked up in the sprite table for sprite commands alone, so
            // the kind is tested before the lookup.
            if (c.kind == engine::UiTextureKind::Sprite) used.push_back(list.sprites[c.texture]);
        }
        return used;
    }
    bool DrawsSprite(const std::string& sprite) {
        const std::vector<std::string> used = Drawn();
        return std::find(used.begin(), used.end(), sprite) != used.end();
    }
    // The button's name completes a path in the template: Letter("Crouch") reads
    // Buttons/Crouch/Key/Letter. The result of Find is used directly, so the whole path must
    // exist.
    engine::Text& Letter(const char* button) {
        return *hud->transform()
                    .Find(std::string("Buttons/") + button + "/Key/Letter")
                    ->gameObject()
                    .GetComponent<engine::Text>();
    }
    engine::GameObject* hud = nullptr;
};

// The same two buttons are checked three times: before any pad input, after a pad press, and after
// a key. Each time exactly one of letter and picture may show.
TEST_F(HudGlyphs, APadPressShowsThePadPicturesAndAKeyBringsTheLettersBack) {
    ASSERT_NE(hud, nullptr);
    const struct {
        const char* button;
        const char* letter;
        const char* picture;
    } cases[] = {{"Crouch", "C", "UI/PadB"}, {"Setup", "P", "UI/PadStart"}};  // shown with empty hands
    for (const auto& c : cases) {
        EXPECT_TRUE(Letter(c.button).isActiveAndEnabled()) << c.button;
        EXPECT_EQ(Letter(c.button).text, c.letter) << c.button;
        EXPECT_FALSE(DrawsSprite(c.picture)) << c.button;
    }
    // South is neither of the buttons pictured in the cases, so the pictures must follow the
    // change of device and not their own press. It is released before the check, so they must also
    // outlast the press.
    engine::Input::SetPadButton(engine::PadButton::South, true);
    Frames(1);
    engine::Input::SetPadButton(engine::PadButton::South, false);
    Frames(1);
    for (const auto& c : cases) {
        EXPECT_FALSE(Letter(c.button).isActiveAndEnabled())
            << c.button << ": the letter stays under the picture";
        EXPECT_TRUE(DrawsSprite(c.picture)) << c.button;
    }
    // W belongs to neither case, so here too the device alone brings the letters back.
    Press(engine::Key::W);
    for (const auto& c : cases) {
        EXPECT_TRUE(Letter(c.button).isActiveAndEnabled()) << c.button;
        EXPECT_EQ(Letter(c.button).text, c.letter) << c.button;
        EXPECT_FALSE(DrawsSprite(c.picture)) << c.button;
    }
}

class KeyListGlyphs : public test::GameWorld, protected test::ComfortFixture {};

// The loop runs over the live binding table, so an action added there is checked without touching
// this test.
TEST_F(KeyListGlyphs, ActionsWithAPadButtonShowItsPictureBesideTheKey) {
    engine::SetAssetsRoot(HM_TEST_ASSETS_DIR);
    game::CanvasKeys::_Open();
    Frames(2);
    game::CanvasKeys* list = game::CanvasKeys::instance.get();
    ASSERT_NE(list, nullptr);
    for (const engine::ActionBinding& b : engine::InputMap::bindings()) {
        // Rows are found by action name, as in Panel/<action>/Pad, so a row in the list must carry
        // the exact name of its action.
        engine::Transform* pad = list->transform().Find("Panel/" + b.action + "/Pad");
        // An action without a pad button may lack the Pad child altogether or have its image
        // switched off; both leave the place empty.
        if (b.pad == engine::PadButton::None) {
            EXPECT_TRUE(!pad || !pad->gameObject().GetComponent<engine::Image>()->isActiveAndEnabled())
                << b.action;
            continue;
        }
        ASSERT_NE(pad, nullptr) << b.action << " has a pad button but no picture in the list";
        const engine::Image* picture = pad->gameObject().GetComponent<engine::Image>();
        EXPECT_TRUE(picture->isActiveAndEnabled()) << b.action;
        EXPECT_EQ(picture->sprite, game::PadGlyphSprite(b.pad)) << b.action;
    }
}

}  // namespace
