/*
 * Turns a pad button into its printed name and, from that name, into a sprite path.
 */
#include "game/frontend/PadGlyphs.h"

#include <array>

namespace game {

std::string_view PadGlyph(engine::PadButton button) {
    // Indexed by enum value, so the names must stay in PadButton's order; slots left without a
    // name read as "".
    static constexpr std::array<std::string_view, static_cast<std::size_t>(engine::PadButton::Count)>
        kGlyphs = {"",   "A",  "B",  "X",  "Y",    "Back", "Start", "LB",
                   "RB", "LS", "RS", "Up", "Down", "Left", "Right"};
    const auto i = static_cast<std::size_t>(button);
    return i < kGlyphs.size() ? kGlyphs[i] : "";
}

std::string PadGlyphSprite(engine::PadButton button) {
    const std::string_view glyph = PadGlyph(button);
    return glyph.empty() ? std::string() : "UI/Pad" + std::string(glyph);
}

}  // namespace game
