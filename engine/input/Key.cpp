/*
 * Converts keys to names and back through one table indexed by the enum's value. The entries of
 * kNames must stay in the order of Key: a key inserted in the enum needs its name inserted at the
 * same index.
 */
#include "engine/input/Key.h"

#include <array>
#include <string>

namespace engine {
namespace {

constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kNames = {
    "Unknown", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
    "T", "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Space", "Escape",
    "Enter", "Tab", "Backspace", "LeftShift", "RightShift", "LeftControl", "RightControl", "Up", "Down",
    "Left", "Right", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};

}  // namespace

Key KeyFromName(std::string_view name) {
    // Index 0 is skipped because a miss already returns Unknown.
    for (std::size_t i = 1; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<Key>(i);
    }
    return Key::Unknown;
}

std::string_view KeyName(Key key) {
    const auto i = static_cast<std::size_t>(key);
    return i < kNames.size() ? kNames[i] : kNames[0];
}

}  // namespace engine
