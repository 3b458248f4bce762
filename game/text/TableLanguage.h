#pragma once
// Which language the text tables are built in, from the player's choice and the system language.
#include <array>
#include <string>
#include <string_view>

namespace game {

// The twelve interface languages, each the stem of its file under assets/text/ and the name the
// language screen and the platform report, compared letter for letter.
inline constexpr std::array<std::string_view, 12> kTableLanguages{
    "English", "Russian", "Italian",  "Spanish", "Portuguese", "German",
    "French",  "Korean",  "Japanese", "Arabic",  "Chinese",    "Indonesian"};

// The language to build the tables for: `chosen` when the player picked one, otherwise the system
// language with every Chinese variant folded into "Chinese" (one Chinese table serves them all).
// Any other name is returned as it stands; it selects English rows unless HasOwnRows says otherwise.
std::string TableLanguage(std::string_view chosen, std::string_view system);

// True for the eleven languages whose rows replace the English ones.
bool HasOwnRows(std::string_view language);

}  // namespace game
