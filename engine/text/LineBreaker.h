#pragma once
// Where a paragraph may break and how it splits into lines of a given width.
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// One line of a paragraph: code points [begin, end). The spaces at its end (up to `end`) are not
// drawn and do not count in `width`; `contentEnd` is where the drawn part stops.
struct LineSpan {
    uint32_t begin = 0;
    uint32_t end = 0;
    uint32_t contentEnd = 0;
    float width = 0;  // pixels
};

// breaks[i] is true when a line may start at code point i, by the Unicode line-breaking rules
// (libunibreak): after spaces and hyphens, between ideographs, kana and Hangul syllables unless
// punctuation forbids it (no line starts with a closing mark or small kana, none ends with an
// opening bracket). Thai has no dictionary here: its words break only at spaces, or where a word
// longer than the line is cut between clusters.
std::vector<bool> BreakOpportunities(std::u32string_view text);

// Greedy wrapping: each line takes as much as fits in `maxWidth` pixels, breaking at the last
// opportunity; a word longer than the whole width is cut between clusters. `maxWidth` <= 0 keeps
// the paragraph on one line. An empty paragraph still gives one (empty) line.
std::vector<LineSpan> WrapParagraph(std::u32string_view text, const std::vector<float>& advances,
                                    const std::vector<bool>& clusterStarts, float maxWidth);

}  // namespace engine
