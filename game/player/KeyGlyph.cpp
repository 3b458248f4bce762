/*
 * Resolves an action to the label of its bound input and keeps a HUD button showing it. KeyGlyph
 * polls the binding and the last used device each frame, so a rebind or a change of device needs
 * no notification.
 */
#include "game/player/KeyGlyph.h"

#include "engine/input/InputMap.h"
#include "engine/scene/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/frontend/PadGlyphs.h"

namespace game {

std::string GlyphFor(std::string_view action, engine::InputDevice device) {
    const engine::PadButton pad = engine::InputMap::PadOf(action);
    if (device == engine::InputDevice::Pad && pad != engine::PadButton::None)
        return std::string(PadGlyph(pad));
    const engine::Key key = engine::InputMap::KeyOf(action);
    // An action with no key gives "-", even for the pad if it has no pad button either.
    return key == engine::Key::Unknown ? std::string("-") : std::string(engine::KeyName(key));
}

void KeyGlyph::Update() {
    engine::Text* text = gameObject().GetComponent<engine::Text>();
    const engine::PadButton pad = engine::InputMap::PadOf(_Action);
    engine::Image* picture = _Picture.get();
    // Without a picture this stays false, so the text remains visible and GlyphFor supplies the
    // pad's label.
    const bool padShown =
        picture && pad != engine::PadButton::None && engine::Input::lastDevice() == engine::InputDevice::Pad;
    if (picture) {
        picture->setEnabled(padShown);
        if (padShown) picture->sprite = PadGlyphSprite(pad);
    }
    if (engine::Image* plate = _Plate.get()) plate->setEnabled(!padShown);
    if (!text) return;
    text->setEnabled(!padShown);
    std::string glyph = GlyphFor(_Action, engine::Input::lastDevice());
    // Written only when it differs; a hidden text keeps its old letter until it is shown again.
    if (!padShown && text->text != glyph) text->text = std::move(glyph);
}

void RegisterKeyGlyph() {
    engine::ClassRegistry::Global()
        .Add<KeyGlyph>("KeyGlyph")
        .Field("_Action", &KeyGlyph::_Action)
        .Field("_Picture", &KeyGlyph::_Picture)
        .Field("_Plate", &KeyGlyph::_Plate);
}

}  // namespace game
