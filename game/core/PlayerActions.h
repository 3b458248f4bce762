#pragma once
// What the player can do with keys or a pad, by name, with the desktop keys and pad buttons they
// start on. Code asks engine::InputMap about these names rather than about keys, so rebinding and
// the pad reach every place that listens.
#include <string_view>

namespace game::actions {

inline constexpr std::string_view kForward = "Forward";
inline constexpr std::string_view kBack = "Back";
inline constexpr std::string_view kLeft = "Left";
inline constexpr std::string_view kRight = "Right";
inline constexpr std::string_view kUse = "Use";
inline constexpr std::string_view kDrop = "Drop";
inline constexpr std::string_view kBackpack = "Backpack";
inline constexpr std::string_view kSettings = "Settings";
inline constexpr std::string_view kCrouch = "Crouch";
inline constexpr std::string_view kQuickUse = "QuickUse";
inline constexpr std::string_view kLookLeft = "LookLeft";
inline constexpr std::string_view kLookRight = "LookRight";
inline constexpr std::string_view kLookUp = "LookUp";
inline constexpr std::string_view kLookDown = "LookDown";

// Defines every action above on engine::InputMap with its default key and pad button (again:
// the keys go back to their defaults).
void DefinePlayerActions();

}  // namespace game::actions
