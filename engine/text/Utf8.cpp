/*
 * Walks the bytes once, decoding a sequence at each position and recording where it began. A
 * failed sequence advances by one byte, so decoding resumes at the very next byte and the loop
 * always ends.
 */
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Returns 0 for bytes that can't start a sequence, such as a stray continuation byte.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 0;
}

// Decodes one sequence at `pos`; returns the code point and sets `length`, or U+FFFD with length 1.
char32_t DecodeOne(std::string_view s, size_t pos, int& length) {
    const auto lead = static_cast<unsigned char>(s[pos]);
    length = SequenceLength(lead);
    if (length == 1) return lead;
    if (length == 0 || pos + length > s.size()) {
        length = 1;
        return kReplacement;
    }
    // Strips the length marker from the lead byte: C3 A9 keeps 3, then (3 << 6) | 0x29 gives
    // U+00E9.
    char32_t cp = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(s[pos + i]);
        if ((next >> 6) != 0x2) {
            length = 1;
            return kReplacement;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // Smallest code point that needs each length; C0 80 decodes to 0, below 0x80, and is rejected
    // as overlong.
    static constexpr char32_t kMinForLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool overlong = cp < kMinForLength[length];
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    if (overlong || surrogate || cp > 0x10FFFF) {
        length = 1;
        return kReplacement;
    }
    return cp;
}

}  // namespace

DecodedText DecodeUtf8(std::string_view utf8) {
    DecodedText out;
    out.codepoints.reserve(utf8.size());
    // No code point takes less than one byte, so neither array outgrows its reservation.
    out.byteOffsets.reserve(utf8.size() + 1);
    size_t pos = 0;
    while (pos < utf8.size()) {
        int length = 1;
        out.byteOffsets.push_back(static_cast<uint32_t>(pos));
        out.codepoints.push_back(DecodeOne(utf8, pos, length));
        pos += length;
    }
    out.byteOffsets.push_back(static_cast<uint32_t>(utf8.size()));
    return out;
}

}  // namespace engine
