#pragma once
// The "Play" caption in the twelve interface languages: short strings in every script the
// game draws, for the text and UI benchmarks.
namespace bench {

struct Caption {
    const char* language;
    const char* text;
};

inline constexpr Caption kCaptions[] = {
    {"English", "Play"},    {"German", "Spielen"},  {"Russian", "Играть"},   {"French", "Jouer"},
    {"Chinese", "播放"},    {"Japanese", "プレイ"}, {"Korean", "플레이"},    {"Spanish", "Jugar"},
    {"Indonesian", "Main"}, {"Arabic", "لعب"},      {"Portuguese", "Jogar"}, {"Italian", "Gioca"},
};

}  // namespace bench
