#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextEngine.h"

namespace engine::test {

// One text service for the whole suite: opening the system fonts is the slow part.
class TextTest : public ::testing::Test {
public:
    static TextEngine& text();

    static std::shared_ptr<const LaidOutText> layOut(std::string_view utf8, TextStyle style = {}) {
        return text().layout(utf8, style);
    }
    static std::string lineText(std::string_view source, const TextLine& line) {
        return std::string(source.substr(line.byteBegin, line.byteEnd - line.byteBegin));
    }
    static std::vector<uint32_t> glyphIds(const LaidOutText& laidOut);
    static std::string familyOf(FontId font) { return text().fonts().source(font).family; }
};

}  // namespace engine::test
