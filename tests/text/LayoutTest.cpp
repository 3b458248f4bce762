/*
 * Lays out text with the fixture's fonts and checks line breaks, alignment, overflow and spacing
 * through the lines and glyphs that come back. Glyph widths depend on the font, so expected
 * positions and heights are mostly derived from a reference layout of the same style measured
 * first. The drawn part of a line is recovered with lineText from the source string, which must
 * therefore be the very text that was laid out.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/text/TextFixture.h"

namespace engine::test {
namespace {

// Measures one line in the given style, line spacing included. The box is set to zero on a copy,
// which turns off wrapping and box placement and leaves the caller's style unchanged.
float LineHeight(const TextStyle& style) {
    TextStyle oneLine = style;
    oneLine.boxWidth = oneLine.boxHeight = 0;
    return TextTest::text().layout("X", oneLine)->height;
}

TEST_F(TextTest, LongEnglishLineWrapsAtSpacesWithinTheWidth) {
    const std::string text = "The quick brown fox jumps over the lazy dog near the old house on the hill";
    TextStyle style;
    style.pixelSize = 20;
    style.boxWidth = 200;
    const auto laidOut = layOut(text, style);
    // Without several lines, the checks below would pass without testing any wrapping.
    ASSERT_GT(laidOut->lines.size(), 2u);
    std::string rejoined;
    for (const TextLine& line : laidOut->lines) {
        // The width leaves out the space at the break, as does the drawn text checked below.
        EXPECT_LE(line.width, style.boxWidth);
        const std::string drawn = lineText(text, line);
        EXPECT_NE(drawn.front(), ' ');
        EXPECT_NE(drawn.back(), ' ');
        rejoined += (rejoined.empty() ? "" : " ") + drawn;
    }
    EXPECT_EQ(rejoined, text);  // every break fell on a space, and no word was cut
    EXPECT_EQ(laidOut->missingGlyphs, 0);
}

TEST_F(TextTest, ChineseWithoutSpacesWrapsBetweenCharacters) {
    const std::string text = "这是一个没有空格的很长的中文句子需要在字符之间换行";
    TextStyle style;
    style.language = "Chinese";
    style.pixelSize = 20;
    style.boxWidth = 130;
    const auto laidOut = layOut(text, style);
    ASSERT_GT(laidOut->lines.size(), 2u);
    std::string rejoined;
    for (const TextLine& line : laidOut->lines) {
        EXPECT_LE(line.width, style.boxWidth);
        // The last line holds whatever is left over, so it may be short.
        if (&line != &laidOut->lines.back()) {
            // With characters 20 px wide, six fill 120 of the 130 px and a seventh does not fit. A
            // gap of 20 px or more would mean that another character had fitted.
            EXPECT_GT(line.width, style.boxWidth - style.pixelSize);  // filled, not cut early
        }
        rejoined += lineText(text, line);
    }
    // Joined without separators, since these breaks consume no character; a lost or doubled one
    // would show here.
    EXPECT_EQ(rejoined, text);
}

struct ParagraphCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

TEST_F(TextTest, LineBreaksAndEmptyLinesAreKept) {
    const ParagraphCase cases[] = {
        {"one break", "Play\nGioca", {"Play", "Gioca"}},
        {"empty line between paragraphs",
         "Dear management,\n\nCaretaker",
         {"Dear management,", "", "Caretaker"}},
        {"three empty lines", "a\n\n\n\nb", {"a", "", "", "", "b"}},
        {"trailing break adds an empty line", "Play\n", {"Play", ""}},
        {"carriage return is dropped", "Play\r\nGioca", {"Play", "Gioca"}},
        {"empty text is one empty line", "", {""}},
    };
    for (const ParagraphCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextStyle style;
        const auto laidOut = layOut(c.text, style);
        std::vector<std::string> lines;
        for (const TextLine& line : laidOut->lines) lines.push_back(lineText(c.text, line));
        EXPECT_EQ(lines, c.lines);
        const float step = LineHeight(style);
        for (size_t i = 1; i < laidOut->lines.size(); ++i) {
            // Empty lines advance the baseline as much as filled ones.
            EXPECT_NEAR(laidOut->lines[i].baselineY - laidOut->lines[i - 1].baselineY, step, 1.0f);
        }
        // Empty lines count towards the height: "a", three empty lines and "b" make five steps,
        // and empty text still makes one.
        EXPECT_NEAR(laidOut->height, step * static_cast<float>(c.lines.size()), 0.01f);
    }
}

struct AlignCase {
    HorizontalAlign horizontal;
    VerticalAlign vertical;
    float xFactor;  // share of the free width left of the line
    float yFactor;  // share of the free height above the text
};

TEST_F(TextTest, AlignmentPlacesTheTextInItsBox) {
    const AlignCase cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, 0.0f, 0.0f},
        {HorizontalAlign::Center, VerticalAlign::Middle, 0.5f, 0.5f},
        {HorizontalAlign::Right, VerticalAlign::Bottom, 1.0f, 1.0f},
        {HorizontalAlign::Center, VerticalAlign::Top, 0.5f, 0.0f},
        {HorizontalAlign::Right, VerticalAlign::Middle, 1.0f, 0.5f},
    };
    TextStyle style;
    style.pixelSize = 24;
    // Laid out before the box is set, this gives the text's own width, height and first baseline.
    // The free space in the cases below is worked out from them.
    const auto natural = layOut("Play", style);
    const float ascender = natural->lines[0].baselineY;
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "case " << (&c - cases));
        style.boxWidth = 300;
        style.boxHeight = 200;
        style.horizontalAlign = c.horizontal;
        style.verticalAlign = c.vertical;
        const auto laidOut = layOut("Play", style);
        ASSERT_EQ(laidOut->lines.size(), 1u);
        const TextLine& line = laidOut->lines[0];
        // Free width is the box less the text: a text 40 px wide leaves 260, so centring puts it
        // at 130 and right alignment at 260.
        EXPECT_NEAR(line.x, (300 - natural->width) * c.xFactor, 1.0f);
        // The factor places the top of the text, and the ascender leads from there down to the
        // baseline.
        EXPECT_NEAR(line.baselineY, (200 - natural->height) * c.yFactor + ascender, 1.0f);
        // Pen positions are measured in the box, not from the start of the line, so alignment must
        // shift the glyphs as well as the line.
        EXPECT_FLOAT_EQ(laidOut->glyphs.front().penX, line.x);
    }
}

TEST_F(TextTest, EachWrappedLineIsAlignedOnItsOwn) {
    TextStyle style;
    style.boxWidth = 120;
    style.horizontalAlign = HorizontalAlign::Right;
    // The break makes a short first line next to longer wrapped ones, so a single offset shared by
    // the whole block would fail.
    const auto laidOut = layOut("Hide\nYou cannot hide while the enemy sees you", style);
    ASSERT_GE(laidOut->lines.size(), 3u);
    for (const TextLine& line : laidOut->lines) EXPECT_NEAR(line.x + line.width, 120, 1.0f);
}

struct OverflowCase {
    const char* name;
    HorizontalOverflow horizontal;
    VerticalOverflow vertical;
    // Zero stands for the full number of wrapped lines, which depends on the font and is measured
    // in the test.
    size_t lines;
    bool truncated;
};

TEST_F(TextTest, OverflowModesDecideWhatIsKept) {
    const std::string text = "one two three four five six";
    TextStyle style;
    style.boxWidth = 60;
    const float lineHeight = LineHeight(style);
    // Two lines fit whole and a third would be cut in half; truncation drops such a line, which
    // leaves 2.
    style.boxHeight = lineHeight * 2.5f;
    // The last case does not wrap, so its single line fits the height and nothing is truncated
    // even though truncation is on.
    const OverflowCase cases[] = {
        {"wrap, keep every line", HorizontalOverflow::Wrap, VerticalOverflow::Overflow, 0, false},
        {"wrap, drop lines below the box", HorizontalOverflow::Wrap, VerticalOverflow::Truncate, 2, true},
        {"one long line", HorizontalOverflow::Overflow, VerticalOverflow::Truncate, 1, false},
    };
    const size_t wrappedLines = [&] {
        TextStyle all = style;
        all.verticalOverflow = VerticalOverflow::Overflow;
        return layOut(text, all)->lines.size();
    }();
    // Ensures that the truncating case really has a line to drop.
    ASSERT_GT(wrappedLines, 2u);
    for (const OverflowCase& c : cases) {
        SCOPED_TRACE(c.name);
        style.horizontalOverflow = c.horizontal;
        style.verticalOverflow = c.vertical;
        const auto laidOut = layOut(text, style);
        EXPECT_EQ(laidOut->lines.size(), c.lines == 0 ? wrappedLines : c.lines);
        EXPECT_EQ(laidOut->truncated, c.truncated);
        // Height counts the lines that were kept, not the box or the dropped lines.
        EXPECT_NEAR(laidOut->height, lineHeight * static_cast<float>(laidOut->lines.size()), 0.01f);
        for (const PositionedGlyph& g : laidOut->glyphs) {
            EXPECT_LE(g.baselineY, laidOut->lines.back().baselineY);  // no glyph of a dropped line is left
        }
    }
    style.horizontalOverflow = HorizontalOverflow::Overflow;
    // The reported width is that of the text itself and is not clamped to the box.
    EXPECT_GT(layOut(text, style)->width, style.boxWidth);
}

TEST_F(TextTest, LineSpacingScalesTheLineHeight) {
    TextStyle style;
    // Has to be measured before the spacing changes, because LineHeight copies the spacing from
    // the style and would return the scaled height.
    const float single = LineHeight(style);
    style.lineSpacing = 1.5f;
    const auto laidOut = layOut("a\nb", style);
    EXPECT_NEAR(laidOut->lines[1].baselineY - laidOut->lines[0].baselineY, single * 1.5f, 1.0f);
}

}  // namespace
}  // namespace engine::test
