#include "engine/text/LineBreaker.h"

namespace engine {
namespace {

bool IsBreakingSpace(char32_t cp) {
    return cp == U' ' || cp == U'\t' || cp == 0x3000 || (cp >= 0x2000 && cp <= 0x200A && cp != 0x2007);
}

// Ideographs, kana and Hangul syllables stand alone as units a line may be cut between.
bool IsIdeographic(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x2FDF) ||  // CJK radicals
           (cp >= 0x3040 && cp <= 0x30FF) ||  // hiragana, katakana
           (cp >= 0x31F0 && cp <= 0x31FF) ||  // katakana extensions
           (cp >= 0x3400 && cp <= 0x4DBF) ||  // CJK extension A
           (cp >= 0x4E00 && cp <= 0x9FFF) ||  // CJK unified ideographs
           (cp >= 0xF900 && cp <= 0xFAFF) ||  // compatibility ideographs
           (cp >= 0xFF66 && cp <= 0xFF9F) ||  // half-width katakana
           (cp >= 0x20000 && cp <= 0x3FFFF);  // supplementary ideographs
}

// Closing punctuation, small kana and the prolonged-sound mark never start a line.
bool ForbiddenAtLineStart(char32_t cp) {
    static constexpr std::u32string_view kClosers =
        U"、。，．・：；？！ー）」』】〕〉》〟’”ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ)]},.!?:;%";
    return kClosers.find(cp) != std::u32string_view::npos;
}

// Opening brackets never end a line.
bool ForbiddenAtLineEnd(char32_t cp) {
    static constexpr std::u32string_view kOpeners = U"（「『【〔〈《〝‘“([{";
    return kOpeners.find(cp) != std::u32string_view::npos;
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
    std::vector<bool> breaks(text.size(), false);
    for (size_t i = 1; i < text.size(); ++i) {
        const char32_t before = text[i - 1];
        const char32_t here = text[i];
        if (IsBreakingSpace(here)) continue;
        if (IsBreakingSpace(before)) {
            breaks[i] = true;
        } else if (IsIdeographic(before) || IsIdeographic(here)) {
            breaks[i] = !ForbiddenAtLineStart(here) && !ForbiddenAtLineEnd(before);
        }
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
