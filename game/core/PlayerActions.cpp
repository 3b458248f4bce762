/*
 * Gives each action name its starting key, and a pad button to the six that are single presses
 * rather than walking or looking.
 */
#include "game/core/PlayerActions.h"

#include "engine/input/InputMap.h"

namespace game::actions {

void DefinePlayerActions() {
    using engine::InputMap;
    using engine::Key;
    using engine::PadButton;
    // Walking is the left stick's job on a pad; the d-pad moves focus on screens.
    InputMap::Define(kForward, Key::W);
    InputMap::Define(kBack, Key::S);
    InputMap::Define(kLeft, Key::A);
    InputMap::Define(kRight, Key::D);
    InputMap::Define(kUse, Key::E, PadButton::South);
    InputMap::Define(kDrop, Key::G, PadButton::West);
    InputMap::Define(kBackpack, Key::U, PadButton::North);
    InputMap::Define(kSettings, Key::P, PadButton::Start);
    InputMap::Define(kCrouch, Key::C, PadButton::East);
    InputMap::Define(kQuickUse, Key::Q, PadButton::RightShoulder);
    // The arrow keys turn the view, which leaves W, A, S and D free for walking; like those, they
    // get no pad button here.
    InputMap::Define(kLookLeft, Key::Left);
    InputMap::Define(kLookRight, Key::Right);
    InputMap::Define(kLookUp, Key::Up);
    InputMap::Define(kLookDown, Key::Down);
}

}  // namespace game::actions
