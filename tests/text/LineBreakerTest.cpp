#include <gtest/gtest.h>

#include <string>

#include "engine/text/LineBreaker.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Every code point 10 px wide and its own cluster, so the expected lines can be worked out by hand.
std::vector<std::string> Wrap(const std::u32string& text, float width) {
    const std::vector<float> advances(text.size(), 10.0f);
    const std::vector<bool> clusters(text.size(), true);
    std::vector<std::string> lines;
    for (const LineSpan& span : WrapParagraph(text, advances, clusters, width)) {
        std::u32string drawn = text.substr(span.begin, span.contentEnd - span.begin);
        EXPECT_FLOAT_EQ(span.width, 10.0f * static_cast<float>(drawn.size()));
        std::string utf8;
        for (char32_t cp : drawn) utf8 += cp < 0x80 ? std::string(1, char(cp)) : "#";
        lines.push_back(utf8);
    }
    return lines;
}

struct WrapCase {
    const char* name;
    std::u32string text;
    float width;
    std::vector<std::string> lines;  // drawn part of each line; '#' stands for any non-ASCII character
};

TEST(LineBreakerTest, WrapsAtTheLastOpportunityThatFits) {
    const WrapCase cases[] = {
        {"fits", U"aa bb", 50, {"aa bb"}},
        {"breaks at the space, trailing space not drawn", U"aa bb cc", 50, {"aa bb", "cc"}},
        {"several spaces stay at the end of the line", U"aa   bb", 40, {"aa", "bb"}},
        {"word longer than the width is cut", U"abcdefg", 30, {"abc", "def", "g"}},
        {"long word after a short one", U"a bcdefgh", 30, {"a", "bcd", "efg", "h"}},
        {"ideographs break anywhere", U"播放播放播", 20, {"##", "##", "#"}},
        {"no line starts with a full stop", U"播放播。", 30, {"##", "##"}},
        {"no line ends with an opening bracket", U"播播「播」", 30, {"##", "###"}},
        {"latin next to ideographs may break", U"ab播cd", 30, {"ab#", "cd"}},
        {"zero width never wraps", U"aa bb cc", 0, {"aa bb cc"}},
        {"empty paragraph gives one empty line", U"", 30, {""}},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Wrap(c.text, c.width), c.lines);
    }
}

// A '|' marks each place a line may start; the text is the case with the marks taken out.
std::u32string Marked(std::u32string_view text, const std::vector<bool>& breaks) {
    std::u32string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (breaks[i]) out += U'|';
        out += text[i];
    }
    return out;
}

TEST(LineBreakerTest, BreaksWhereEachScriptAllows) {
    struct Case {
        const char* name;
        std::u32string marked;
    };
    const Case cases[] = {
        {"latin breaks after spaces only", U"one |two  |three"},
        {"and after a hyphen", U"well-|known"},
        {"chinese between ideographs", U"播|放|音|乐"},
        {"chinese keeps its full stop and comma on the line", U"你|好，|世|界。"},
        {"no line ends with an opening bracket", U"播|「播」"},
        {"japanese small kana and the long mark stay with what comes before", U"ちょっ|と|待っ|て|コー|ヒー"},
        {"japanese between kana and kanji", U"日|本|語|で|す"},
        {"hangul between syllables", U"한|국|어"},
        {"hangul after spaces, never before a full stop", U"문|을 |열|어|요."},
        {"hangul jamo of one syllable stay together", U"\u1100\u1161\u11A8|\u1100\u1161"},
        {"thai between space-separated phrases", U"สวัสดี |ครับ"},
        {"thai vowel marks stay with their consonant", U"กิน |ข้าว"},
        {"latin beside ideographs", U"ab|播|cd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::u32string text;
        for (char32_t cp : c.marked) {
            if (cp != U'|') text += cp;
        }
        EXPECT_EQ(Marked(text, BreakOpportunities(text)), c.marked);
    }
}

TEST(LineBreakerTest, NeverCutsInsideACluster) {
    // A b wider than the line with a combining mark: the line is already over when the mark comes,
    // but the mark belongs to the b's cluster and must stay with it.
    const std::u32string text = U"ab\u0301c";
    const std::vector<float> advances{10, 20, 0, 10};
    const std::vector<bool> clusters{true, true, false, true};
    const auto lines = WrapParagraph(text, advances, clusters, 15);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].begin, 1u);
    EXPECT_EQ(lines[1].end, 3u);  // the b keeps its accent
}

}  // namespace
}  // namespace engine
