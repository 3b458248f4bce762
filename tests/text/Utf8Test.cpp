/*
 * Runs DecodeUtf8 over valid and malformed input and compares the code points and the byte offsets
 * it returns.
 */
#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

struct DecodeCase {
    const char* name;
    std::string input;
    std::u32string codepoints;
    // One entry longer than codepoints: the last is the input's length, so "Ab" gives 0, 1, 2.
    std::vector<uint32_t> byteOffsets;
};

TEST(Utf8Test, DecodesValidTextAndReplacesEachBadByte) {
    // Replacement goes by byte, not by sequence: the three bytes ED A0 80 give three U+FFFD at
    // offsets 0, 1 and 2.
    const DecodeCase cases[] = {
        {"ascii", "Ab", U"Ab", {0, 1, 2}},
        {"two, three and four bytes", "\xD0\x98\xE6\x92\xAD\xF0\x9F\x98\x80", U"И播😀", {0, 2, 5, 9}},
        {"stray continuation byte",
         "A\x80"
         "B",
         U"A\uFFFDB",
         {0, 1, 2, 3}},
        {"sequence cut short", "\xE6\x92", U"\uFFFD\uFFFD", {0, 1, 2}},
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD", {0, 1, 2}},
        {"encoded surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD", {0, 1, 2, 3}},
        {"empty", "", U"", {0}},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedText decoded = DecodeUtf8(c.input);
        EXPECT_EQ(decoded.codepoints, c.codepoints);
        EXPECT_EQ(decoded.byteOffsets, c.byteOffsets);
    }
}

}  // namespace
}  // namespace engine
