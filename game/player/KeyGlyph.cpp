#include "game/player/KeyGlyph.h"

#include <array>

#include "engine/input/InputMap.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace game {

std::string_view PadGlyph(engine::PadButton button) {
    static constexpr std::array<std::string_view, static_cast<std::size_t>(engine::PadButton::Count)>
        kGlyphs = {"",   "A",  "B",  "X",  "Y",    "Back", "Start", "LB",
                   "RB", "LS", "RS", "Up", "Down", "Left", "Right"};
    const auto i = static_cast<std::size_t>(button);
    return i < kGlyphs.size() ? kGlyphs[i] : "";
}

std::string GlyphFor(std::string_view action, engine::InputDevice device) {
    const engine::PadButton pad = engine::InputMap::PadOf(action);
    if (device == engine::InputDevice::Pad && pad != engine::PadButton::None)
        return std::string(PadGlyph(pad));
    const engine::Key key = engine::InputMap::KeyOf(action);
    return key == engine::Key::Unknown ? std::string("-") : std::string(engine::KeyName(key));
}

void KeyGlyph::Update() {
    engine::Text* text = gameObject().GetComponent<engine::Text>();
    if (!text) return;
    std::string glyph = GlyphFor(_Action, engine::Input::lastDevice());
    if (text->text != glyph) text->text = std::move(glyph);
}

void RegisterKeyGlyph() {
    engine::ClassRegistry::Global().Add<KeyGlyph>("KeyGlyph").Field("_Action", &KeyGlyph::_Action);
}

}  // namespace game
