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
