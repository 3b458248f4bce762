/*
 * Keeps the text engine that the tests share and reduces a layout to its glyph ids.
 */
#include "tests/text/TextFixture.h"

namespace engine::test {

TextEngine& TextTest::text() {
    // Built on the first call and kept until exit.
    static TextEngine engine;
    return engine;
}

std::vector<uint32_t> TextTest::glyphIds(const LaidOutText& laidOut) {
    std::vector<uint32_t> ids;
    for (const PositionedGlyph& g : laidOut.glyphs) ids.push_back(g.glyph);
    return ids;
}

}  // namespace engine::test
