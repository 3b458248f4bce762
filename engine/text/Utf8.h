#pragma once
// UTF-8 input decoded to code points, keeping where each came from so laid-out glyphs can point back
// into the caller's string.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct DecodedText {
    std::u32string codepoints;
    // byteOffsets[i] is where code point i starts in the source; one extra entry holds the source size.
    std::vector<uint32_t> byteOffsets;
};

// Malformed sequences become U+FFFD, one per offending byte, so bad input still lays out.
DecodedText DecodeUtf8(std::string_view utf8);

}  // namespace engine
