#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

enum class Key : std::uint8_t {
    Unknown,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Space, Escape, Enter, Tab, Backspace, LeftShift, RightShift, LeftControl, RightControl,
    Up, Down, Left, Right,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    // Must stay last, as its value is the length of those arrays.
    Count
};

// "E", "Space", "F1", … ; Key::Unknown for anything else.
Key KeyFromName(std::string_view name);
// The inverse: "E", "Space", "Up"; "Unknown" for Key::Unknown or a value out of range.
std::string_view KeyName(Key key);

}  // namespace engine
