#pragma once
// The letter on a HUD button: the key the player bound to the button's action, or the pad's
// button for it once the pad was what the player touched last.
#include <string>
#include <string_view>

#include "engine/input/Pad.h"
#include "engine/scene/Behaviour.h"

namespace game {

// "A", "B", "X", "Y", "LB", "RB", "Start", … as printed on the common pad; "" for None.
std::string_view PadGlyph(engine::PadButton button);

// What a button of `action` shows for `device`: its bound key's name, or its pad glyph (the key's
// name when the action has no pad button).
std::string GlyphFor(std::string_view action, engine::InputDevice device);

class KeyGlyph : public engine::Behaviour {
public:
    std::string _Action;  // an action of game/core/PlayerActions.h

protected:
    void Update() override;
};

void RegisterKeyGlyph();

}  // namespace game
