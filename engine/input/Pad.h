#pragma once
// A game controller in the common layout (SDL's game controller mapping): four face buttons named
// by their place, shoulders, sticks that click, the d-pad, and analogue sticks and triggers.
#include <cstdint>

namespace engine {

enum class PadButton : std::uint8_t {
    None,
    South,
    East,
    West,
    North,  // A, B, X, Y on the common layout
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    LeftStick,
    RightStick,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

enum class PadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// What the player touched last: the HUD shows key letters or pad glyphs by it.
enum class InputDevice : std::uint8_t { KeyboardMouse, Pad };

}  // namespace engine
