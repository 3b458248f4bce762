#include "engine/text/LineBreaker.h"

#include <linebreak.h>

namespace engine {
namespace {

bool IsBreakingSpace(char32_t cp) {
    return cp == U' ' || cp == U'\t' || cp == 0x3000 || (cp >= 0x2000 && cp <= 0x200A && cp != 0x2007);
}

// Small kana and the prolonged-sound mark (class CJ): the Unicode rules let a line start with
// them unless asked for strict breaking, which libunibreak does not offer. Japanese typesetting
// keeps them with the kana before, as the strict rules do.
bool IsSmallKanaOrLongMark(char32_t cp) {
    static constexpr std::u32string_view kSmall =
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶーｧｨｩｪｫｬｭｮｯｰ";
    return kSmall.find(cp) != std::u32string_view::npos || (cp >= 0x31F0 && cp <= 0x31FF);
}

struct LineCursor {
    LineSpan line;
    float width = 0;  // including trailing spaces
};

// Measures code points [from, to) onto `cursor`.
void Extend(LineCursor& cursor, std::u32string_view text, const std::vector<float>& advances, uint32_t from,
            uint32_t to) {
    for (uint32_t i = from; i < to; ++i) {
        cursor.width += advances[i];
        if (!IsBreakingSpace(text[i])) {
            cursor.line.width = cursor.width;
            cursor.line.contentEnd = i + 1;
        }
    }
    cursor.line.end = to;
}

LineCursor StartLine(uint32_t at) {
    return {{at, at, at, 0}, 0};
}

}  // namespace

std::vector<bool> BreakOpportunities(std::u32string_view text) {
    static const bool initialised = (init_linebreak(), true);
    (void)initialised;
    std::vector<bool> breaks(text.size(), false);
    if (text.empty()) return breaks;
    // after[i] says whether a line may end after code point i (the last one always "must").
    std::vector<char> after(text.size());
    static_assert(sizeof(char32_t) == sizeof(utf32_t));
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), nullptr, after.data());
    for (size_t i = 1; i < text.size(); ++i) {
        const bool allowed = after[i - 1] == LINEBREAK_ALLOWBREAK || after[i - 1] == LINEBREAK_MUSTBREAK;
        breaks[i] = allowed && !IsSmallKanaOrLongMark(text[i]);
    }
    return breaks;
}

std::vector<LineSpan> WrapParagraph(std::u32string_view text, const std::vector<float>& advances,
                                    const std::vector<bool>& clusterStarts, float maxWidth) {
    const std::vector<bool> breaks = BreakOpportunities(text);
    const auto n = static_cast<uint32_t>(text.size());
    std::vector<LineSpan> lines;
    LineCursor cursor = StartLine(0);
    uint32_t lastBreak = 0;  // 0: no opportunity on this line yet (a line never starts again at 0)
    for (uint32_t i = 0; i < n; ++i) {
        if (i > cursor.line.begin && breaks[i]) lastBreak = i;
        while (maxWidth > 0 && !IsBreakingSpace(text[i]) && i > cursor.line.begin &&
               cursor.width + advances[i] > maxWidth) {
            // Prefer the last opportunity; otherwise cut the over-long word before this cluster.
            const uint32_t cut = lastBreak > cursor.line.begin ? lastBreak : (clusterStarts[i] ? i : 0);
            if (cut <= cursor.line.begin) break;
            LineCursor kept = StartLine(cursor.line.begin);
            Extend(kept, text, advances, cursor.line.begin, cut);
            lines.push_back(kept.line);
            cursor = StartLine(cut);
            Extend(cursor, text, advances, cut, i);
            lastBreak = 0;
        }
        Extend(cursor, text, advances, i, i + 1);
    }
    lines.push_back(cursor.line);
    return lines;
}

}  // namespace engine
