/*
 * Lays out short strings through the shared text engine and checks the positioned glyphs that come
 * back: the font behind each one, its place on screen, its source byte and whether a character
 * went missing. Where the script matters, a test indexes the source string with a glyph's
 * sourceByte and reads the lead byte there, which tells the scripts apart without decoding. Font
 * families are expected by name, so the results depend on the fonts installed on the machine. The
 * last two tests do no layout and check font name resolution and language tag mapping alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/text/LanguageTag.h"
#include "tests/text/TextFixture.h"

namespace engine::test {
namespace {

// Compared as whole strings with the family the font library reports, so the spelling must match
// the installed font's own name.
constexpr const char* kLatinFont = "DejaVu Sans";
constexpr const char* kCjkFont = "WenQuanYi Micro Hei";

struct PlayCase {
    const char* language;
    const char* text;
    const char* family;
};

// The "Play" button caption in every interface language, in the font the interface asks for.
TEST_F(TextTest, PlayCaptionShapesInEveryLanguageWithNoMissingGlyph) {
    const PlayCase cases[] = {
        {"English", "Play", kLatinFont},     {"German", "Spielen", kLatinFont},
        {"Russian", "Играть", kLatinFont},   {"French", "Jouer", kLatinFont},
        {"Chinese", "播放", kCjkFont},       {"Japanese", "プレイ", kCjkFont},
        {"Korean", "플레이", kCjkFont},      {"Spanish", "Jugar", kLatinFont},
        {"Indonesian", "Main", kLatinFont},  {"Arabic", "لعب", kLatinFont},
        {"Portuguese", "Jogar", kLatinFont}, {"Italian", "Gioca", kLatinFont},
    };
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(c.language);
        TextStyle style;
        // A logical name, not an installed family; for "en" its fallback chain starts at DejaVu
        // Sans, as the font name test below checks.
        style.font = "Fonts/_RavenfoldArial";
        style.language = c.language;
        style.pixelSize = 32;
        const auto laidOut = layOut(c.text, style);
        // Fatal on an empty layout, because the glyph loop below would then pass without checking
        // anything.
        ASSERT_FALSE(laidOut->glyphs.empty());
        EXPECT_EQ(laidOut->missingGlyphs, 0);
        for (const PositionedGlyph& g : laidOut->glyphs) {
            // Glyph index 0 is a font's .notdef shape, so a caption drawn as boxes would fail here
            // even if it had ink and width.
            EXPECT_NE(g.glyph, 0u);
            EXPECT_TRUE(g.inked);
            EXPECT_EQ(familyOf(g.font), c.family);
        }
        EXPECT_GT(laidOut->width, 0);
    }
}

TEST_F(TextTest, ArabicReadsRightToLeftInJoinedForms) {
    const std::string word = "لعب";  // lam, ain, beh: two bytes each
    TextStyle style;
    style.language = "Arabic";
    const auto laidOut = layOut(word, style);
    // The fixed indexes below need exactly three glyphs; a ligature or a split letter would change
    // the count.
    ASSERT_EQ(laidOut->glyphs.size(), 3u);

    // On screen, left to right, the letters come last to first.
    std::vector<uint32_t> sourceBytes;
    for (const PositionedGlyph& g : laidOut->glyphs) sourceBytes.push_back(g.sourceByte);
    // Lam starts at byte 0, ain at 2 and beh at 4, so the screen order is the reverse: 4, 2, 0.
    EXPECT_EQ(sourceBytes, (std::vector<uint32_t>{4, 2, 0}));
    EXPECT_LT(laidOut->glyphs[0].x0, laidOut->glyphs[1].x0);
    EXPECT_LT(laidOut->glyphs[1].x0, laidOut->glyphs[2].x0);

    // Joined, every letter takes a contextual form: final beh, medial ain, initial lam.
    for (size_t i = 0; i < 3; ++i) {
        // Cuts out one letter by its two bytes, so substr(4, 2) is beh, and lays it out alone to
        // get its isolated form. Without joining, both layouts would give the same glyph.
        const std::string letter = word.substr(sourceBytes[i], 2);
        const auto isolated = layOut(letter, style);
        ASSERT_EQ(isolated->glyphs.size(), 1u);
        EXPECT_NE(laidOut->glyphs[i].glyph, isolated->glyphs[0].glyph) << "letter at byte " << sourceBytes[i];
    }
}

struct MixedCase {
    const char* name;
    std::string text;
    TextDirection direction;
    // Tells which script reaches the larger pen position, whichever comes first in the text.
    bool arabicOnTheRight;
};

TEST_F(TextTest, MixedDirectionsOrderRunsByTheParagraphDirection) {
    // With Auto the first strong letter sets the paragraph direction. "Play لعب" runs left to
    // right and ends in Arabic on the right; "لعب Play" runs right to left and starts with Arabic
    // on the right, so both expect true. Forcing the opposite direction swaps the runs and puts
    // Latin on the right.
    const MixedCase cases[] = {
        {"latin first: left-to-right paragraph", "Play لعب", TextDirection::Auto, true},
        {"arabic first: right-to-left paragraph", "لعب Play", TextDirection::Auto, true},
        {"forced left to right", "لعب Play", TextDirection::LeftToRight, false},
        {"forced right to left", "Play لعب", TextDirection::RightToLeft, false},
    };
    for (const MixedCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextStyle style;
        style.direction = c.direction;
        const auto laidOut = layOut(c.text, style);
        float arabicX = 0, latinX = 0;
        for (const PositionedGlyph& g : laidOut->glyphs) {
            const auto lead = static_cast<unsigned char>(c.text[g.sourceByte]);
            // The Arabic letters used here start with 0xD8 or 0xD9 and the Latin ones lie below
            // 0x80, so one comparison sorts them. The space belongs to neither run and is left
            // out.
            if (lead >= 0xD8)
                arabicX = std::max(arabicX, g.penX);
            else if (lead != ' ')
                latinX = std::max(latinX, g.penX);
        }
        EXPECT_EQ(arabicX > latinX, c.arabicOnTheRight);
        // Within the Latin run the letters keep their reading order.
        std::vector<uint32_t> latinBytes;
        for (const PositionedGlyph& g : laidOut->glyphs) {
            // Spaces must stay out: with "لعب Play" set right to left, the space at byte 6 follows
            // the letters at bytes 7 to 10 on screen and would break the sorted order.
            if (static_cast<unsigned char>(c.text[g.sourceByte]) < 0x80 && c.text[g.sourceByte] != ' ')
                latinBytes.push_back(g.sourceByte);
        }
        EXPECT_TRUE(std::is_sorted(latinBytes.begin(), latinBytes.end()));
    }
}

TEST_F(TextTest, MixedScriptsFallBackToAFontThatHasEachCharacter) {
    const std::string text = "Play 播放 Играть لعب 플레이";
    const auto laidOut = layOut(text);  // English text style: the Latin font comes first
    EXPECT_EQ(laidOut->missingGlyphs, 0);
    for (const PositionedGlyph& g : laidOut->glyphs) {
        const auto lead = static_cast<unsigned char>(text[g.sourceByte]);
        // Cyrillic and Arabic letters take two bytes with a lead byte below 0xE0, so they fall on
        // the Latin font's side together with ASCII.
        const bool cjk = lead >= 0xE0;  // three-byte characters here are Han or Hangul
        if (text[g.sourceByte] == ' ') continue;
        EXPECT_EQ(familyOf(g.font), cjk ? kCjkFont : kLatinFont) << "byte " << g.sourceByte;
    }
}

TEST_F(TextTest, CharacterNoFontHasIsReportedAsMissing) {
    // Set up before the layout, so that a message logged during it is caught.
    LogCapture log;
    // The literal is split before the b because a hex escape swallows every hex digit after it,
    // and b is one.
    const auto laidOut = layOut(
        "a\xF0\x91\x9C\x80"
        "b");  // U+11700, an Ahom letter: no font installed has it
    EXPECT_EQ(laidOut->missingGlyphs, 1);
    EXPECT_TRUE(log.contains("U+11700"));
    // The missing character still takes up a glyph, so it and its two neighbours make three.
    EXPECT_EQ(laidOut->glyphs.size(), 3u);
}

TEST_F(TextTest, LogicalFontNamesResolveToThePlainSansSerif) {
    FontLibrary& fonts = text().fonts();
    const FontId sans = fonts.fallbackChain("sans-serif", "en").front();
    EXPECT_EQ(familyOf(sans), kLatinFont);
    for (const char* name : {"sans", "Fonts/_RavenfoldArial", ""}) {
        SCOPED_TRACE(name);
        // Font ids are compared, not family names, so each alias must lead to the very same font.
        EXPECT_EQ(fonts.fallbackChain(name, "en").front(), sans);
    }
    // Arial itself is a real family on this system and must not be captured by the alias.
    EXPECT_NE(familyOf(fonts.fallbackChain("Arial", "en").front()), kLatinFont);
}

TEST(LanguageTagTest, MapsPlatformNamesToFontconfigTags) {
    // Several names may share a tag: Chinese, ChineseSimplified and zh all give zh-cn. The
    // underscore form pt_BR comes back in lower case with a hyphen, and Dutch, which has no tag of
    // its own here, gives en.
    const std::pair<const char*, const char*> cases[] = {
        {"Chinese", "zh-cn"},
        {"ChineseSimplified", "zh-cn"},
        {"ChineseTraditional", "zh-tw"},
        {"zh", "zh-cn"},
        {"Japanese", "ja"},
        {"Arabic", "ar"},
        {"pt_BR", "pt-br"},
        {"Dutch", "en"},
        {"", "en"},
    };
    for (const auto& [name, tag] : cases) EXPECT_EQ(LanguageTagFor(name), tag) << name;
}

}  // namespace
}  // namespace engine::test
