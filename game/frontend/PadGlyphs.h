#pragma once
// How the pad's buttons are named and pictured on screen, for the HUD and the key list alike.
#include <string>
#include <string_view>

#include "engine/input/Pad.h"

namespace game {

// "A", "B", "X", "Y", "LB", "RB", "Start", … as printed on the common pad; "" for None.
std::string_view PadGlyph(engine::PadButton button);

// The sprite that pictures `button` ("UI/PadA", painted from assets/textures/UI/PadA.json); "" for None.
std::string PadGlyphSprite(engine::PadButton button);

}  // namespace game
