#pragma once
// The letter on a HUD button: the key the player bound to the button's action, or a picture of the
// pad's button for it once the pad was what the player touched last.
#include <string>
#include <string_view>

#include "engine/input/Pad.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/frontend/PadGlyphs.h"

namespace engine {
class Image;
}

namespace game {

// What a button of `action` shows for `device`: its bound key's name, or its pad glyph (the key's
// name when the action has no pad button).
std::string GlyphFor(std::string_view action, engine::InputDevice device);

// Sits on the letter's Text. With a picture it swaps the letter and its plate for the pad button's
// picture while the pad is in use; without one the letter spells the pad button out.
class KeyGlyph : public engine::Behaviour {
public:
    std::string _Action;  // an action of game/core/PlayerActions.h
    engine::Ref<engine::Image> _Picture;  // shown instead of the letter for the pad
    engine::Ref<engine::Image> _Plate;    // the key cap behind the letter, hidden with it

protected:
    void Update() override;
};

void RegisterKeyGlyph();

}  // namespace game
